/*
 * Keeps the gallery in files of one folder, with records in the table's JSON form that TableItems
 * writes and reads. Keys and ids become paths through objectFile and recordFile, which refuse
 * those that are not plain names. The file work is done inside the call and only the answer waits
 * in later_, so a following call already sees what an earlier one wrote. Queries and the made
 * curated list read the records folder anew each time; nothing is cached.
 */
#include "replay/cloud/LocalFolderCloudStore.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/file/AtomicFile.hpp"
#include "base/log/Log.hpp"
#include "data/tables/NumberText.hpp"
#include "replay/cloud/TableItems.hpp"
#include "replay/file/CookieForReplay.hpp"

namespace brv {

namespace fs = std::filesystem;

namespace {

constexpr const char* kObjects = "objects";
constexpr const char* kRecords = "records";
constexpr const char* kRecordEnding = ".json";

// At most 200 bytes pass, so a record's file name has at most 205 with its ending.
bool isPlainName(const std::string& key) {
    if (key.empty() || key == "." || key == ".." ||
        key.size() > LocalFolderCloudStore::kMaxKeyLength)
        return false;
    // The length 3 keeps the NUL in the set. Built from the bare literal, the set would end after
    // the backslash and a key with a NUL inside would pass.
    return key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// A missing attribute reads as empty text. The static string lets that case return a reference
// too; otherwise the reference points into the record and lasts only as long as it does.
const std::string& textOf(const CloudAttributes& record, const std::string& name) {
    static const std::string none;
    auto it = record.find(name);
    return it == record.end() ? none : it->second.text;
}

// Character data the curated list's reader keeps as written.
std::string asCharacterData(const std::string& text) {
    // A "]]>" in the text would close the section early, so "a]]>b" becomes "a]] >b". The
    // replacement holds no "]]>" itself, so searching on from the same place comes to an end.
    std::string safe = text;
    for (size_t at = safe.find("]]>"); at != std::string::npos; at = safe.find("]]>", at))
        safe.replace(at, 3, "]] >");
    return "<![CDATA[" + safe + "]]>";
}

}  // namespace

LocalFolderCloudStore::LocalFolderCloudStore(fs::path folder) : folder_(std::move(folder)) {}

std::optional<fs::path> LocalFolderCloudStore::objectFile(const std::string& key) const {
    if (isPlainName(key)) return folder_ / kObjects / key;
    log::error("gallery folder: \"{}\" is not a plain replay name", key);
    return std::nullopt;
}

// The ending is added to the whole id: "a.b" is kept in records/a.b.json.
std::optional<fs::path> LocalFolderCloudStore::recordFile(const std::string& id) const {
    if (isPlainName(id)) return folder_ / kRecords / (id + kRecordEnding);
    log::error("gallery folder: \"{}\" is not a plain record name", id);
    return std::nullopt;
}

std::optional<CloudAttributes> LocalFolderCloudStore::readRecord(const fs::path& file) const {
    std::optional<std::string> text = readFile(file);
    if (!text) return std::nullopt;
    // The last argument turns exceptions off, so bad text gives a discarded value. fromJson makes
    // an empty record of that, as of anything that is not an object.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    CloudAttributes record = TableItems::fromJson(doc);
    if (doc.is_discarded() || textOf(record, "id").empty() || textOf(record, "mainKey").empty()) {
        log::error("gallery folder: record file {} is damaged; skipped", file.string());
        return std::nullopt;
    }
    return record;
}

std::vector<CloudAttributes> LocalFolderCloudStore::records() const {
    std::vector<CloudAttributes> out;
    std::error_code ec;
    // If the folder does not exist yet, the iterator made with ec is already at its end and the
    // result is an empty list.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_ / kRecords, ec)) {
        if (entry.path().extension() != kRecordEnding) continue;
        std::optional<CloudAttributes> record = readRecord(entry.path());
        if (record) out.push_back(std::move(*record));
    }
    // Ids compare as text, so "9" comes ahead of "10". queryNewest finds its pages by this order
    // and breaks if it changes.
    std::sort(out.begin(), out.end(), [](const CloudAttributes& a, const CloudAttributes& b) {
        return textOf(a, "id") > textOf(b, "id");
    });
    return out;
}

// A refused key and a failed write reach the caller alike, as false.
void LocalFolderCloudStore::putObject(const std::string& key, std::string bytes, Stored done) {
    std::optional<fs::path> file = objectFile(key);
    const bool stored = file && writeFileAtomic(*file, bytes);
    later_.post([stored, done = std::move(done)] {
        if (done) done(stored);
    });
}

void LocalFolderCloudStore::getObject(const std::string& key, Bytes done) {
    std::optional<std::string> bytes;
    if (std::optional<fs::path> file = objectFile(key)) {
        std::error_code ec;
        // The size is asked before the file is read, so an oversized one never comes into memory;
        // a missing file shows up here as ec.
        const auto size = fs::file_size(*file, ec);
        if (ec)
            log::error("gallery folder: no replay {}", key);
        else if (size > CookieForReplay::kMaxFileBytes)
            log::error("gallery folder: replay {} is too large ({} bytes)", key, size);
        else
            bytes = readFile(*file);
    }
    // The lambda is mutable because a const capture could not be moved from.
    later_.post([bytes = std::move(bytes), done = std::move(done)]() mutable {
        if (done) done(std::move(bytes));
    });
}

void LocalFolderCloudStore::queryNewest(const std::string& mainKey, int limit,
                                        const CloudAttributes& startAfter, Paged done) {
    std::vector<CloudAttributes> all = records();
    std::erase_if(all, [&](const auto& r) { return textOf(r, "mainKey") != mainKey; });
    const std::string& after = textOf(startAfter, "id");
    // The page starts at the first id below the given one, not at a match plus one, so paging goes
    // on even if that record has since gone: with c, b, a and a start after b, it begins at a.
    auto first =
        after.empty() ? all.begin() : std::find_if(all.begin(), all.end(), [&](const auto& r) {
            return textOf(r, "id") < after;
        });
    Page page;
    // A negative limit counts as 0. With three records and a limit of 2, the first page has two
    // and a key to go on from; the next has one and no key, which ends the paging.
    const auto count = std::min<std::ptrdiff_t>(std::max(limit, 0), all.end() - first);
    page.items.assign(first, first + count);
    // As the cloud table does: a full page names its last record, even when none follows.
    if (count == limit && count > 0) {
        // at() finds both attributes, since readRecord drops records without an id or mainKey.
        const CloudAttributes& last = page.items.back();
        page.lastEvaluatedKey = {{"mainKey", last.at("mainKey")}, {"id", last.at("id")}};
    }
    later_.post([page = std::move(page), done = std::move(done)]() mutable {
        if (done) done(std::move(page));
    });
}

// The id names the file, so saving again under the same id replaces the record, its likes
// included.
void LocalFolderCloudStore::saveItem(const ReplayItem& item, Stored done) {
    std::optional<fs::path> file = recordFile(item.id);
    const bool stored =
        file && writeFileAtomic(*file, TableItems::toJson(TableItems::ofRecord(item)).dump());
    later_.post([stored, done = std::move(done)] {
        if (done) done(stored);
    });
}

// Reads the record, raises one attribute and writes it all back, so its other texts and numbers
// stay. There is no answer to the caller; a record that is absent or has another mainKey is only
// logged.
void LocalFolderCloudStore::addLike(const std::string& mainKey, const std::string& id) {
    std::optional<fs::path> file = recordFile(id);
    if (!file) return;
    std::error_code ec;
    std::optional<CloudAttributes> record =
        fs::exists(*file, ec) ? readRecord(*file) : std::nullopt;
    if (!record || textOf(*record, "mainKey") != mainKey) {
        log::info("gallery folder: no record {} to like", id);
        return;
    }
    // A missing or unreadable count starts from 0, so the first like stores "1".
    const int likes = NumberText::parseInt(textOf(*record, "like")).value_or(0) + 1;
    (*record)["like"] = {CloudAttribute::Kind::Number, std::to_string(likes)};
    writeFileAtomic(*file, TableItems::toJson(*record).dump());
}

void LocalFolderCloudStore::fetchCuratedList(Text done) {
    std::optional<std::string> text;
    const fs::path curated = folder_ / kCuratedFile;
    std::error_code ec;
    // The records stand in only for a list that is not there. One that exists but cannot be read
    // gives none.
    text = fs::exists(curated, ec) ? readFile(curated) : curatedListOfRecords();
    if (!text) log::error("gallery folder: {} cannot be read", curated.string());
    later_.post([text = std::move(text), done = std::move(done)]() mutable {
        if (done) done(std::move(text));
    });
}

// Takes the records of every mainKey in id order; sorting by score is left to
// GoodReplaysConfProxy. Like and time fall back to 0 because that reader gives up the whole list
// when one replay lacks either.
std::string LocalFolderCloudStore::curatedListOfRecords() const {
    std::string xml = "<Replays>";
    for (const CloudAttributes& record : records()) {
        xml += "<replay>";
        for (const char* name : {"mainKey", "id", "owner", "ownerIcon", "title", "url"})
            xml += fmt::format("<{0}>{1}</{0}>", name, asCharacterData(textOf(record, name)));
        xml += fmt::format("<like>{}</like><time>{}</time></replay>",
                           NumberText::parseInt(textOf(record, "like")).value_or(0),
                           NumberText::parseDouble(textOf(record, "time")).value_or(0.0));
    }
    return xml + "</Replays>";
}

}  // namespace brv
