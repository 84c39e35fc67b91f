#pragma once
// The player's own marks for the online gallery: which local replays were uploaded (by file
// name) and which gallery replays this device has liked (by gallery name). Kept as XML text in
// the settings store.

#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <string>
#include <vector>

namespace brv {

struct CloudReplayUserData {
    std::vector<std::string> uploadedReplays;
    std::vector<std::string> likedReplays;

    template <class Archive>
    void serialize(Archive& archive) {
        archive(CEREAL_NVP(uploadedReplays), CEREAL_NVP(likedReplays));
    }
};

}  // namespace brv
