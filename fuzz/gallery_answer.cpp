// The answers of the gallery's cloud table and object store, through the real store and the
// gallery client: the tests' canned web client stands in for the network and answers every
// request with the fuzzer's bytes. The first byte picks the status and the operation.
#include <array>

#include "replay/cloud/AWSManager.hpp"
#include "replay/cloud/AwsCloudStore.hpp"
#include "support/CannedWeb.hpp"
#include "support/FuzzSupport.hpp"

namespace {

using namespace brv;

test::CannedWeb* g_web = nullptr;

CloudSettings settings() {
    CloudSettings s;
    s.S3Region = s.DynamoRegion = "eu-west-1";
    s.S3BucketName = "bucket";
    s.TableName = "gallery_replays";
    s.xmlURL = "https://example.invalid/good_replays.xml";
    s.s3Endpoint = s.dynamoEndpoint = "https://example.invalid";
    return s;
}

void ask(AWSManager& gallery, int operation) {
    switch (operation) {
        case 0:
            gallery.getReplays([](auto items) { (void)items; });
            gallery.getReplays([](auto items) { (void)items; });  // from where the page ended
            break;
        case 1:
            gallery.saveToDB("1|dev", "t", "o", "i", 1.0, "1|dev", 0, [](bool) {});
            break;
        case 2:
            gallery.like("1|dev");
            break;
        case 3:
            gallery.downloadReplay("1|dev", [](auto bytes) { (void)bytes; });
            break;
        case 4:
            gallery.getGoodReplaysFromXML([](auto items) { (void)items; });
            break;
        default:
            gallery.PostObject(
                "dev", "t", "o", "i", "bytes", [](bool) {}, 1.0);
            break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    Engine& engine = fuzz::engine();
    if (!g_web) {
        auto web = std::make_unique<test::CannedWeb>();
        g_web = web.get();
        engine.setWeb(std::move(web));
    }
    constexpr std::array<int, 4> kStatus{200, 400, 500, 0};
    g_web->asked.clear();
    g_web->answer = {};
    g_web->answer.status = kStatus[data[0] % kStatus.size()];
    if (g_web->answer.status == 0) g_web->answer.error = "no connection";
    g_web->answer.body.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    AWSManager gallery;
    gallery.setStore(std::make_unique<AwsCloudStore>(settings()));
    ask(gallery, (data[0] / kStatus.size()) % 6);
    engine.runFrames(3);
    return 0;
}
