#pragma once
// Shipped resources by path ("conf/league/teams", "lang/lang", "sounds/kick"). The platform
// serves them from the game's bundle; tests serve them from the source tree.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brv {

class Resources {
public:
    virtual ~Resources() = default;
    // The bytes of the resource; the path may omit the extension, and the first of the
    // given extensions that exists is read. Empty when there is none.
    virtual std::optional<std::string> read(const std::string& path,
                                            const std::vector<std::string>& extensions = {
                                                ".xml", ".txt", ".json", ""}) const = 0;
    // Convenience: the text of a resource, logging an error when it is missing.
    std::optional<std::string> text(const std::string& path) const;

    static Resources& current();
    static void install(std::unique_ptr<Resources> resources);
};

// Resources read from a folder on disk.
class FolderResources final : public Resources {
public:
    explicit FolderResources(std::filesystem::path root) : root_(std::move(root)) {}
    std::optional<std::string> read(const std::string& path,
                                    const std::vector<std::string>& extensions) const override;

private:
    std::filesystem::path root_;
};

}  // namespace brv
