#pragma once
// Handing a file to the player's other apps: a phone shows its share sheet for the file, with a
// message and a dialog title. A desktop has no such sheet, so its provider (ShareFolder) copies
// the file into a folder of pictures and says where, so the player can pass it on by hand.

#include <filesystem>
#include <memory>
#include <string>

namespace brv {

struct ShareRequest {
    std::filesystem::path file;
    std::string mimeType;  // "image/*"
    std::string message;   // goes with the file
    std::string title;     // of the share dialog
};

struct ShareOutcome {
    bool handed = false;           // the file went to the sheet or into the folder
    std::filesystem::path keptAt;  // where a desktop put it; empty when a sheet took it
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // What the sheet does with the file is not observed; a refusal is logged by the provider.
    virtual ShareOutcome share(const ShareRequest& request) = 0;

    // The installed provider; by default the pictures folder under the engine's data folder.
    static ShareSheet& current();
    static void install(std::unique_ptr<ShareSheet> sheet);
};

// The desktop's share: the file copied into a folder under a name of its own, so that one share
// never replaces another. Without a folder, the data folder's "pictures" is used.
class ShareFolder final : public ShareSheet {
public:
    static constexpr const char* kFolderName = "pictures";

    explicit ShareFolder(std::filesystem::path folder = {}) : folder_(std::move(folder)) {}
    ShareOutcome share(const ShareRequest& request) override;
    std::filesystem::path folder() const;

private:
    std::filesystem::path freeName(const std::filesystem::path& folder,
                                   const std::filesystem::path& file) const;

    std::filesystem::path folder_;
};

}  // namespace brv
