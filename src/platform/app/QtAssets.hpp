#pragma once
// Where the window finds its QML templates and pictures: the resources built into the
// executable, or asset folders on disk (tests, and a developer editing QML without rebuilding).
// A resource path has no extension ("ui/Alert", "icons/coin").

#include <QString>
#include <QUrl>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Resources.hpp"

namespace brv {

class QtAssets {
public:
    // Each root is ":/" for the built-in resources or a folder path; earlier roots win.
    explicit QtAssets(std::vector<QString> roots);
    // The folder named by BRV_ASSETS when it is set, else the built-in resources.
    static QtAssets fromEnvironment();

    std::optional<QUrl> find(std::string_view path,
                             std::initializer_list<const char*> extensions) const;
    std::optional<QUrl> findTemplate(std::string_view path) const { return find(path, {".qml"}); }
    std::optional<QUrl> findPicture(std::string_view path) const {
        return find(path, {".svg", ".png", ".jpg"});
    }
    // The resource path of a URL found here ("icons/coin"), or empty for anything else.
    std::string resourcePathOf(const QUrl& url) const;
    const std::vector<QString>& roots() const { return roots_; }

private:
    std::vector<QString> roots_;
};

// The engine's Resources served from the same roots.
class QtResources final : public Resources {
public:
    explicit QtResources(QtAssets assets) : assets_(std::move(assets)) {}
    std::optional<std::string> read(const std::string& path,
                                    const std::vector<std::string>& extensions) const override;

private:
    QtAssets assets_;
};

}  // namespace brv
