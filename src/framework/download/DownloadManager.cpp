#include "framework/download/DownloadManager.hpp"

#include <algorithm>

#include "base/log/Log.hpp"
#include "engine/services/PlatformServices.hpp"

namespace brv {
namespace {
Signal<DynamicFile&> g_complete;
Signal<DynamicFile&> g_fault;
[[maybe_unused]] const bool g_reset = GlobalState::add("DownloadManager notices", [] {
    g_complete.clear();
    g_fault.clear();
});
}  // namespace

Signal<DynamicFile&>& DownloadManager::Complete() { return g_complete; }
Signal<DynamicFile&>& DownloadManager::Fault() { return g_fault; }

void DownloadManager::Init() {
    _folderPath = engine().platform().dataDir() / FOLDER;
    std::error_code error;
    std::filesystem::create_directories(_folderPath, error);
    if (error)
        log::error("cannot make the download cache {}: {}", _folderPath.string(), error.message());
}

void DownloadManager::registerType(std::type_index file, const ClassInfo& command) {
    if (!_fileToCommand.emplace(file, &command).second)
        throw FrameworkError("a download command is registered already for this kind of file");
}

bool DownloadManager::staysInFolder(const std::string& fileName) {
    std::filesystem::path name(fileName);
    if (fileName.empty() || name.has_root_name() || name.has_root_directory()) return false;
    std::filesystem::path normal = name.lexically_normal();
    if (normal.empty() || normal == ".") return false;
    return std::ranges::none_of(normal, [](const auto& part) { return part == ".."; });
}

std::shared_ptr<DynamicFile> DownloadManager::Download(std::shared_ptr<DynamicFile> file) {
    if (!file) throw FrameworkError("no file to download");
    if (!staysInFolder(file->FileName)) {
        log::error("download refused: the name '{}' leaves the cache folder", file->FileName);
        file->SetIsLoaded(false);
        g_fault.emit(*file);
        return file;
    }
    file->Path = _folderPath / std::filesystem::path(file->FileName).lexically_normal();
    if (auto known = _cache.find(file->Path); known != _cache.end()) return known->second;
    _downloadQueue.push_back(file->Path);
    _cache.emplace(file->Path, file);

    const auto& fileObject = *file;
    auto command = _fileToCommand.find(std::type_index(typeid(fileObject)));
    if (command == _fileToCommand.end())
        throw FrameworkError("no download command for " +
                             ClassName::fromTypeInfo(typeid(fileObject)));
    StateCommand* started = _stateMachine.Execute(*command->second, {file});
    Handle<DownloadManager> self(this);
    auto report = [self](bool success) {
        return [self, success](StateCommand* done) {
            if (self) self->finished(static_cast<DownloadManagerCommand&>(*done), success);
        };
    };
    started->AsyncToken().AddResponder(Responder<StateCommand>(report(true), report(false)));
    return file;
}

void DownloadManager::finished(DownloadManagerCommand& command, bool success) {
    const std::shared_ptr<DynamicFile>& file = command.File();
    if (!file) return;  // finished before it started
    auto at = std::ranges::find(_downloadQueue, file->Path);
    if (at != _downloadQueue.end()) _downloadQueue.erase(at);
    (success ? g_complete : g_fault).emit(*file);
}

}  // namespace brv
