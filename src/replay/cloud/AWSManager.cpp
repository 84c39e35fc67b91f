/*
 * Uploads, lists, likes and downloads shared replays through a replaceable CloudStore. An upload
 * runs from PostObjectWithServerTime through PostObject to saveToDB: the file is stored first and
 * its record after, so a record is not written for a file that failed to store. Results arrive
 * through callbacks, and without a store those callbacks report failure before the call returns.
 * The store and the page position lastKeyEvaluated are shared by all users of the one instance.
 */
#include "replay/cloud/AWSManager.hpp"

#include <fmt/format.h>

#include <cmath>

#include "base/log/Log.hpp"
#include "data/tables/NumberText.hpp"
#include "economy/clock/ServerClock.hpp"
#include "engine/core/GlobalState.hpp"
#include "replay/ReplayManager.hpp"
#include "replay/cloud/GoodReplaysConfProxy.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

namespace {

AWSManager& service() {
    static AWSManager manager;
    // A static initialiser runs once, so the callback that removes the store is registered a
    // single time however often service is called.
    static const bool registered =
        GlobalState::add("AWSManager", [] { AWSManager::install(nullptr); });
    (void)registered;
    return manager;
}

// The pointer leads into item and is valid only as long as item is; null means the attribute is
// absent.
const std::string* stringOf(const CloudAttributes& item, const std::string& name) {
    auto it = item.find(name);
    return it == item.end() ? nullptr : &it->second.text;
}

}  // namespace

AWSManager& AWSManager::instance() { return service(); }

void AWSManager::install(std::unique_ptr<CloudStore> store) {
    service().setStore(std::move(store));
}

void AWSManager::setStore(std::unique_ptr<CloudStore> store) {
    store_ = std::move(store);
    // The position belongs to the old store's list, so the next getReplays starts from the first
    // page.
    lastKeyEvaluated.clear();
}

double AWSManager::getNowSeconds(double nowSeconds) { return std::floor(nowSeconds); }

void AWSManager::PostObjectWithServerTime(const std::string& deviceID, const std::string& title,
                                          const std::string& owner, const std::string& ownerIcon,
                                          std::string data, Done callBack) {
    const ServerClock* clock = ServerClock::current();
    if (!clock) {
        log::error("gallery upload: no server clock");
        if (callBack) callBack(false);
        return;
    }
    PostObject(deviceID, title, owner, ownerIcon, std::move(data), std::move(callBack),
               clock->nowServerSeconds());
}

void AWSManager::PostObject(const std::string& deviceID, const std::string& title,
                            const std::string& owner, const std::string& ownerIcon,
                            std::string data, Done callBack, double nowSeconds) {
    if (!store_) {
        log::warn("gallery upload: no gallery is configured");
        if (callBack) callBack(false);
        return;
    }
    // A file of exactly the limit still passes.
    if (data.size() > CookieForReplay::kMaxFileBytes) {
        log::error("gallery upload: {} bytes is larger than any replay file", data.size());
        if (callBack) callBack(false);
        return;
    }
    const double time = getNowSeconds(nowSeconds);
    // Time 1000.7 and device "abc" give "1000|abc". The same whole second is stored as the
    // record's time.
    const std::string key = fmt::format("{}|{}", static_cast<long long>(time), deviceID);
    // The file being played now; the player may play another before the answer arrives.
    std::optional<std::string> uploadedFile = ReplayManager::replayName;
    store_->putObject(key, std::move(data),
                      [this, key, title, owner, ownerIcon, time, callBack = std::move(callBack),
                       uploadedFile](bool stored) {
                          if (!stored) {
                              if (callBack) callBack(false);
                              return;
                          }
                          // The key serves as both the record's id and its url, so downloadReplay
                          // can fetch the file by the url of a listed item. Likes start at 0.
                          saveToDB(key, title, owner, ownerIcon, time, key, 0, callBack,
                                   uploadedFile);
                      });
}

