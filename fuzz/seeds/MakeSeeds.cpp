// Writes the seed inputs that no shipped file provides (career files, replay files, a career
// history) into the corpus folders given as the first argument, in the form each harness's
// first byte expects. Rerun it when one of those formats changes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/save/CareerFile.hpp"
#include "data/save/HistoryXml.hpp"
#include "replay/file/CookieForReplay.hpp"
#include "replay/file/ReplayXml.hpp"

namespace fs = std::filesystem;
using namespace brv;

namespace {

// The bytes after the harness's first byte, when it reads one.
void put(const fs::path& file, std::string_view first, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(first.data(), static_cast<std::streamsize>(first.size()));
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

LeagueStatusVO career() {
    LeagueStatusVO vo;
    vo.myPlayerName = "Ana";
    vo.myTeam = 101;
    vo.myLeagueIndex = "10000_1";
    vo.season = 2;
    vo.round = 5;
    vo.coin = 40;
    return vo;
}

CompleteReplayData replay(int frames) {
    auto data = std::make_shared<ReplayData>();
    for (int i = 0; i < frames; ++i) {
        FrameData f;
        ReplayObjectVO pose;
        pose.pos = {0.5f * i, 0.11f, 20.0f - i};
        pose.rotation = {1.0f, 0.0f, 0.0f, 0.0f};
        f.ball = pose;
        f.keeper = pose;
        f.friends.push_back(pose);
        f.enemeys.push_back(pose);
        f.interval = 16;
        data->frames.push_back(std::move(f));
    }
    data->haveKeepr = true;
    data->events.push_back(ReplayEventData(ReplayEventData::kSound, 1, "kick", 0.8f));
    return {ReplaySimpleData::nameOf(ReplaySimpleData::REPLAY_VER, 3600, 63, 101, 102, 0), data};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds CORPUS_FOLDER\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    const std::string file = CareerFile::encode(career());
    const std::string empty = CareerFile::encode(LeagueStatusVO{});
    put(corpus / "career_file/whole", std::string_view("\0", 1), file);
    put(corpus / "career_file/body", "\1", std::string_view(file).substr(CareerFile::kHeaderSize));
    put(corpus / "career_file/empty_body", "\1",
        std::string_view(empty).substr(CareerFile::kHeaderSize));
    const std::string xml = ReplayXml::write(replay(3));
    put(corpus / "replay_file/stored", std::string_view("\0", 1), CookieForReplay::pack(xml));
    put(corpus / "replay_file/xml", "\1", xml);
    HistroyVO season;
    season.season = 1;
    put(corpus / "history_xml/two_seasons", "", HistoryXml::write({season, HistroyVO{}}));
    return 0;
}
