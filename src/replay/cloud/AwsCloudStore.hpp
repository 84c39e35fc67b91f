#pragma once
// The gallery in the cloud account: replay files as objects of a bucket, records in a table
// (partition mainKey, sort key id), both over the engine's web client with signed requests.
// The curated list is read unsigned from its public address. A refused connection, a time-out,
// an error status, a cut-off or oversized answer, or one that does not read, is logged and
// answers failure. Destroying the store cancels what is in flight: no answer comes after.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "replay/cloud/CloudSettings.hpp"
#include "replay/cloud/CloudStore.hpp"
#include "replay/cloud/LaterCalls.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

struct WebOptions;
struct WebResponse;
class WebRequest;

// How long the store waits for an answer and how large one may be.
struct AwsCloudLimits {
    // A replay file may take this long on a slow connection; a table call is small.
    float objectSeconds = 30.0f;
    float tableSeconds = 10.0f;
    size_t objectBytes = CookieForReplay::kMaxFileBytes;
    // A page of ten records is a few kilobytes; the table never answers more than 1 MB.
    size_t tableBytes = 1u << 20;
    size_t curatedListBytes = 1u << 20;
};

class AwsCloudStore final : public CloudStore {
public:
    using Limits = AwsCloudLimits;

    explicit AwsCloudStore(CloudSettings settings, Limits limits = {});
    ~AwsCloudStore() override;
    AwsCloudStore(const AwsCloudStore&) = delete;
    AwsCloudStore& operator=(const AwsCloudStore&) = delete;

    void putObject(const std::string& key, std::string bytes, Stored done) override;
    void getObject(const std::string& key, Bytes done) override;
    void queryNewest(const std::string& mainKey, int limit, const CloudAttributes& startAfter,
                     Paged done) override;
    void saveItem(const ReplayItem& item, Stored done) override;
    void addLike(const std::string& mainKey, const std::string& id) override;
    void fetchCuratedList(Text done) override;

    // A table's JSON answer, or none when the call failed; the error type when it did.
    using TableAnswer =
        std::function<void(std::optional<nlohmann::json> answer, const std::string& errorType)>;
    // Any table operation ("Query", "PutItem", "CreateTable", ...), for the store's own calls
    // and for setting up a test table.
    void callTable(const std::string& operation, const nlohmann::json& request, TableAnswer done);

    // The object's address: the key with every byte but the unreserved ones escaped.
    std::string objectUrl(const std::string& key) const;

private:
    using Answer = std::function<void(const WebResponse& response)>;
    void send(const std::string& url, const WebOptions& options, Answer answer);

    CloudSettings settings_;
    Limits limits_;
    std::vector<std::shared_ptr<WebRequest>> inFlight_;
    LaterCalls later_;
};

}  // namespace brv
