#pragma once
// The kits as dressing materials. A kit is seven materials found by path ("clothes/", kit id,
// "/", material name); "clothes/default/skin" is the fallback. Kit 0 is the goalkeeper's, the
// rest come from the kit table (conf/kits). Skin materials take the wearer's own skin tone.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderBackend.hpp"

namespace brv {

struct KitColors {
    int id = 0;
    std::string pattern = "plain";
    glm::vec4 shirt{1.0f}, second{1.0f}, shorts{1.0f}, socks{1.0f};
};

struct ClothMaterial {
    Material material;
    bool skin = false;  // coloured by the wearer's skin tone
};

class KitBook {
public:
    static constexpr int kKeeperKit = 0;
    static constexpr const char* kFallback = "clothes/default/skin";
    static const std::vector<std::string>& materialNames();

    // The shared book, read from conf/kits on first use (a missing or damaged table is
    // logged and leaves only the keeper's kit).
    static const KitBook& shared();
    explicit KitBook(const std::string& kitTableJson);

    std::optional<ClothMaterial> find(const std::string& path) const;
    const KitColors* kit(int id) const;
    std::vector<int> kitIds() const;

private:
    void add(const KitColors& kit);

    std::unordered_map<std::string, ClothMaterial> materials_;
    std::unordered_map<int, KitColors> kits_;
};

// "#RRGGBB" as a colour; white (logged) when it does not parse.
glm::vec4 parseColor(const std::string& hex);

}  // namespace brv
