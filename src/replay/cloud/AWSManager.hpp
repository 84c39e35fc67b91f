#pragma once
// The online gallery's one client. It uploads a replay (file, then record), pages through the
// records newest first, counts a like, downloads a replay file and fetches the curated list of
// good replays, all through the installed CloudStore. Operations start on the main thread,
// return at once and answer on the main thread, at most once; with no store installed every
// operation answers that nothing was done.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "replay/cloud/CloudStore.hpp"
#include "replay/cloud/ReplayItem.hpp"

namespace brv {

class AWSManager {
public:
    using Done = std::function<void(bool ok)>;
    using Items = std::function<void(std::optional<std::vector<ReplayItem>> items)>;
    using Bytes = std::function<void(std::optional<std::string> bytes)>;

    static constexpr const char* mainKeyValue = "gallery";
    static constexpr int kPageSize = 10;

    // The service of the run.
    static AWSManager& instance();
    // Puts the store behind the service; null removes it. The paging position starts afresh.
    static void install(std::unique_ptr<CloudStore> store);
    bool hasStore() const { return store_ != nullptr; }
    // The same for this client alone: a second client (a second profile in a test) may have a
    // store of its own.
    void setStore(std::unique_ptr<CloudStore> store);

    // PostObject at the server clock's time; false at once when no server clock is installed.
    void PostObjectWithServerTime(const std::string& deviceID, const std::string& title,
                                  const std::string& owner, const std::string& ownerIcon,
                                  std::string data, Done callBack);
    // Uploads the replay file bytes under "<whole seconds>|<deviceID>", then its record. The
    // local file marked as uploaded on success is the one being played when the upload began.
    // Bytes larger than any replay file are refused at once (false).
    void PostObject(const std::string& deviceID, const std::string& title, const std::string& owner,
                    const std::string& ownerIcon, std::string data, Done callBack,
                    double nowSeconds);
    // Stores a record; true once stored, and then uploadedFile (if any) is marked as uploaded.
    void saveToDB(const std::string& id, const std::string& title, const std::string& owner,
                  const std::string& ownerIcon, double time, const std::string& url, int like,
                  Done callBack, const std::optional<std::string>& uploadedFile = std::nullopt);
    // The next page of records, newest first; nullopt when the page holds no record.
    void getReplays(Items callBack);
    // One more like for the record whose id is replayName; nothing when there is none.
    void like(const std::string& replayName);
    // The replay file with that object key, or nullopt.
    void downloadReplay(const std::string& url, Bytes callBack);
    // The curated list sorted by score, or nullopt when it cannot be fetched or read.
    void getGoodReplaysFromXML(Items callBack);

    // Whole seconds since 1970-01-01 00:00:00, the fraction dropped.
    static double getNowSeconds(double nowSeconds);
    // A record from a table item, or nullopt when id, url or mainKey is missing or empty.
    static std::optional<ReplayItem> AttributeValueToReplayItem(const CloudAttributes& item);

    // Where the next newest-first page starts; empty at the start and after a gallery reset.
    CloudAttributes lastKeyEvaluated;

private:
    std::unique_ptr<CloudStore> store_;
};

}  // namespace brv
