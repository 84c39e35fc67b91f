#pragma once
// Files are written to a temporary name beside the target, flushed and renamed over it, so a
// crash or a full disk leaves either the old content or the new, never half of one.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace brv {

// Writes the bytes; false when the folder cannot be made, the disk is full or the rename fails
// (the reason is logged and the old file stays).
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Moves a damaged file aside to "<name>.damaged", so a fresh one can take its place while the
// old bytes stay for a look; nothing happens when it cannot be moved.
void setAsideDamaged(const std::filesystem::path& file);

// The whole file, or empty when it does not exist or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace brv
