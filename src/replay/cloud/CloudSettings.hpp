#pragma once
// Where the online gallery lives and the account the game acts as. Read at run time from a
// JSON file of the data folder, never built in: the credentials may write to the bucket and
// the table. Nothing here is ever logged, not even in an error about the file.
//
//   {"S3Region": "eu-west-1", "DynamoRegion": "eu-west-1", "S3BucketName": "...",
//    "TableName": "gallery_replays", "xmlURL": "https://.../good_replays.xml",
//    "AccessKeyId": "<20 upper-case letters or digits>", "SecretAccessKey": "<40 base64>",
//    "S3Endpoint": "...", "DynamoEndpoint": "..."}   (the two endpoints may be left out)

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

struct CloudSettings {
    static constexpr const char* kFileName = "cloud.json";

    std::string S3Region;
    std::string DynamoRegion;
    std::string S3BucketName;
    std::string TableName;
    std::string xmlURL;
    std::string accessKeyId;
    std::string secretAccessKey;
    // Base addresses of the two services; the region's public ones when left out.
    std::string s3Endpoint;
    std::string dynamoEndpoint;

    // The settings in the file; none without a file (quietly), and none with a logged error
    // when it is damaged, incomplete or holds malformed credentials or addresses.
    static std::optional<CloudSettings> load(const std::filesystem::path& file);
    static std::optional<CloudSettings> parse(std::string_view jsonText);

    // The request signing provider for a service ("s3" or "dynamodb") in its region.
    std::string s3Signing() const { return "aws:amz:" + S3Region + ":s3"; }
    std::string dynamoSigning() const { return "aws:amz:" + DynamoRegion + ":dynamodb"; }

    // 20 upper-case letters or digits, and 40 characters of the base64 alphabet.
    static bool isKeyId(std::string_view text);
    static bool isSecret(std::string_view text);
    // HTTPS, or plain HTTP to this machine only (a test server).
    static bool isAllowedAddress(std::string_view url);
};

}  // namespace brv
