#include "framework/download/DownloadManagerCommand.hpp"

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"

namespace brv {

void DownloadManagerCommand::OnStart(const CommandArgs& args) {
    auto* file = args.empty() ? nullptr : std::any_cast<std::shared_ptr<DynamicFile>>(&args[0]);
    if (!file || !*file) throw FrameworkError("a download needs its file");
    _file = *file;
    std::error_code error;
    if (std::filesystem::is_regular_file(_file->Path, error))
        loadStoredCopy();
    else
        Download();
}

void DownloadManagerCommand::loadStoredCopy() {
    WebResponse response;
    if (auto bytes = readFile(_file->Path)) {
        response.status = 200;
        response.body = std::move(*bytes);
    } else {
        response.error = "cannot read the stored copy";
    }
    Loaded("file://" + _file->Path.string(), response);
}

void DownloadManagerCommand::Fetch(const std::string& url) { startRoutine(awaitAnswer(url)); }

Routine DownloadManagerCommand::awaitAnswer(std::string url) {
    _www = engine().web().get(url);
    std::shared_ptr<WebRequest> request = _www;
    auto answered = [request] { return request->done(); };
    co_await until(answered);
    Loaded(url, request->response());
}

void DownloadManagerCommand::Loaded(const std::string& address, const WebResponse& response) {
    if (!IsRunning()) return;
    if (!response.ok()) {
        std::string why =
            response.error.empty() ? "status " + std::to_string(response.status) : response.error;
        log::error("Unable to load url {}. Error:{}", address, why);
        _file->SetIsLoaded(false);
        FinishCommand(false);
        return;
    }
    _file->Load(response);
    _file->SetIsLoaded(true);
    std::error_code error;
    if (!std::filesystem::exists(_file->Path, error)) writeFileAtomic(_file->Path, response.body);
    FinishCommand(true);
}

void DownloadManagerCommand::OnReleaseResources() {
    if (_www && !_www->done()) _www->cancel();
    _www.reset();
}

}  // namespace brv
