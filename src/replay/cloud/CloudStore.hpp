#pragma once
// Where the gallery keeps its replays: an object store for the replay files and a table of
// records (one partition, sorted by id). AWSManager is its only caller. Two stores exist: one
// that speaks to the cloud account over HTTPS, and one on a local folder that serves a single
// machine when no account is configured.
//
// Every operation returns at once and answers later, on the main thread at the start of a
// frame, and at most once. A store never answers inside the call that started the operation.
// A failure is logged by the store; it never answers as if the operation had succeeded.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "replay/cloud/ReplayItem.hpp"

namespace brv {

// One attribute of a table record: a string or a number, kept as the text the table sends.
struct CloudAttribute {
    enum class Kind { String, Number };
    Kind kind = Kind::String;
    std::string text;

    bool operator==(const CloudAttribute&) const = default;
};

// A table record, or a key to start a query after: attribute name to value.
using CloudAttributes = std::map<std::string, CloudAttribute>;

class CloudStore {
public:
    // A page of records, newest first, and the key of its last record when more may follow
    // (empty when the partition has no more records).
    struct Page {
        std::vector<CloudAttributes> items;
        CloudAttributes lastEvaluatedKey;
    };

    using Stored = std::function<void(bool stored)>;
    using Bytes = std::function<void(std::optional<std::string> bytes)>;
    using Paged = std::function<void(std::optional<Page> page)>;
    using Text = std::function<void(std::optional<std::string> text)>;

    virtual ~CloudStore() = default;

    // Stores the bytes under key, readable by everyone and writable only by the account.
    // Answers false when the store did not acknowledge the object.
    virtual void putObject(const std::string& key, std::string bytes, Stored done) = 0;
    // The whole object under key, or nullopt when there is none or it could not be read.
    virtual void getObject(const std::string& key, Bytes done) = 0;
    // At most `limit` records of the partition mainKey in descending id order, after
    // startAfter (from the newest when empty). Nullopt when the query failed.
    virtual void queryNewest(const std::string& mainKey, int limit,
                             const CloudAttributes& startAfter, Paged done) = 0;
    // Creates or replaces the record with the item's mainKey and id.
    virtual void saveItem(const ReplayItem& item, Stored done) = 0;
    // Adds one to the like count of the record (mainKey, id) when it exists, atomically, so
    // that likes from several devices at once all count; no answer.
    virtual void addLike(const std::string& mainKey, const std::string& id) = 0;
    // The text of the curated list "good_replays.xml", or nullopt when it is unavailable.
    virtual void fetchCuratedList(Text done) = 0;
};

}  // namespace brv
