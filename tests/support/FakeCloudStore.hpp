#pragma once
// A gallery store in memory for screen tests: records, replay files and a curated list the test
// sets, answered on a later frame as the real stores answer. A test can hold the answers back
// and let them go later, to show what a screen does with an answer that comes late.

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "replay/cloud/AWSManager.hpp"
#include "replay/cloud/CloudStore.hpp"

namespace brv::test {

struct CloudState {
    std::vector<ReplayItem> records;             // the table, in any order
    std::map<std::string, std::string> objects;  // replay files by key
    std::optional<std::string> curated;          // "good_replays.xml", or unavailable
    bool failPuts = false;
    bool holding = false;  // answers wait for release()
    std::deque<std::function<void()>> pending;
    int queries = 0, curatedFetches = 0, downloads = 0, likes = 0;

    // Runs every answer waiting now (not those they start).
    void deliver() {
        std::deque<std::function<void()>> now;
        now.swap(pending);
        for (auto& answer : now) answer();
    }
    void release() {
        holding = false;
        deliver();
    }
};

// Lets the store's answers go at the start of every frame unless the test holds them.
class CloudStorePump : public Component {
public:
    std::shared_ptr<CloudState> state;

protected:
    void update() override {
        if (state && !state->holding) state->deliver();
    }
};

class FakeCloudStore final : public CloudStore {
public:
    explicit FakeCloudStore(std::shared_ptr<CloudState> s) : s_(std::move(s)) {}

    // Installs a store on the state behind AWSManager, with a pump on the engine.
    static std::shared_ptr<CloudState> install(Engine& engine) {
        auto state = std::make_shared<CloudState>();
        AWSManager::install(std::make_unique<FakeCloudStore>(state));
        GameObject* pump = engine.createObject("CloudStorePump");
        pump->dontDestroyOnLoad();
        pump->addComponent<CloudStorePump>()->state = state;
        return state;
    }

    static ReplayItem record(int n, double time = 1.7e9) {
        const std::string key = std::to_string(static_cast<long long>(time) + n) + "|dev";
        return {AWSManager::mainKeyValue,
                key,
                "Title " + std::to_string(n),
                key,
                "Owner " + std::to_string(n),
                "",
                time + n,
                n};
    }

    void putObject(const std::string& key, std::string bytes, Stored done) override {
        later([s = s_, key, bytes = std::move(bytes), done] {
            if (!s->failPuts) s->objects[key] = bytes;
            done(!s->failPuts);
        });
    }
    void getObject(const std::string& key, Bytes done) override {
        ++s_->downloads;
        later([s = s_, key, done] {
            auto it = s->objects.find(key);
            done(it == s->objects.end() ? std::nullopt : std::optional<std::string>(it->second));
        });
    }
    void queryNewest(const std::string&, int limit, const CloudAttributes& startAfter,
                     Paged done) override {
        ++s_->queries;
        const std::string after = startAfter.count("id") ? startAfter.at("id").text : "";
        later([s = s_, limit, after, done] {
            std::vector<ReplayItem> sorted = s->records;
            std::sort(sorted.begin(), sorted.end(),
                      [](const ReplayItem& a, const ReplayItem& b) { return a.id > b.id; });
            Page page;
            for (const ReplayItem& r : sorted) {
                if (!after.empty() && r.id >= after) continue;
                if (static_cast<int>(page.items.size()) == limit) {
                    page.lastEvaluatedKey = {
                        {"mainKey", {CloudAttribute::Kind::String, r.mainKey}},
                        {"id", {CloudAttribute::Kind::String, page.items.back().at("id").text}}};
                    break;
                }
                page.items.push_back(attributes(r));
            }
            done(page);
        });
    }
    void saveItem(const ReplayItem& item, Stored done) override {
        later([s = s_, item, done] {
            s->records.push_back(item);
            done(true);
        });
    }
    void addLike(const std::string&, const std::string& id) override {
        later([s = s_, id] {
            for (ReplayItem& r : s->records)
                if (r.id == id) ++r.like, ++s->likes;
        });
    }
    void fetchCuratedList(Text done) override {
        ++s_->curatedFetches;
        later([s = s_, done] { done(s->curated); });
    }

private:
    static CloudAttributes attributes(const ReplayItem& r) {
        auto str = [](const std::string& t) {
            return CloudAttribute{CloudAttribute::Kind::String, t};
        };
        auto num = [](long long v) {
            return CloudAttribute{CloudAttribute::Kind::Number, std::to_string(v)};
        };
        return {{"mainKey", str(r.mainKey)},
                {"id", str(r.id)},
                {"title", str(r.title)},
                {"url", str(r.url)},
                {"owner", str(r.owner)},
                {"ownerIcon", str(r.ownerIcon)},
                {"time", num(static_cast<long long>(r.time))},
                {"like", num(r.like)}};
    }
    void later(std::function<void()> answer) { s_->pending.push_back(std::move(answer)); }

    std::shared_ptr<CloudState> s_;
};

}  // namespace brv::test
