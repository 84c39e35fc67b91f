#pragma once
// Loads one file for the download manager (its first argument, a shared DynamicFile): from the
// stored copy in the cache folder when there is one, otherwise through Download, which each
// kind of source implements, usually by handing Fetch the file's remote address. A successful
// fetch is stored atomically, so a cut-off transfer never leaves a copy that later runs would
// take for the whole file.

#include <memory>
#include <string>

#include "engine/routine/Routine.hpp"
#include "engine/services/Web.hpp"
#include "framework/download/DynamicFile.hpp"
#include "framework/state/StateCommand.hpp"

namespace brv {

class DownloadManagerCommand : public StateCommand {
public:
    const std::shared_ptr<DynamicFile>& File() const { return _file; }

protected:
    void OnStart(const CommandArgs& args) override;
    void OnReleaseResources() override;
    // Fetches the file from its remote origin; there is no stored copy.
    virtual void Download() = 0;

    // Requests the address and finishes with what arrives.
    void Fetch(const std::string& url);
    // Hands the data to the file and finishes: success for a good answer, which is stored
    // unless a copy exists already.
    void Loaded(const std::string& address, const WebResponse& response);

    std::shared_ptr<DynamicFile> _file;
    std::shared_ptr<WebRequest> _www;

private:
    void loadStoredCopy();
    Routine awaitAnswer(std::string url);
};

}  // namespace brv
