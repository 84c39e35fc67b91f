/*
 * Answers the engine's questions about the device and opens web addresses. The installation id is
 * read or made once, during construction, and served from memory afterwards.
 */
#include "platform/app/QtPlatformServices.hpp"

#include <QDesktopServices>
#include <QLocale>
#include <QUrl>
#include <QUuid>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"

namespace brv {
namespace {
constexpr const char* kIdFile = "device-id";

std::string readOrMakeId(const std::filesystem::path& dir) {
    std::filesystem::path file = dir / kIdFile;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        auto text = readFile(file);
        // Trimming drops the newline written below. A file with nothing but white space counts as
        // having no id and is replaced.
        std::string id = text ? std::string(QString::fromStdString(*text).trimmed().toStdString())
                              : std::string();
        if (!id.empty()) return id;
    }
    std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    // When the write fails the new id still serves this run, but the next start will make a
    // different one.
    writeFileAtomic(file, id + "\n");  // logs why when it cannot
    return id;
}
}  // namespace

// The id is read through the member dataDir_, which is declared before deviceId_ and so already
// set; the parameter has been moved from by then.
QtPlatformServices::QtPlatformServices(std::filesystem::path dataDir, bool editorRun)
    : dataDir_(std::move(dataDir)), deviceId_(readOrMakeId(dataDir_)), editorRun_(editorRun) {}

std::string QtPlatformServices::systemLanguage() const {
    QLocale locale = QLocale::system();
    // Chinese is told apart by script, which Qt's language name leaves out. Other languages use
    // that name as it is, such as "German".
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalChineseScript ? "ChineseTraditional"
                                                                    : "ChineseSimplified";
    return QLocale::languageToString(locale.language()).toStdString();
}

bool QtPlatformServices::openUrl(const std::string& url) {
    if (QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) return true;
    log::warn("could not open {} in a browser", url);
    return false;
}

}  // namespace brv
