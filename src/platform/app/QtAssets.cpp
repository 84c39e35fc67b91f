/*
 * Maps resource paths without extensions to files and back. A lookup goes through the roots in
 * order and tries every extension in one root before moving to the next, so a .jpg in an earlier
 * root beats a .svg in a later one. QtResources follows the same order but returns the bytes
 * instead of a URL.
 */
#include "platform/app/QtAssets.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace brv {
namespace {
bool isBuiltIn(const QString& root) { return root.startsWith(':'); }

QString joined(const QString& root, std::string_view path, const char* extension) {
    QString rel = QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size())) +
                  QString::fromLatin1(extension);
    // Any root that starts with a colon is treated as the top of the built-in resources.
    return isBuiltIn(root) ? QStringLiteral(":/") + rel : QDir(root).filePath(rel);
}

QUrl urlOf(const QString& file) {
    // ":/ui/Root.qml" becomes "qrc:/ui/Root.qml", the form in which QML loads built-in files.
    return file.startsWith(':') ? QUrl(QStringLiteral("qrc") + file) : QUrl::fromLocalFile(file);
}
}  // namespace

QtAssets::QtAssets(std::vector<QString> roots) : roots_(std::move(roots)) {}

QtAssets QtAssets::fromEnvironment() {
    QString folder = qEnvironmentVariable("BRV_ASSETS");
    // The built-in resources stay behind the folder as a second root, so the folder may hold just
    // the files that differ.
    if (!folder.isEmpty()) return QtAssets({QDir(folder).absolutePath(), QStringLiteral(":/")});
    return QtAssets({QStringLiteral(":/")});
}

std::optional<QUrl> QtAssets::find(std::string_view path,
                                   std::initializer_list<const char*> extensions) const {
    // Resource paths never climb out of their roots.
    if (path.empty() || path.find("..") != std::string_view::npos) return std::nullopt;
    for (const QString& root : roots_) {
        for (const char* ext : extensions) {
            QString file = joined(root, path, ext);
            if (QFileInfo(file).isFile()) return urlOf(file);
        }
    }
    return std::nullopt;
}

std::string QtAssets::resourcePathOf(const QUrl& url) const {
    QString file =
        url.scheme() == QLatin1String("qrc") ? QStringLiteral(":") + url.path() : url.toLocalFile();
    for (const QString& root : roots_) {
        // The closing slash keeps a root "/a/ui" from claiming a file in "/a/ui2".
        QString prefix = isBuiltIn(root) ? QStringLiteral(":/") : QDir(root).absolutePath() + '/';
        if (!file.startsWith(prefix)) continue;
        QString rel = file.mid(prefix.size());
        int dot = rel.lastIndexOf('.');
        // A dot counts as the start of an extension only after the last slash: "icons/coin.png"
        // becomes "icons/coin", but "v1.2/coin" stays whole.
        if (dot > rel.lastIndexOf('/')) rel.truncate(dot);
        return rel.toStdString();
    }
    return {};
}

std::optional<std::string> QtResources::read(const std::string& path,
                                             const std::vector<std::string>& extensions) const {
    if (path.find("..") != std::string::npos) return std::nullopt;
    for (const QString& root : assets_.roots()) {
        for (const std::string& ext : extensions) {
            QFile file(joined(root, path, ext.c_str()));
            // A file that exists but cannot be opened is passed over, and the next extension or
            // root gets its turn.
            if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly)) continue;
            QByteArray bytes = file.readAll();
            return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
        }
    }
    return std::nullopt;
}

}  // namespace brv
