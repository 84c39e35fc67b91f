#pragma once
// Serves small hand-written tables in place of shipped ones for the life of the object; every
// other resource still comes from the source tree. Loaders read them through the same path as
// in the game.

#include <map>
#include <string>

#include "engine/services/Resources.hpp"

namespace brv::test {

class FixtureResources {
public:
    FixtureResources() { install(); }
    ~FixtureResources() {
        Resources::install(
            std::make_unique<FolderResources>(std::filesystem::path(BRV_SOURCE_DIR) / "assets"));
    }
    FixtureResources(const FixtureResources&) = delete;
    FixtureResources& operator=(const FixtureResources&) = delete;

    // Serves text as the resource at path (no extension); an empty optional hides it.
    void set(const std::string& path, std::optional<std::string> text) {
        (*overrides_)[path] = std::move(text);
    }

private:
    using Overrides = std::map<std::string, std::optional<std::string>>;

    class Served final : public Resources {
    public:
        explicit Served(std::shared_ptr<Overrides> overrides)
            : overrides_(std::move(overrides)),
              folder_(std::filesystem::path(BRV_SOURCE_DIR) / "assets") {}
        std::optional<std::string> read(const std::string& path,
                                        const std::vector<std::string>& ext) const override {
            if (auto it = overrides_->find(path); it != overrides_->end()) return it->second;
            return folder_.read(path, ext);
        }

    private:
        std::shared_ptr<Overrides> overrides_;
        FolderResources folder_;
    };

    void install() { Resources::install(std::make_unique<Served>(overrides_)); }

    std::shared_ptr<Overrides> overrides_ = std::make_shared<Overrides>();
};

}  // namespace brv::test
