// The gallery's account settings: complete ones are taken, anything else is refused with an
// error that never shows the credentials.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "replay/cloud/CloudSettings.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

using nlohmann::json;

constexpr auto kKeyId = "AKIAZZZZZZZZZZZZZZZ9";
// Ends in "+" and "/", which base64 allows and the parser must accept; a case below swaps them for
// "-" and "_" and must be refused. The log checks search for the opening characters of both
// constants, so change them together.
constexpr auto kSecret = "a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8s9+/";

// Builds a new document on each call, so a test can alter its copy without affecting another.
json complete() {
    return {{"S3Region", "eu-west-1"},
            {"DynamoRegion", "eu-west-1"},
            {"S3BucketName", "brv-replays"},
            {"TableName", "gallery_replays"},
            {"xmlURL", "https://brv-replays.example/good_replays.xml"},
            {"AccessKeyId", kKeyId},
            {"SecretAccessKey", kSecret}};
}

TEST(CloudSettings, CompleteSettingsGiveTheRegionsServicesUnlessEndpointsAreGiven) {
    std::optional<CloudSettings> s = CloudSettings::parse(complete().dump());
    ASSERT_TRUE(s);
    // With no endpoint given, the address is built from the region.
    EXPECT_EQ(s->s3Endpoint, "https://s3.eu-west-1.amazonaws.com");
    EXPECT_EQ(s->dynamoEndpoint, "https://dynamodb.eu-west-1.amazonaws.com");
    EXPECT_EQ(s->s3Signing(), "aws:amz:eu-west-1:s3");
    EXPECT_EQ(s->dynamoSigning(), "aws:amz:eu-west-1:dynamodb");

    json local = complete();
    // The trailing slash must be dropped, since paths are appended to the endpoint. Plain http is
    // accepted here because both hosts are loopback; the cases below refuse it elsewhere.
    local["S3Endpoint"] = "http://127.0.0.1:4569/";
    local["DynamoEndpoint"] = "http://localhost:4567";
    s = CloudSettings::parse(local.dump());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->s3Endpoint, "http://127.0.0.1:4569");
    EXPECT_EQ(s->dynamoEndpoint, "http://localhost:4567");
}

TEST(CloudSettings, RefusesWhatIsIncompleteOrMalformedWithoutShowingCredentials) {
    struct Case {
        const char* why;
        const char* field;
        json value;  // null removes the field
    } cases[] = {
        {"no bucket", "S3BucketName", nullptr},
        {"no secret", "SecretAccessKey", nullptr},
        {"a number for a text", "TableName", 7},
        {"lower-case key id", "AccessKeyId", "akiazzzzzzzzzzzzzzz9"},
        {"short key id", "AccessKeyId", "AKIAZZZZZZZZZZZZZZZ"},
        {"secret outside base64", "SecretAccessKey", "a1b2c3d4e5f6g7h8i9j0k1l2m3n4o5p6q7r8s9-_"},
        {"long secret", "SecretAccessKey", std::string(kSecret) + "x"},
        {"plain http elsewhere", "S3Endpoint", "http://replays.example"},
        {"a host that only starts like loopback", "DynamoEndpoint", "http://127.0.0.1.example"},
        {"curated list over http", "xmlURL", "http://brv-replays.example/good_replays.xml"},
        {"a region with a slash", "S3Region", "eu/west"},
    };
    // Each case changes one field of otherwise complete settings, so a refusal can only come from
    // that field.
    for (const Case& c : cases) {
        json doc = complete();
        if (c.value.is_null())
            doc.erase(c.field);
        else
            doc[c.field] = c.value;
        // A new capture for each case, so that an error logged by an earlier one cannot satisfy
        // the check below.
        LogCapture log;
        EXPECT_FALSE(CloudSettings::parse(doc.dump())) << c.why;
        ASSERT_FALSE(log.errors.empty()) << c.why;
        for (const std::string& e : log.errors) {
            EXPECT_EQ(e.find("AKIAZZZZ"), std::string::npos) << c.why << ": " << e;
            EXPECT_EQ(e.find("a1b2c3d4"), std::string::npos) << c.why << ": " << e;
        }
    }
    LogCapture log;
    EXPECT_FALSE(CloudSettings::parse("{\"S3Region\": "));
    EXPECT_FALSE(CloudSettings::parse("[]"));
    // One error for each refusal: the first text is cut-off JSON, the second is valid JSON but not
    // an object.
    EXPECT_EQ(log.errors.size(), 2u);
}

TEST(CloudSettings, NoFileMeansNoAccountQuietly) {
    // A missing file is an ordinary empty result, not an exception.
    EXPECT_FALSE(CloudSettings::load("/nonexistent/folder/cloud.json"));
}

}  // namespace
}  // namespace brv::test
