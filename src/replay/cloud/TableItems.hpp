#pragma once
// Gallery records in the table's JSON form, {"name": {"S": "text"} or {"N": "number"}}: what
// the cloud table sends and takes, and how the local folder keeps a record on disk.

#include <nlohmann/json.hpp>

#include "replay/cloud/CloudStore.hpp"
#include "replay/cloud/ReplayItem.hpp"

namespace brv {

class TableItems {
public:
    static nlohmann::json toJson(const CloudAttributes& attributes);
    // The string and number attributes of an item; others (lists, sets, ...) are not ours.
    static CloudAttributes fromJson(const nlohmann::json& item);
    // The attributes of a record. Empty texts are left out: a table need not take them, and a
    // missing text reads as empty.
    static CloudAttributes ofRecord(const ReplayItem& item);
};

}  // namespace brv
