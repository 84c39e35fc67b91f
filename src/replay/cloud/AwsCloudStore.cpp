/*
 * Turns each gallery operation into one web request and its response into one callback. Table
 * operations go through callTable, which wraps a JSON request and reads the JSON reply; replay
 * files and the curated list go straight to send. send keeps the request in inFlight_ for the
 * destructor to cancel and passes the answer through later_, so callbacks run in a later frame.
 * Handlers capture copies of the key or id they log, not the store itself.
 */
#include "replay/cloud/AwsCloudStore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/services/Web.hpp"
#include "replay/cloud/TableItems.hpp"

namespace brv {

using nlohmann::json;

namespace {

constexpr const char* kTableTarget = "DynamoDB_20120810.";
constexpr const char* kTableContentType = "application/x-amz-json-1.0";
// The query that defeats caches: a whole number from 1 to 9999998.
constexpr int kFirstRan = 1;
constexpr int kLastRan = 9999998;

// Tested by explicit ranges rather than isalnum, so the result does not depend on the locale.
bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Works byte by byte: "1700000000|ab" becomes "1700000000%7Cab", and a UTF-8 "é" becomes "%C3%A9".
// A slash is escaped too, so a bucket name or key stays one path segment. The unsigned type keeps
// bytes above 0x7F at two hex digits.
std::string escaped(std::string_view text) {
    std::string out;
    for (unsigned char c : text) {
        if (isUnreserved(c))
            out.push_back(static_cast<char>(c));
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

// The text between <Code> and </Code> of an object store error, without the rest of the body
// (it may repeat the key id).
std::string objectErrorCode(const std::string& body) {
    // A plain text search, not an XML parse. When the tags are absent or out of order the result
    // is empty, and failureOf then reports the status alone.
    size_t start = body.find("<Code>");
    size_t end = body.find("</Code>");
    if (start == std::string::npos || end == std::string::npos || end < start) return {};
    // Six is the length of "<Code>". For "<Code>NoSuchKey</Code>" at position 0, start becomes 6
    // and end is 15, which gives the nine characters between. The cap of 64 bounds what a strange
    // body can add to the log.
    start += 6;
    return body.substr(start, std::min<size_t>(end - start, 64));
}

// "com.amazonaws.dynamodb.v20120810#ConditionalCheckFailedException" -> the part after '#'.
std::string tableErrorType(const std::string& body) {
    // With exceptions off, unreadable text gives a discarded value, which is_object() rejects, so
    // an HTML error page ends as an empty type.
    json doc = json::parse(body, nullptr, false);
    if (!doc.is_object() || !doc.contains("__type") || !doc["__type"].is_string()) return {};
    std::string type = doc["__type"].get<std::string>();
    size_t hash = type.rfind('#');
    return hash == std::string::npos ? type : type.substr(hash + 1);
}

// A transport error comes first because there is then no meaningful status. Otherwise the text
// reads like "status 403, AccessDenied", or "status 500" without a code.
std::string failureOf(const WebResponse& r, const std::string& code) {
    if (!r.error.empty()) return r.error;
    return code.empty() ? fmt::format("status {}", r.status)
                        : fmt::format("status {}, {}", r.status, code);
}

// An empty "Items" array is a valid page with no records; only a missing or non-array one counts
// as a failure.
std::optional<CloudStore::Page> pageOf(const json& answer) {
    if (!answer.contains("Items") || !answer["Items"].is_array()) return std::nullopt;
    CloudStore::Page page;
    for (const json& item : answer["Items"]) page.items.push_back(TableItems::fromJson(item));
    // Without this field the key stays empty, which tells the caller that the partition has no
    // more records.
    if (answer.contains("LastEvaluatedKey"))
        page.lastEvaluatedKey = TableItems::fromJson(answer["LastEvaluatedKey"]);
    return page;
}

}  // namespace

AwsCloudStore::AwsCloudStore(CloudSettings settings, Limits limits)
    : settings_(std::move(settings)), limits_(limits) {}

// The cancelling happens in the body, while later_ and the list still exist; members are destroyed
// only afterwards.
AwsCloudStore::~AwsCloudStore() {
    for (auto& request : inFlight_)
        if (!request->done()) request->cancel();
}

// The bucket goes in the path, not the host name, so a local test endpoint works the same way. The
// endpoint must not end in a slash, which CloudSettings::parse sees to.
std::string AwsCloudStore::objectUrl(const std::string& key) const {
    return settings_.s3Endpoint + "/" + escaped(settings_.S3BucketName) + "/" + escaped(key);
}

void AwsCloudStore::send(const std::string& url, const WebOptions& options, Answer answer) {
    // Finished requests are dropped only here, so the last ones stay in the list until the next
    // send.
    std::erase_if(inFlight_, [](const auto& r) { return r->done(); });
    WebClient& web = Engine::current().web();
    // The answer goes through a later frame even when the client answers at once.
    auto request = web.send(
        url, options, [post = later_.poster(), answer = std::move(answer)](const WebResponse& r) {
            // The response is captured by value because the posted call runs after this callback
            // has returned, when the reference may no longer be valid.
            post([answer, r] { answer(r); });
        });
    // A null request is not kept, since the clean-up above and the destructor dereference each
    // entry.
    if (request) inFlight_.push_back(std::move(request));
}

void AwsCloudStore::putObject(const std::string& key, std::string bytes, Stored done) {
    WebOptions options;
    options.method = "PUT";
    options.body = std::move(bytes);
    options.headers["x-amz-acl"] = "public-read";
    options.headers["Content-Type"] = "application/octet-stream";
    options.timeoutSeconds = limits_.objectSeconds;
    // This bounds the reply, not the upload, so the small table limit is enough here.
    options.maxBodyBytes = limits_.tableBytes;
    options.signing = {settings_.s3Signing(), settings_.accessKeyId, settings_.secretAccessKey};
    send(objectUrl(key), options, [key, done = std::move(done)](const WebResponse& r) {
        const bool stored = r.ok();
        if (!stored)
            log::error("gallery: storing replay {} failed ({})", key,
                       failureOf(r, objectErrorCode(r.body)));
        if (done) done(stored);
    });
}

void AwsCloudStore::getObject(const std::string& key, Bytes done) {
    WebOptions options;
    options.timeoutSeconds = limits_.objectSeconds;
    options.maxBodyBytes = limits_.objectBytes;
    options.signing = {settings_.s3Signing(), settings_.accessKeyId, settings_.secretAccessKey};
    send(objectUrl(key), options, [key, done = std::move(done)](const WebResponse& r) {
        if (!r.ok()) {
            log::error("gallery: downloading replay {} failed ({})", key,
                       failureOf(r, objectErrorCode(r.body)));
            if (done) done(std::nullopt);
            return;
        }
        if (done) done(r.body);
    });
}

// Logs nothing itself: the caller decides how serious a failure is. done gets either an object and
// an empty error, or nullopt and a non-empty error text.
void AwsCloudStore::callTable(const std::string& operation, const json& request, TableAnswer done) {
    WebOptions options;
    options.method = "POST";
    options.body = request.dump();
    options.headers["Content-Type"] = kTableContentType;
    // The operation is chosen by this header, for example "DynamoDB_20120810.Query"; the address
    // is the same for each of them.
    options.headers["X-Amz-Target"] = kTableTarget + operation;
    options.timeoutSeconds = limits_.tableSeconds;
    options.maxBodyBytes = limits_.tableBytes;
    options.signing = {settings_.dynamoSigning(), settings_.accessKeyId, settings_.secretAccessKey};
    send(settings_.dynamoEndpoint + "/", options,
         [operation, done = std::move(done)](const WebResponse& r) {
             if (!r.ok()) {
                 // The service's error type is preferred over the status because addLike compares
                 // it by name. The body is read only when the transport itself worked.
                 std::string type = r.error.empty() ? tableErrorType(r.body) : std::string{};
                 if (done) done(std::nullopt, type.empty() ? failureOf(r, {}) : type);
                 return;
             }
             json answer = json::parse(r.body, nullptr, false);
             // An empty object passes, as it must: a successful PutItem answers "{}".
             if (answer.is_discarded() || !answer.is_object()) {
                 if (done) done(std::nullopt, "an answer that is not a JSON object");
                 return;
             }
             if (done) done(std::move(answer), {});
         });
}

void AwsCloudStore::queryNewest(const std::string& mainKey, int limit,
                                const CloudAttributes& startAfter, Paged done) {
    // ScanIndexForward false walks the sort key downwards. Ids compare as text, so "1700000000|a"
    // comes before "1699999999|b"; newest first depends on ids that start with the time in an
    // equal number of digits.
    json request = {{"TableName", settings_.TableName},
                    {"KeyConditionExpression", "mainKey = :main"},
                    {"ExpressionAttributeValues", {{":main", {{"S", mainKey}}}}},
                    {"ScanIndexForward", false},
                    {"Limit", limit}};
    // The first page leaves the field out altogether instead of sending an empty key.
    if (!startAfter.empty()) request["ExclusiveStartKey"] = TableItems::toJson(startAfter);
    callTable("Query", request,
              [done = std::move(done)](std::optional<json> answer, const std::string& error) {
                  // Two failures meet here: a failed call, which brings an error text, and an
                  // answer without a list, where the error is empty and the log uses its own
                  // words.
                  std::optional<Page> page = answer ? pageOf(*answer) : std::nullopt;
                  if (!page)
                      log::error("gallery: the newest replays could not be read ({})",
                                 error.empty() ? "no list of items" : error);
                  if (done) done(std::move(page));
              });
}

// PutItem replaces the whole record, so saving over an existing mainKey and id also replaces its
// like count.
void AwsCloudStore::saveItem(const ReplayItem& item, Stored done) {
    json request = {{"TableName", settings_.TableName},
                    {"Item", TableItems::toJson(TableItems::ofRecord(item))}};
    callTable("PutItem", request,
              [id = item.id, done = std::move(done)](const std::optional<json>& answer,
                                                     const std::string& error) {
                  if (!answer) log::error("gallery: saving the record {} failed ({})", id, error);
                  if (done) done(answer.has_value());
              });
}

// The names go through #like and #id so that they cannot clash with the table's reserved words.
// Numbers travel as text, hence "1" under "N".
void AwsCloudStore::addLike(const std::string& mainKey, const std::string& id) {
    // One atomic add on the table, so likes from several devices at the same moment all count;
    // the condition keeps a like of a record that is not there from creating one.
    json request = {{"TableName", settings_.TableName},
                    {"Key", {{"mainKey", {{"S", mainKey}}}, {"id", {{"S", id}}}}},
                    {"UpdateExpression", "ADD #like :one"},
                    {"ConditionExpression", "attribute_exists(#id)"},
                    {"ExpressionAttributeNames", {{"#like", "like"}, {"#id", "id"}}},
                    {"ExpressionAttributeValues", {{":one", {{"N", "1"}}}}}};
    callTable("UpdateItem", request,
              [id](const std::optional<json>& answer, const std::string& error) {
                  if (answer) return;
                  // The expected case when the record does not exist, so it is logged as
                  // information. The comparison relies on tableErrorType having cut off everything
                  // up to '#'.
                  if (error == "ConditionalCheckFailedException")
                      log::info("gallery: no record {} to like", id);
                  else
                      log::error("gallery: the like of {} failed ({})", id, error);
              });
}

void AwsCloudStore::fetchCuratedList(Text done) {
    const std::string& base = settings_.xmlURL;
    // An address that already has a query is extended: "list.xml" gets "?ran=57", "list.xml?v=2"
    // gets "&ran=57".
    const char joint = base.find('?') == std::string::npos ? '?' : '&';
    const std::string url =
        fmt::format("{}{}ran={}", base, joint, Random::range(kFirstRan, kLastRan + 1));
    // No signing is set, so the account's credentials play no part in this request.
    WebOptions options;
    options.timeoutSeconds = limits_.tableSeconds;
    options.maxBodyBytes = limits_.curatedListBytes;
    send(url, options, [done = std::move(done)](const WebResponse& r) {
        if (!r.ok()) {
            log::error("gallery: the curated list could not be downloaded ({})",
                       failureOf(r, objectErrorCode(r.body)));
            if (done) done(std::nullopt);
            return;
        }
        if (done) done(r.body);
    });
}

}  // namespace brv