void AWSManager::saveToDB(const std::string& id, const std::string& title, const std::string& owner,
                          const std::string& ownerIcon, double time, const std::string& url,
                          int like, Done callBack, const std::optional<std::string>& uploadedFile) {
    // Tested again because the store may have been removed while the upload was under way.
    if (!store_) {
        if (callBack) callBack(false);
        return;
    }
    ReplayItem item{mainKeyValue, id, title, url, owner, ownerIcon, time, like};
    store_->saveItem(item, [callBack = std::move(callBack), uploadedFile](bool stored) {
        // The caller hears the result first; the local file is marked as uploaded only once its
        // record is stored too.
        if (callBack) callBack(stored);
        if (stored && uploadedFile) CookieForReplay::addUploadReplay(*uploadedFile);
    });
}

void AWSManager::getReplays(Items callBack) {
    if (!store_) {
        if (callBack) callBack(std::nullopt);
        return;
    }
    store_->queryNewest(
        mainKeyValue, kPageSize, lastKeyEvaluated,
        [this, callBack = std::move(callBack)](std::optional<CloudStore::Page> page) {
            // A failed or empty page leaves lastKeyEvaluated alone, so the next call asks from the
            // same place.
            if (!page || page->items.empty()) {
                if (callBack) callBack(std::nullopt);
                return;
            }
            std::vector<ReplayItem> items;
            for (const CloudAttributes& attributes : page->items) {
                // Records without their required fields are dropped, so the caller can get fewer
                // items than the page held, even an empty list. That differs from nullopt, which
                // means failure or no items in the page.
                if (std::optional<ReplayItem> item = AttributeValueToReplayItem(attributes)) {
                    items.push_back(std::move(*item));
                }
            }
            // Moved on before the callback runs, so a callback that calls getReplays at once asks
            // for the following page.
            lastKeyEvaluated = std::move(page->lastEvaluatedKey);
            if (callBack) callBack(std::move(items));
        });
}

void AWSManager::like(const std::string& replayName) {
    // No result is reported, and without a store the like is dropped silently.
    if (store_) store_->addLike(mainKeyValue, replayName);
}

void AWSManager::downloadReplay(const std::string& url, Bytes callBack) {
    if (!store_) {
        if (callBack) callBack(std::nullopt);
        return;
    }
    store_->getObject(url, std::move(callBack));
}

void AWSManager::getGoodReplaysFromXML(Items callBack) {
    if (!store_) {
        if (callBack) callBack(std::nullopt);
        return;
    }
    store_->fetchCuratedList([callBack = std::move(callBack)](std::optional<std::string> text) {
        // Without a listener the text is not even parsed.
        if (!callBack) return;
        if (!text) {
            callBack(std::nullopt);
            return;
        }
        callBack(GoodReplaysConfProxy::instance().getReplayByXML(*text));
    });
}

std::optional<ReplayItem> AWSManager::AttributeValueToReplayItem(const CloudAttributes& item) {
    ReplayItem record;
    const std::pair<const char*, std::string*> strings[] = {
        {"id", &record.id},       {"owner", &record.owner}, {"ownerIcon", &record.ownerIcon},
        {"title", &record.title}, {"url", &record.url},     {"mainKey", &record.mainKey}};
    // Copies each attribute that is present; an absent one leaves the field at its default.
    for (const auto& [name, field] : strings) {
        if (const std::string* text = stringOf(item, name)) *field = *text;
    }
    if (const std::string* text = stringOf(item, "time")) {
        // Numbers arrive as text, and an unreadable time or like count becomes 0 instead of
        // costing the whole record.
        record.time = NumberText::parseDouble(*text).value_or(0.0);
    }
    if (const std::string* text = stringOf(item, "like")) {
        record.like = NumberText::parseInt(*text).value_or(0);
    }
    // Likes and downloads need these keys, while a missing title, owner or icon is tolerated.
    if (record.id.empty() || record.url.empty() || record.mainKey.empty()) return std::nullopt;
    return record;
}

}  // namespace brv
