#pragma once
// Fetches files on demand and keeps them in the folder "DownloadCache" of the data folder, so a
// file fetched once is read from there in later runs. Each kind of file is registered with the
// command that loads it; every request runs its own command as a side command of the manager's
// machine, and its end raises Complete or Fault with the file. A name is asked for once while
// the manager lives: later requests get the first file object back, loaded or failed. A name
// that would leave the cache folder is refused with a logged error and a Fault.

#include <filesystem>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "framework/behaviour/ZGSingleton.hpp"
#include "framework/download/DownloadManagerCommand.hpp"
#include "framework/download/DynamicFile.hpp"
#include "framework/state/StateMachine.hpp"

namespace brv {

class DownloadManager : public ZGSingleton<DownloadManager>, public IStateMachineContainer {
public:
    static constexpr const char* FOLDER = "DownloadCache";

    // Files of class TFile are loaded by TCommand; a second registration of TFile is a
    // FrameworkError.
    template <class TFile, class TCommand>
    void RegisterType() {
        static_assert(std::is_base_of_v<DynamicFile, TFile>);
        static_assert(std::is_base_of_v<DownloadManagerCommand, TCommand>);
        registerType(typeid(TFile), ClassInfo::of<TCommand>());
    }

    // Starts loading the file, or returns the file object already asked for under its name.
    // An unregistered kind of file is a FrameworkError.
    std::shared_ptr<DynamicFile> Download(std::shared_ptr<DynamicFile> file);

    static Signal<DynamicFile&>& Complete();
    static Signal<DynamicFile&>& Fault();

    const std::filesystem::path& folder() const { return _folderPath; }
    // Paths whose load is in progress.
    const std::vector<std::filesystem::path>& queue() const { return _downloadQueue; }
    // Whether the name stays inside the cache folder.
    static bool staysInFolder(const std::string& fileName);

    void Next(StateCommand* /*previousState*/) override {}
    GameObject& HostObject() override { return gameObject(); }

protected:
    void Init() override;

private:
    void registerType(std::type_index file, const ClassInfo& command);
    void finished(DownloadManagerCommand& command, bool success);

    class StateMachine _stateMachine {
        *this
    };
    std::map<std::type_index, ClassRef> _fileToCommand;
    std::filesystem::path _folderPath;
    std::vector<std::filesystem::path> _downloadQueue;
    std::map<std::filesystem::path, std::shared_ptr<DynamicFile>> _cache;
};

}  // namespace brv
