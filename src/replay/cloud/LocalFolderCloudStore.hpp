#pragma once
// The gallery on one machine, for a game with no cloud account configured: replay files in
// objects/, one record a file in records/, and the curated list good_replays.xml, all in one
// folder of the data folder. A curated list that nobody has put there is made from the
// records, so the best replays can be watched too.
//
// Files are written atomically; a damaged record file is skipped with a logged error; a key
// that is not a plain file name (a separator, "." or "..") is refused. Answers come on a
// later frame, never inside the call.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "replay/cloud/CloudStore.hpp"
#include "replay/cloud/LaterCalls.hpp"

namespace brv {

class LocalFolderCloudStore final : public CloudStore {
public:
    static constexpr const char* kCuratedFile = "good_replays.xml";
    static constexpr size_t kMaxKeyLength = 200;

    explicit LocalFolderCloudStore(std::filesystem::path folder);

    void putObject(const std::string& key, std::string bytes, Stored done) override;
    void getObject(const std::string& key, Bytes done) override;
    void queryNewest(const std::string& mainKey, int limit, const CloudAttributes& startAfter,
                     Paged done) override;
    void saveItem(const ReplayItem& item, Stored done) override;
    void addLike(const std::string& mainKey, const std::string& id) override;
    void fetchCuratedList(Text done) override;

    const std::filesystem::path& folder() const { return folder_; }

private:
    // The file of an object or a record, or none (logged) for a key that is not a plain name.
    std::optional<std::filesystem::path> objectFile(const std::string& key) const;
    std::optional<std::filesystem::path> recordFile(const std::string& id) const;
    std::optional<CloudAttributes> readRecord(const std::filesystem::path& file) const;
    // Every readable record, highest id first.
    std::vector<CloudAttributes> records() const;
    std::string curatedListOfRecords() const;

    std::filesystem::path folder_;
    LaterCalls later_;
};

}  // namespace brv
