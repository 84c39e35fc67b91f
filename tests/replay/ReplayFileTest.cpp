// Replay files: their names, their content as a gzip of strict XML, the folder listing, and the
// two workers that write and read a file a step a frame.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <pugixml.hpp>

#include "ReplayFolder.hpp"
#include "engine/services/Settings.hpp"
#include "replay/file/ReplayLoader.hpp"
#include "replay/file/ReplaySaver.hpp"
#include "replay/file/ReplaySimpleData.hpp"
#include "support/ExpectLog.hpp"

namespace brv::test {
namespace {

// What the system's gzip tool does: inflate with the gzip wrapper, here through zlib itself.
std::string gunzip(const std::string& packed) {
    // Inflates a whole gzip stream in memory, independently of the game's own GZip. The zeroed
    // fields give zlib its default allocator.
    z_stream z{};
    // 15 is the largest window, and adding 16 makes zlib accept the gzip wrapper and no other.
    EXPECT_EQ(inflateInit2(&z, 15 + 16), Z_OK);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    std::string out;
    int code = Z_OK;
    // A pass unpacks at most 16384 bytes. The loop stops at the end of the stream or on an error,
    // which is also what zlib returns when the input runs out early.
    while (code == Z_OK) {
        char buf[16384];
        z.next_out = reinterpret_cast<Bytef*>(buf);
        z.avail_out = sizeof buf;
        code = inflate(&z, Z_NO_FLUSH);
        // avail_out is the room left in the buffer, so the difference is what this pass wrote.
        out.append(buf, sizeof buf - z.avail_out);
    }
    inflateEnd(&z);
    // Without this check a stream cut short would pass for a complete one with less text.
    EXPECT_EQ(code, Z_STREAM_END);
    return out;
}

// The output of the system's gzip command unpacking the file, or none without the command.
std::optional<std::string> gzipCommand(const std::filesystem::path& file) {
    // Asks for the version just to learn whether the command exists; its output is thrown away.
    if (std::system("gzip --version > /dev/null 2>&1") != 0) return std::nullopt;
    const std::string command = "gzip -dc < '" + file.string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string out;
    char buf[16384];
    for (size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) out.append(buf, n);
    // fread returns 0 at the end and on an error alike, so the exit status decides whether the
    // output counts.
    return pclose(pipe) == 0 ? std::optional(out) : std::nullopt;
}

std::string readAll(const std::filesystem::path& p) {
    // Binary mode and the stream buffer iterator keep the bytes as they are: no line ends
    // translated and no white space skipped.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Saves through the worker, stepping frames until it reports.
std::optional<bool> save(ReplayFolder& f, std::shared_ptr<ReplayData> data, int* frames = nullptr) {
    // Stays empty if the worker has not reported after 20 frames, so a caller can tell silence
    // from a refusal, which is false.
    std::optional<bool> result;
    ReplaySaver::create(std::move(data), [&](bool ok) { result = ok; });
    int n = 0;
    // If the worker reports from within create, no frame is stepped and the count is 0.
    while (!result && n < 20) {
        f.engine.step();
        ++n;
    }
    if (frames) *frames = n;
    return result;
}

TEST(ReplayFile, TheNameCarriesVersionTimeMinuteTeamsAndSlotAndReadsBack) {
    ReplayFolder f;
    // 100 s after midnight local time, an hour east of UTC.
    f.engine.setWallClock(std::make_unique<ManualWallClock>(kMillis2015 + 100'000 - 3'600'000, 60));
    // The clock stands 3500 s before the start of 2015 and the zone adds 3600 s, which makes 100.
    // The name therefore counts seconds in local time.
    const std::string name = CookieForReplay::getName(1, 57, 12, 34, 2);
    EXPECT_EQ(name, "R_1_100_57_12_34_2.rp0");

    const ReplaySimpleData s(name);
    EXPECT_TRUE(s.valid());
    EXPECT_EQ(s.ver, 1);
    EXPECT_EQ(s.sec, 100u);
    EXPECT_EQ(s.time, 57);
    EXPECT_EQ(s.team1, 12);
    EXPECT_EQ(s.team2, 34);
    EXPECT_EQ(s.slot, 2);
    // This goes by the version in the name: 1 can be played, while the well-formed name with
    // version 2 below cannot.
    EXPECT_TRUE(s.avialiable());
    // Dates are written month, year, day. 86400 s is one full day, so the start of 2015 becomes 2
    // January.
    EXPECT_EQ(ReplaySimpleData("R_1_86400_0_0_0_0.rp0").date(), "01/2015/02 00:00:00");
    // 4000000000 is more than a signed 32-bit number can hold (2147483647), so the seconds need an
    // unsigned or wider type.
    EXPECT_EQ(ReplaySimpleData("R_1_4000000000_90_1_2_0.rp0").date(), "10/2141/03 07:06:40");
    EXPECT_FALSE(ReplaySimpleData("R_2_100_57_12_34_2.rp0").avialiable());
    // In turn: a field too few, a word for the seconds, another first letter, a field too many,
    // negative seconds, and an extension with no name.
    for (const char* bad : {"R_1_100_57_12_34.rp0", "R_1_x_57_12_34_2.rp0", "Q_1_1_1_1_1_1.rp0",
                            "R_1_1_1_1_1_1_1.rp0", "R_1_-5_1_1_1_1.rp0", ".rp0"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReplaySimpleData(bad).valid());
    }
}

TEST(ReplayFile, TheSaverWritesAGzipOfStrictXmlWithTheFilesOwnName) {
    ReplayFolder f;
    auto data = sampleReplay(30);
    data->time = 57;
    data->team1 = 12;
    data->team2 = 34;
    data->slot = 2;
    // Set here so that the false found in the file below is the saver's doing and not just the
    // default.
    data->saved = true;
    // One event with a sound and one without, to compare a written element with an absent one.
    data->events.push_back({ReplayEventData::kSound, 3, "netHitBallSound", 0.25f});
    data->events.push_back({ReplayEventData::kKick, 1});
    int frames = 0;
    ASSERT_EQ(save(f, data, &frames), true);
    EXPECT_GE(frames, 4) << "the XML, the compression and the file each take a frame of their own";

    const auto list = CookieForReplay::getReplayList(2);
    ASSERT_EQ(list.size(), 1u);
    const std::string name = list[0].name;
    // The seconds field is 0 because this test leaves the folder's clock as it is.
    EXPECT_EQ(name, "R_1_0_57_12_34_2.rp0");
    const std::string xml = gunzip(readAll(f.folder() / name));
    // These three bytes are the UTF-8 byte order mark. The XML declaration, 38 characters long,
    // follows directly.
    ASSERT_EQ(xml.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(xml.substr(3, 38), "<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    EXPECT_EQ(xml.find('\n'), std::string::npos) << "no line breaks";
    // Where the command is missing or fails there is nothing to compare, and the result from zlib
    // stands alone.
    if (auto unpacked = gzipCommand(f.folder() / name)) {
        EXPECT_EQ(*unpacked, xml) << "the gzip command unpacks it alike";
    }

    pugi::xml_document doc;
    // parse_full keeps the declaration and comments as nodes too, so the root is looked up by name
    // and not taken as the first child.
    ASSERT_TRUE(doc.load_buffer(xml.data(), xml.size(), pugi::parse_full));
    const pugi::xml_node root = doc.child("CompleteReplayData");
    ASSERT_TRUE(root);
    EXPECT_STREQ(root.attribute("xmlns:xsd").value(), "http://www.w3.org/2001/XMLSchema");
    EXPECT_STREQ(root.attribute("xmlns:xsi").value(), "http://www.w3.org/2001/XMLSchema-instance");
    EXPECT_STREQ(root.first_child().name(), "name");
    EXPECT_EQ(root.first_child().child_value(), name);
    const pugi::xml_node d = root.child("data");
    // Camera and mode are stored as names and not as numbers, so renaming one changes what the
    // files hold.
    EXPECT_STREQ(d.child_value("camType"), "FORWARD");
    EXPECT_STREQ(d.child_value("mode"), "CHALLANGE");
    EXPECT_STREQ(d.child_value("saved"), "false") << "files never hold the in-memory flag";
    EXPECT_EQ(
        std::distance(d.child("frames").children().begin(), d.child("frames").children().end()),
        30);
    // Events keep the order they were added in: the sound first, then the kick, which has no
    // sound.
    const pugi::xml_node e = d.child("events").first_child();
    EXPECT_STREQ(e.child_value("sound"), "netHitBallSound");
    EXPECT_STREQ(e.child_value("soundVol"), "0.25");
    EXPECT_FALSE(e.next_sibling().child("sound")) << "an absent sound has no element";
    EXPECT_TRUE(d.child("frames").first_child().child("keeper"));
}

TEST(ReplayFile, AReplayTooShortToKeepIsNotSaved) {
    ReplayFolder f;
    // 29 frames is one too few and 30, further down, is enough. Missing data is answered with
    // false as well, so the caller always hears back in these cases.
    EXPECT_EQ(save(f, sampleReplay(29)), false);
    EXPECT_EQ(save(f, nullptr), false);
    EXPECT_TRUE(CookieForReplay::getReplayList(0).empty());
    EXPECT_EQ(save(f, sampleReplay(30)), true);
    EXPECT_EQ(CookieForReplay::getReplayList(0).size(), 1u);
}

// Floats are compared exactly, because their text in the file must read back as the same value.
// Two absent poses count as equal, and a pose on one side alone ends the comparison here.
void expectSamePose(const std::optional<ReplayObjectVO>& a,
                    const std::optional<ReplayObjectVO>& b) {
    ASSERT_EQ(a.has_value(), b.has_value());
    if (!a) return;
    EXPECT_EQ(a->pos, b->pos);
    EXPECT_EQ(a->rotation, b->rotation);
    EXPECT_EQ(a->aniDex, b->aniDex);
    EXPECT_EQ(a->aniFrame, b->aniFrame);
    EXPECT_EQ(a->scaleX, b->scaleX);
}

// The saved flag is left out, since a file holds false whatever the original had. Sizes are
// asserted ahead of the loops because one index runs over both lists; a difference there ends the
// function.
void expectSameReplay(const ReplayData& a, const ReplayData& b) {
    EXPECT_EQ(a.haveKeepr, b.haveKeepr);
    EXPECT_EQ(a.team1, b.team1);
    EXPECT_EQ(a.team2, b.team2);
    EXPECT_EQ(a.kit1, b.kit1);
    EXPECT_EQ(a.kit2, b.kit2);
    EXPECT_EQ(a.slot, b.slot);
    EXPECT_EQ(a.camType, b.camType);
    EXPECT_EQ(a.forwardCamType, b.forwardCamType);
    EXPECT_EQ(a.mode, b.mode);
    EXPECT_EQ(a.windVel, b.windVel);
    EXPECT_EQ(a.goalMan, b.goalMan);
    EXPECT_EQ(a.time, b.time);
    EXPECT_EQ(a.groundID, b.groundID);
    EXPECT_EQ(a.bullEyePos, b.bullEyePos);
    ASSERT_EQ(a.frames.size(), b.frames.size());
    for (size_t i = 0; i < a.frames.size(); ++i) {
        SCOPED_TRACE(i);
        const FrameData &x = a.frames[i], &y = b.frames[i];
        expectSamePose(x.ball, y.ball);
        expectSamePose(x.keeper, y.keeper);
        ASSERT_EQ(x.friends.size(), y.friends.size());
        ASSERT_EQ(x.enemeys.size(), y.enemeys.size());
        for (size_t k = 0; k < x.friends.size(); ++k) expectSamePose(x.friends[k], y.friends[k]);
        for (size_t k = 0; k < x.enemeys.size(); ++k) expectSamePose(x.enemeys[k], y.enemeys[k]);
        EXPECT_EQ(x.interval, y.interval);
    }
    ASSERT_EQ(a.events.size(), b.events.size());
    for (size_t i = 0; i < a.events.size(); ++i) {
        EXPECT_EQ(a.events[i].frame, b.events[i].frame);
        EXPECT_EQ(a.events[i].sound, b.events[i].sound);
        EXPECT_EQ(a.events[i].soundVol, b.events[i].soundVol);
        EXPECT_EQ(a.events[i].type, b.events[i].type);
    }
}

TEST(ReplayFile, EveryFieldReadsBackExactlyThroughTheLoader) {
    ReplayFolder f;
    // An absent keeper has to come back as absent, not as a pose full of defaults, so both kinds
    // are tried.
    for (bool keeper : {true, false}) {
        SCOPED_TRACE(keeper);
        auto data = sampleReplay(40, keeper);
        // A negative team goes into the file name as well as the XML, and the sign has to survive
        // in both.
        data->team1 = -7;
        data->kit1 = 5;
        data->kit2 = 9;
        data->slot = 1;
        data->camType = CamType::RIGHT_SIDE;
        data->forwardCamType = ForwardCamType::RANDOM;
        data->mode = GameMode::LEAGUE;
        // Hard values for a float written as text: a very small one, one with no exact binary
        // form, and the largest finite one.
        data->windVel = {1e-7f, -0.1f, 3.4028235e38f};
        data->goalMan = 2;
        // The minute is part of the file name, so the two passes write two different files.
        data->time = keeper ? 91 : 92;
        data->groundID = 3;
        data->bullEyePos = {0.3f, 1.5f, 50.5f};
        // The brackets, ampersand and quotes have to be escaped when written and restored when
        // read. The frame number -1 checks that a sign is kept.
        data->events.push_back({ReplayEventData::kSound, -1, "a <b> & \"c\"", 0.3f});
        data->events.push_back({ReplayEventData::kSuperPowerOn, 7});
        ASSERT_EQ(save(f, data), true);

        // Builds the name the saver gave the file, with version 1 and 0 seconds, so the loader
        // opens what was just written.
        const std::string name =
            ReplaySimpleData::nameOf(1, 0, data->time, data->team1, data->team2, data->slot);
        std::shared_ptr<ReplayData> loaded;
        std::optional<std::string> raw;
        bool reported = false;
        ReplayLoader::create(name,
                             [&](std::shared_ptr<ReplayData> d, std::optional<std::string> r) {
                                 loaded = std::move(d);
                                 raw = std::move(r);
                                 reported = true;
                             });
        // Waits for the report and not for loaded, because a failed load also reports and leaves
        // loaded empty.
        for (int i = 0; i < 10 && !reported; ++i) f.engine.step();
        ASSERT_TRUE(loaded);
        expectSameReplay(*data, *loaded);
        EXPECT_FALSE(loaded->saved);
        EXPECT_EQ(raw, readAll(f.folder() / name)) << "the stored bytes, still compressed";
    }
}

// One element of a hand-written replay's data: frames may be given, the rest is standard.
std::string handMade(const std::string& dataChildren,
                     const std::string& name = "R_1_0_0_0_0_0.rp0") {
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><CompleteReplayData><name>" + name +
           "</name><data>" + dataChildren + "</data></CompleteReplayData>";
}

// A replay that is small but readable: one frame whose ball has a position and nothing else.
const std::string kOneFrame =
    "<frames><FrameData><ball><pos><x>1</x><y>2</y><z>3</z></pos></ball></FrameData></frames>";

TEST(ReplayFile, MissingElementsKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    auto r = CookieForReplay::DeserializeObject(
        handMade("<groundID>4</groundID><futureField><x>1</x></futureField>" + kOneFrame +
                 "<events><ReplayEventData><type>3</type></ReplayEventData></events>"));
    ASSERT_TRUE(r);
    const ReplayData& d = *r->data;
    // haveKeepr, goalMan and both kits are missing from the XML above, so these are the defaults.
    EXPECT_TRUE(d.haveKeepr);
    EXPECT_EQ(d.goalMan, -1);
    EXPECT_EQ(d.kit1, 1);
    EXPECT_EQ(d.kit2, 2);
    // The unknown element behind groundID is skipped together with its child, and the frames after
    // it are still read.
    EXPECT_EQ(d.groundID, 4);
    ASSERT_EQ(d.frames.size(), 1u);
    EXPECT_EQ(d.frames[0].ball->pos, glm::vec3(1, 2, 3));
    EXPECT_EQ(d.frames[0].ball->scaleX, 1.0f);
    // haveKeepr is true by default although the frame holds no keeper; the reader accepts that and
    // does not make one up.
    EXPECT_FALSE(d.frames[0].keeper);
    ASSERT_EQ(d.events.size(), 1u);
    // An event that gives no volume gets 1, not 0.
    EXPECT_EQ(d.events[0].soundVol, 1.0f);
    EXPECT_FALSE(d.events[0].sound);
    EXPECT_EQ(r->simpleData().name, "R_1_0_0_0_0_0.rp0");
}

std::string repeat(const std::string& item, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += item;
    return out;
}

// A frame is refused without a ball, so the cases below put this one in wherever something else is
// to be the fault.
const std::string kBall = "<ball><pos><x>0</x></pos></ball>";
// A figure with nothing in it still counts as one, which is all the cases about numbers of figures
// need.
const std::string kPose = "<ReplayObjectVO />";

TEST(ReplayFile, DamagedContentIsReportedAndGivesNoReplay) {
    const std::string frame = "<FrameData>" + kBall + "</FrameData>";
    // The third column is part of the error expected. Matching it shows that the input was refused
    // for the reason meant and not for some other. The cases about numbers go one past the limit:
    // 101 events where 100 are allowed, 33 figures where 32 are.
    const struct {
        const char* what;
        std::string xml;
        const char* logged;
    } cases[] = {
        {"not XML", "garbage \x01\x02", "not well-formed"},
        {"cut short", handMade(kOneFrame).substr(0, 120), "not well-formed"},
        {"another root", "<ReplayData />", "no CompleteReplayData"},
        {"no data", "<CompleteReplayData><name>x</name></CompleteReplayData>", "no <data>"},
        {"a word for a number", handMade("<kit1>two</kit1>"), "not a number"},
        {"a number too large", handMade("<time>99999999999</time>"), "not a number"},
        {"an endless float",
         handMade("<frames><FrameData><ball><pos><x>inf</x></pos></ball></FrameData></frames>"),
         "not finite"},
        {"a yes for a bool", handMade("<haveKeepr>yes</haveKeepr>"), "not true or false"},
        {"an unknown camera", handMade("<camType>TOP</camType>"), "unknown name"},
        {"more frames than a recording makes",
         handMade("<frames>" + repeat(frame, ReplayData::kMaxFrames + 1) + "</frames>"),
         "more than 901"},
        {"more events than a replay keeps",
         handMade("<events>" + repeat("<ReplayEventData />", 101) + "</events>"), "more than 100"},
        {"more figures than a level places",
         handMade("<frames><FrameData>" + kBall + "<friends>" + repeat(kPose, 33) +
                  "</friends></FrameData></frames>"),
         "more than 32"},
        {"a frame without a ball", handMade("<frames>" + frame + "<FrameData /></frames>"),
         "frame 1 has no ball"},
        {"a keeper who comes and goes",
         handMade("<frames>" + frame + "<FrameData>" + kBall + "<keeper /></FrameData></frames>"),
         "keeper comes and goes"},
        {"a defender too many in one frame",
         handMade("<frames><FrameData>" + kBall + "<enemeys>" + kPose +
                  "</enemeys></FrameData><FrameData>" + kBall + "<enemeys>" + kPose + kPose +
                  "</enemeys></FrameData></frames>"),
         "frame 1 has 0 teammates and 2 defenders"},
    };
    // Errors count frames from 0. In the last case frame 0 has one defender and the next has two,
    // so the message names frame 1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so an error from an earlier one cannot satisfy this one.
        LogCapture log;
        EXPECT_FALSE(CookieForReplay::DeserializeObject(c.xml));
        EXPECT_TRUE(log.hasError(c.logged)) << (log.errors.empty() ? "" : log.errors[0]);
    }
}

TEST(ReplayFile, DamagedFilesAndNamesOutsideTheFolderGiveNoReplay) {
    ReplayFolder f;
    // Used twice: cut in half it is damaged, and whole it lies outside the folder, where its name
    // is the one thing left to refuse.
    const std::string good =
        GZip::Compress(CookieForReplay::SerializeObject({"g", sampleReplay(30)}));
    f.put("cut.rp0", good.substr(0, good.size() / 2));
    f.put("garbage.rp0", "this was never a replay");
    // Proper gzip around something that is not XML, so it gets through the unpacking and fails in
    // the parser.
    f.put("notxml.rp0", GZip::Compress("{\"frames\": []}"));
    // Unpacks to far more than any replay: refused before it is all in memory.
    f.put("bomb.rp0", GZip::Compress(std::string(CookieForReplay::kMaxContentBytes + 1, ' ')));
    // The stored file has a limit of its own, apart from what it unpacks to; this one is a byte
    // over.
    f.put("huge.rp0", std::string(CookieForReplay::kMaxFileBytes + 1, 'x'));
    std::filesystem::create_directories(f.dataDir);
    std::ofstream(f.dataDir / "outside.rp0", std::ios::binary) << good;
    const struct {
        const char* name;
        const char* logged;
    } cases[] = {
        {"cut.rp0", "gzip"},
        {"garbage.rp0", "gzip"},
        {"notxml.rp0", "not well-formed"},
        {"bomb.rp0", "beyond"},
        {"huge.rp0", "more than a replay can"},
        {"missing.rp0", "no file"},
        {"../outside.rp0", "not a file name"},
        {"sub/../../outside.rp0", "not a file name"},
        {"..", "not a file name"},
        {"", "not a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        // Filled beforehand, so finding it empty afterwards shows that a failed load clears it.
        std::optional<std::string> raw = "left from before";
        EXPECT_FALSE(CookieForReplay::loadReplay(c.name, raw));
        EXPECT_FALSE(raw);
        EXPECT_TRUE(log.hasError(c.logged)) << (log.errors.empty() ? "" : log.errors[0]);

        // The same name goes through the worker, which has to call back on failure too, or its
        // caller would wait for ever. Both results start filled, so being empty later shows the
        // callback set them.
        bool called = false;
        std::shared_ptr<ReplayData> loaded = sampleReplay(1);
        std::optional<std::string> loadedRaw = "x";
        ReplayLoader::create(c.name, [&](auto d, auto r) {
            called = true;
            loaded = d;
            loadedRaw = r;
        });
        for (int i = 0; i < 5; ++i) f.engine.step();
        EXPECT_TRUE(called);
        EXPECT_FALSE(loaded);
        EXPECT_FALSE(loadedRaw);
    }
    // Deleting checks the name as loading does: the file outside the folder has to be there
    // afterwards.
    LogCapture log;
    CookieForReplay::deleteReplay("../outside.rp0");
    EXPECT_TRUE(std::filesystem::exists(f.dataDir / "outside.rp0"));
    EXPECT_TRUE(log.hasError("not a file name"));
}

TEST(ReplayFile, TheListHoldsTheSlotsReplaysAndSkipsStrayFiles) {
    ReplayFolder f;
    // The files are empty, which shows that the listing goes by their names and does not need
    // their content.
    f.put("R_1_100_57_12_34_2.rp0", "");
    f.put("R_2_200_10_12_34_2.rp0", "");
    f.put("R_1_300_11_12_34_1.rp0", "");
    f.put("notes.txt", "");
    f.put("R_1_300_11.rp0", "");
    f.put("replay.rp0.part", "");
    // A directory whose name would fit slot 2 must not be listed as a replay.
    std::filesystem::create_directories(f.folder() / "R_1_1_1_1_1_2.rp0");
    LogCapture log;
    auto list = CookieForReplay::getReplayList(2);
    // Sorted by seconds here, so the checks below do not depend on the order in which the folder
    // is read.
    std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.sec < b.sec; });
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "R_1_100_57_12_34_2.rp0");
    EXPECT_TRUE(list[0].avialiable());
    EXPECT_FALSE(list[1].avialiable()) << "another version is listed but cannot be played";
    // The name at fault is R_1_300_11.rp0, which has too few fields. The text file and the .part
    // file are passed over without a warning.
    EXPECT_EQ(log.warnings.size(), 1u) << "the one .rp0 name that is not a replay's";
    EXPECT_TRUE(log.errors.empty());

    EXPECT_FALSE(CookieForReplay::isFull(2)) << "a new career keeps five";
    // Seconds 400, 401 and 402 give three new names, which bring slot 2 from two files to five.
    // The one with another version counts towards the limit.
    for (int i = 0; i < 3; ++i) f.put("R_1_" + std::to_string(400 + i) + "_1_1_1_2.rp0", "");
    EXPECT_TRUE(CookieForReplay::isFull(2));

    CookieForReplay::deleteSlot(2);
    EXPECT_TRUE(CookieForReplay::getReplayList(2).empty());
    EXPECT_TRUE(f.has("R_1_300_11_12_34_1.rp0")) << "another slot's replay stays";
}

TEST(ReplayFile, UploadedAndLikedMarksLiveInTheSettingsStore) {
    ReplayFolder f;
    EXPECT_FALSE(CookieForReplay::isReplayLiked("gallery/1"));
    EXPECT_FALSE(f.engine.settings().hasKey(CookieForReplay::CLOUD_REPLAY_USER_DATA))
        << "asking whether a replay is liked stores nothing";
    f.put("R_1_1_1_1_1_0.rp0", "");
    CookieForReplay::addUploadReplay("R_1_1_1_1_1_0.rp0");
    CookieForReplay::addLikedReplay("gallery/1");
    CookieForReplay::reset();  // a new run reads the store again
    EXPECT_TRUE(CookieForReplay::isReplayUploaded("R_1_1_1_1_1_0.rp0"));
    EXPECT_TRUE(CookieForReplay::isReplayLiked("gallery/1"));
    // Deleting a replay takes its uploaded mark away along with the file.
    CookieForReplay::deleteReplay("R_1_1_1_1_1_0.rp0");
    EXPECT_FALSE(f.has("R_1_1_1_1_1_0.rp0"));
    // Drops the marks held in memory, so the next answer shows that the mark has left the store as
    // well.
    CookieForReplay::reset();
    EXPECT_FALSE(CookieForReplay::isReplayUploaded("R_1_1_1_1_1_0.rp0"));

    f.engine.settings().setString(CookieForReplay::CLOUD_REPLAY_USER_DATA, "<broken");
    // Without this the marks already in memory would answer, and the broken text would not be
    // read.
    CookieForReplay::reset();
    LogCapture log;
    EXPECT_FALSE(CookieForReplay::isReplayLiked("gallery/1")) << "an unreadable store is empty";
    EXPECT_FALSE(log.errors.empty());
}

}  // namespace
}  // namespace brv::test
