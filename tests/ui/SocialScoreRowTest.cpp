// The social score row in the real toolkit (offscreen): its texts, the medals of the first
// three places coming in one after another, and the picture, which only a real download
// replaces.
#include <zlib.h>

#include <cstdint>

#include "OffscreenToolkit.hpp"
#include "engine/services/Settings.hpp"
#include "engine/services/Web.hpp"
#include "engine/ui/UiWidgets.hpp"
#include "platform/QtTestHost.hpp"
#include "support/CannedWeb.hpp"
#include "support/ExpectLog.hpp"
#include "ui/social/FBScoreRender.hpp"
#include "ui/widgets/UiPath.hpp"

namespace brv::test {
namespace {

// Appends v with its most significant byte first, the order PNG uses for lengths, sizes and
// checksums: 128 goes out as 00 00 00 80.
void putBig(std::string& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out += static_cast<char>((v >> shift) & 255);
}

// The first bytes of a PNG of that size: enough for the row's size check, not for decoding.
std::string png(int w, int h) {
    // The explicit length keeps the zero bytes inside the literal; without it the string would end
    // after the 8 signature bytes. Signature 8, chunk length 4 and chunk type 4 make 16, so the
    // width lands at offset 16 and the height at offset 20.
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    putBig(head, static_cast<uint32_t>(w));
    putBig(head, static_cast<uint32_t>(h));
    // Zeros stand where the rest of the header and its checksum would be, 44 bytes in all.
    return head + std::string(20, '\0');
}

// A whole grey PNG of that size, which the toolkit decodes.
std::string decodablePng(int w, int h) {
    // Writes one PNG chunk: length, type, data, checksum. The length counts the data alone, while
    // the checksum covers type and data together, so both go into body first.
    auto chunk = [](std::string& out, const char* type, const std::string& data) {
        putBig(out, static_cast<uint32_t>(data.size()));
        std::string body = std::string(type, 4) + data;
        out += body;
        putBig(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                                static_cast<uInt>(body.size()))));
    };
    std::string header;
    putBig(header, static_cast<uint32_t>(w));
    putBig(header, static_cast<uint32_t>(h));
    // With the two sizes these five bytes make the 13 that an IHDR chunk must hold.
    header += std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey, no interlace
    std::string raw;                                   // each line: filter byte 0, then mid grey
    // For 128 by 128 each line takes 129 bytes, 16512 in all.
    for (int y = 0; y < h; ++y) raw += '\0' + std::string(static_cast<size_t>(w), '\x80');
    // compressBound gives the worst case to allocate; compress then overwrites packedSize with the
    // length really written. The resize below cuts the unused tail, which would otherwise end up
    // in the IDAT chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::string out("\x89PNG\r\n\x1a\n", 8);
    chunk(out, "IHDR", header);
    chunk(out, "IDAT", packed);
    chunk(out, "IEND", "");
    return out;
}

class SocialScoreRowTest : private OffscreenToolkit, public QtWindowTest {
protected:
    SocialScoreRowTest() {
        auto web = std::make_unique<CannedWeb>();
        canned = web.get();
        // The engine takes the web over, so the raw pointer is kept beforehand for the tests to
        // change the answer and read the addresses asked for.
        engine.setWeb(std::move(web));
        engine.settings().setString(FBScoreVO::kGraphSetting, "https://graph.example/");
        engine.settings().setString(FBScoreVO::kHostSetting, "https://pictures.example/u/");
    }
    // Opens the row template and adds the render to it in code. The data is set before any frame
    // runs, because the picture is requested when the row first draws.
    FBScoreRender* row(FBScoreVO vo) {
        GameObject* object = open(FBScoreRender::kTemplate);
        EXPECT_NE(object, nullptr);
        auto* render = object->addComponent<FBScoreRender>();
        render->setData(vo);
        return render;
    }
    // A medal object that is missing counts as not shown, the same as an inactive one.
    static bool medal(const FBScoreRender& r, int m) {
        GameObject* object = r.gameObject().find("Panel/medal" + std::to_string(m));
        return object && object->activeSelf();
    }
    // Gives the source of a downloaded picture, or an empty string when the icon is missing or the
    // value holds no string. Empty therefore means that the default picture was left in place.
    static std::string picture(const FBScoreRender& r) {
        auto* icon = UiPath::get<UiElement>(r.gameObject(), "Panel/icon");
        UiValue value = icon ? icon->get(FBScoreRender::kRemoteSource) : UiValue{};
        const auto* text = std::get_if<std::string>(&value);
        return text ? *text : std::string();
    }

    CannedWeb* canned = nullptr;
};

