/*
 * Turns JSON text into settings that are complete and checked, or into nothing. load reads the
 * file and hands its text to parse, which copies the fields, then checks regions, credentials and
 * addresses in that order. Regions come before addresses because the default endpoints are built
 * from them. Log messages name the field or the rule, not the value found.
 */
#include "replay/cloud/CloudSettings.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"

namespace brv {
namespace {

// The error message in parse spells out both lengths, so change them together.
constexpr size_t kKeyIdLength = 20;
constexpr size_t kSecretLength = 40;

// A region becomes part of a host name and of the colon-separated signing text, so dots, slashes
// and colons are refused: "eu-west-1" passes, "eu.west" does not. The empty check is needed
// because all_of is true for an empty range.
bool isRegion(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
    });
}

// Reads one text field; false (with the field's name, never its value, logged) when it is
// there but not a text, or missing while required.
bool readField(const nlohmann::json& doc, const char* name, std::string& out, bool required) {
    // A missing optional field succeeds and leaves out untouched; checkAddresses takes the empty
    // endpoint as a request for the default.
    auto it = doc.find(name);
    if (it == doc.end()) {
        if (required) log::error("gallery settings: \"{}\" is missing", name);
        return !required;
    }
    // An empty text is refused even for an optional field, so an endpoint must be left out, not
    // set to "". The type test comes first because get_ref throws on anything but a string.
    if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
        log::error("gallery settings: \"{}\" is not a text", name);
        return false;
    }
    out = it->get<std::string>();
    return true;
}

std::string withoutTrailingSlash(std::string url) {
    while (url.ends_with('/')) url.pop_back();
    return url;
}

bool checkAddresses(CloudSettings& s) {
    if (s.s3Endpoint.empty()) s.s3Endpoint = "https://s3." + s.S3Region + ".amazonaws.com";
    if (s.dynamoEndpoint.empty())
        s.dynamoEndpoint = "https://dynamodb." + s.DynamoRegion + ".amazonaws.com";
    s.s3Endpoint = withoutTrailingSlash(s.s3Endpoint);
    s.dynamoEndpoint = withoutTrailingSlash(s.dynamoEndpoint);
    const std::pair<const char*, const std::string*> addresses[] = {
        {"S3Endpoint", &s.s3Endpoint},
        {"DynamoEndpoint", &s.dynamoEndpoint},
        {"xmlURL", &s.xmlURL}};
    for (const auto& [name, url] : addresses) {
        if (CloudSettings::isAllowedAddress(*url)) continue;
        log::error("gallery settings: \"{}\" must be an https address", name);
        return false;
    }
    return true;
}

}  // namespace

bool CloudSettings::isKeyId(std::string_view text) {
    return text.size() == kKeyIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// The padding sign '=' is not accepted.
bool CloudSettings::isSecret(std::string_view text) {
    return text.size() == kSecretLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '+' || c == '/';
           });
}

bool CloudSettings::isAllowedAddress(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"}) {
        if (!url.starts_with(local)) continue;
        std::string_view rest = url.substr(local.size());
        if (rest.empty() || rest.front() == ':' || rest.front() == '/') return true;
    }
    return false;
}

std::optional<CloudSettings> CloudSettings::load(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be examined counts as no file.
    if (!std::filesystem::exists(file, ec)) return std::nullopt;
    std::optional<std::string> text = readFile(file);
    if (!text) {
        log::error("gallery settings file {} cannot be read", file.string());
        return std::nullopt;
    }
    return parse(*text);
}

std::optional<CloudSettings> CloudSettings::parse(std::string_view jsonText) {
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log::error("gallery settings are not a JSON object");
        return std::nullopt;
    }
    CloudSettings s;
    const std::tuple<const char*, std::string*, bool> fields[] = {
        {"S3Region", &s.S3Region, true},
        {"DynamoRegion", &s.DynamoRegion, true},
        {"S3BucketName", &s.S3BucketName, true},
        {"TableName", &s.TableName, true},
        {"xmlURL", &s.xmlURL, true},
        {"AccessKeyId", &s.accessKeyId, true},
        {"SecretAccessKey", &s.secretAccessKey, true},
        {"S3Endpoint", &s.s3Endpoint, false},
        {"DynamoEndpoint", &s.dynamoEndpoint, false}};
    bool complete = true;
    // readField stands on the left of && so that it runs for every field, and one attempt logs all
    // the bad ones.
    for (const auto& [name, field, required] : fields)
        complete = readField(doc, name, *field, required) && complete;
    if (!complete) return std::nullopt;
    if (!isRegion(s.S3Region) || !isRegion(s.DynamoRegion)) {
        log::error("gallery settings: a region is not a region name");
        return std::nullopt;
    }
    if (!isKeyId(s.accessKeyId) || !isSecret(s.secretAccessKey)) {
        log::error(
            "gallery settings: the access key id must be 20 upper-case letters or digits "
            "and the secret 40 base64 characters");
        return std::nullopt;
    }
    // This has to come last, and it still alters s by filling in and trimming the endpoints.
    if (!checkAddresses(s)) return std::nullopt;
    return s;
}

}  // namespace brv
