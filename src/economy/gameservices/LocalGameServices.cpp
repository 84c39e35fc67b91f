/*
 * Keeps percentages by achievement id and best scores by board in two maps, filled from the file
 * at creation. submitScore() and reportProgress() update a map first and then save both, and the
 * result of the save becomes the answer. Answers are posted to the engine rather than given
 * directly. The screen hooks are shared by all instances.
 */
#include "economy/gameservices/LocalGameServices.hpp"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GlobalState.hpp"
#include "engine/services/JsonWholeNumber.hpp"

namespace brv {
namespace {

using nlohmann::json;

LocalGameServices::Screens g_screens;
// The registered reset empties the hooks; after it has run, the screens must be installed again
// before they can open.
const bool kRegistered =
    GlobalState::add("LocalGameServices", [] { g_screens = LocalGameServices::Screens{}; });

// Answers come a frame later, as a platform's would, never from inside the asking call.
void answerLater(GameServices::Done done, bool success) {
    if (!done) return;
    Engine::current().post([done = std::move(done), success] { done(success); });
}

}  // namespace

void LocalGameServices::installScreens(Screens screens) { g_screens = std::move(screens); }

LocalGameServices::LocalGameServices(std::filesystem::path file, std::vector<std::string> knownIds)
    : file_(std::move(file)), knownIds_(std::move(knownIds)) {
    load();
}

void LocalGameServices::load() {
    std::optional<std::string> text = readFile(file_);
    if (!text) return;  // nothing kept yet
    // After damage both maps are empty, and the next save writes to this same path, so the damaged
    // file is moved out of the way first.
    if (!readText(*text)) setAsideDamaged(file_);
}

bool LocalGameServices::readText(std::string_view text) {
    percent_.clear();
    best_.clear();
    try {
        json doc = json::parse(text);
        // at() throws when a table is missing, and the test catches one of the wrong kind; both
        // end in the handler below.
        if (!doc.at("achievements").is_object() || !doc.at("scores").is_object())
            throw std::runtime_error("not a table of achievements and scores");
        for (auto& [id, v] : doc.at("achievements").items()) {
            // Text in place of a number throws and rejects the whole file, while 150 is merely
            // kept as 100.
            double p = v.get<double>();
            if (std::isfinite(p)) percent_[id] = std::clamp(p, 0.0, 100.0);
        }
        for (auto& [board, v] : doc.at("scores").items()) best_[board] = jsonWholeNumber(v);
        return true;
    } catch (const std::exception& e) {
        log::error("achievements and scores file {} is damaged ({}); starting afresh",
                   file_.string(), e.what());
        // Entries read before the failure go too, so a file is taken whole or not at all.
        percent_.clear();
        best_.clear();
        return false;
    }
}

bool LocalGameServices::save() const {
    // Both tables start as empty objects, not null, so a file without any scores still passes the
    // checks in readText().
    json doc = {{"achievements", json::object()}, {"scores", json::object()}};
    for (const auto& [id, p] : percent_) doc["achievements"][id] = p;
    for (const auto& [board, score] : best_) doc["scores"][board] = score;
    return writeFileAtomic(file_, doc.dump(2));
}

void LocalGameServices::signIn(Done done) {
    signedIn_ = true;
    answerLater(std::move(done), true);
}

void LocalGameServices::submitScore(const std::string& board, int64_t score, Done done) {
    auto it = best_.find(board);
    bool better = it == best_.end() || score > it->second;
    if (better) best_[board] = score;
    // With a best of 50, posting 40 or 50 skips the save and answers true; 60 is saved and answers
    // with its outcome. The save happens even when done is empty.
    answerLater(std::move(done), !better || save());
}

void LocalGameServices::reportProgress(const std::string& id, double percent, Done done) {
    // NaN has no order, so the clamp and the maximum below could not place it.
    if (!std::isfinite(percent)) {
        answerLater(std::move(done), false);
        return;
    }
    // Progress never goes back, as on the platforms.
    double now = std::max(this->percent(id), std::clamp(percent, 0.0, 100.0));
    // With 40 kept, a report of 25 leaves 40 and writes nothing. The second test is for a first
    // report of 0, which changes no value but adds the id.
    bool changed = now != this->percent(id) || !percent_.contains(id);
    percent_[id] = now;
    answerLater(std::move(done), !changed || save());
}

std::vector<GameServices::Achievement> LocalGameServices::achievements() const {
    std::vector<Achievement> list;
    list.reserve(knownIds_.size());
    for (const std::string& id : knownIds_) list.push_back({id, percent(id)});
    return list;
}

void LocalGameServices::loadAchievements(Achievements done) {
    if (!done) return;
    // The list is taken now, so a report made before the callback runs is not in it.
    Engine::current().post([done = std::move(done), list = achievements()] { done(list); });
}

void LocalGameServices::showLeaderboard(const std::string& board) {
    if (!g_screens.leaderboard) {
        log::warn("no screen to show the leaderboard {}", board);
        return;
    }
    g_screens.leaderboard(board, best(board));
}

void LocalGameServices::showAchievements() {
    if (!g_screens.achievements) {
        log::warn("no screen to show the achievements");
        return;
    }
    g_screens.achievements(achievements());
}

double LocalGameServices::percent(const std::string& id) const {
    auto it = percent_.find(id);
    return it == percent_.end() ? 0.0 : it->second;
}

std::optional<int64_t> LocalGameServices::best(const std::string& board) const {
    auto it = best_.find(board);
    if (it == best_.end()) return std::nullopt;
    return it->second;
}

}  // namespace brv
