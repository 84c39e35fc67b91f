#pragma once
// The one picture file that sharing works with ("sharedImg.png" in the data folder, replaced by
// each new share), and handing it on: the share sheet where the device has one, otherwise the
// pictures folder, whose place the player is shown. A failure says so; nothing claims success
// without a written file.

#include <filesystem>
#include <string>

#include "base/image/RgbImage.hpp"

namespace brv {

class SharedImage {
public:
    static constexpr const char* kFileName = "sharedImg.png";
    static constexpr const char* kMimeType = "image/*";

    static std::filesystem::path file();
    // Writes the picture over the file; false (logged) for no picture or a failed write.
    static bool write(const RgbImage* image);
    // Hands the written file on with the message and the dialog title, and tells the player
    // where a desktop kept it, or that it failed. True when it was handed on.
    static bool share(const std::string& message, const std::string& title);
    // The toast of a share or save that did not happen.
    static void sayFailed();
};

}  // namespace brv
