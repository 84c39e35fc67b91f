#pragma once
// One record of the online gallery: a shared replay as the gallery table describes it. The
// replay file itself is an object in the store under the key `url`.

#include <string>

namespace brv {

struct ReplayItem {
    std::string mainKey;    // the partition shared by every record of this game ("gallery")
    std::string id;         // the record's sort key: the object key of the replay file
    std::string title;      // what the uploader called the replay
    std::string url;        // the object key of the replay file (equal to id for our uploads)
    std::string owner;      // the uploader's name as typed
    std::string ownerIcon;  // address of the uploader's picture; may be empty
    double time = 0.0;      // upload time, whole seconds since 1970-01-01 of the server clock
    int like = 0;

    bool operator==(const ReplayItem&) const = default;
};

}  // namespace brv