TEST_F(SocialScoreRowTest, TheFirstThreePlacesGetTheirMedalsOneAfterAnother) {
    canned->answer.error = "offline";
    LogCapture log;  // every picture fails here
    std::vector<FBScoreRender*> rows;
    // The fourth row is there to show that a place without a medal stays without one.
    for (int place = 1; place <= 4; ++place) {
        FBScoreVO vo;
        vo.order = place;
        vo.name = "Ines " + std::to_string(place);
        vo.score = 100 - place;
        vo.date = "2026-03-0" + std::to_string(place);
        rows.push_back(row(vo));
    }
    driver->frames(2);
    EXPECT_EQ(UiPath::get<UiText>(rows[1]->gameObject(), "Panel/nameTxt")->text(), "Ines 2");
    EXPECT_EQ(UiPath::get<UiText>(rows[1]->gameObject(), "Panel/scoreInfo/scoreTxt")->text(), "98");
    EXPECT_EQ(UiPath::get<UiText>(rows[1]->gameObject(), "Panel/dateTxt")->text(), "2026-03-02");
    EXPECT_EQ(UiPath::get<UiText>(rows[3]->gameObject(), "Panel/orderTxt")->text(), "4");
    // Medals at 0.97, 1.09 and 1.21 s, each on its own row only; none for fourth place.
    const float checks[] = {0.9f, 1.03f, 1.15f, 1.27f};
    float now = 0.0f;
    for (int step = 0; step < 4; ++step) {
        // runFor takes a duration, so the check times are turned into differences: 0.9 s, then
        // 0.13, 0.12 and 0.12. Each check falls between two medals.
        engine.runFor(checks[step] - now);
        now = checks[step];
        // The whole grid is checked, so a medal on the wrong row fails too. At step 2 (1.15 s)
        // rows 0 and 1 have theirs, medal1 and medal2, and the other ten are off.
        for (int r = 0; r < 4; ++r)
            for (int m = 1; m <= 3; ++m)
                EXPECT_EQ(medal(*rows[r], m), m == r + 1 && r < step)
                    << "row " << r << " at " << now;
    }
}

TEST_F(SocialScoreRowTest, OnlyARealPictureReplacesTheDefault) {
    FBScoreVO account;
    account.id = "4711";
    FBScoreVO hosted;
    hosted.isFBAccount = false;
    hosted.id = "keeper";
    {
        // The capture covers only the failing downloads; it ends with this block.
        LogCapture log;
        canned->answer.error = "timed out";
        FBScoreRender* failed = row(account);
        FBScoreRender* failedHosted = row(hosted);
        driver->frames(3);
        EXPECT_EQ(picture(*failed), "");
        EXPECT_EQ(picture(*failedHosted), "");
        // The count is asserted first, since the next lines index into the warnings.
        ASSERT_EQ(log.warnings.size(), 2u);
        EXPECT_EQ(log.warnings[0], "load fb icon error :timed out");
        EXPECT_EQ(log.warnings[1], "load iimg icon error :timed out");
    }
    // Requests are kept in the order of the rows. The account's id goes into a path under the
    // graph setting, the hosted id becomes a .png name under the host setting.
    EXPECT_EQ(canned->asked[0], "https://graph.example/4711/picture?width=128&height=128");
    EXPECT_EQ(canned->asked[1], "https://pictures.example/u/keeper.png");

    canned->answer.error.clear();
    canned->answer.status = 200;
    // Each row asks when it first draws: the answer is set before.
    canned->answer.body = png(10, 64);  // a placeholder, however tall
    // The frames after each row let it ask and get its answer before the body changes for the next
    // one.
    FBScoreRender* tiny = row(account);
    driver->frames(3);
    canned->answer.body = "<html>gone</html>";
    FBScoreRender* page = row(account);
    driver->frames(3);
    // This one has to decode, because an accepted picture is handed on to the toolkit.
    canned->answer.body = decodablePng(128, 128);
    FBScoreRender* real = row(account);
    driver->frames(3);
    EXPECT_EQ(picture(*tiny), "");
    EXPECT_EQ(picture(*page), "");
    // rfind from position 0 tests the prefix only: the picture is passed on inline as base64 text.
    EXPECT_EQ(picture(*real).rfind("data:image/png;base64,", 0), 0u);
    // The limits differ by side: a width of 10 was refused above and 11 passes, while a height of
    // 10 passes and 9 does not.
    EXPECT_TRUE(FBScoreRender::usable(png(11, 10)));
    EXPECT_FALSE(FBScoreRender::usable(png(11, 9)));
}

}  // namespace
}  // namespace brv::test
