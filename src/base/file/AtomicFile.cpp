/*
 * Replaces, reads and sets aside whole files, reporting failure through return values or the log
 * and using the non-throwing filesystem calls. A write goes through a temporary sibling that is
 * deleted if writing, flushing or renaming fails.
 */
#include "base/file/AtomicFile.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/log/Log.hpp"

namespace brv {

bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes) {
    std::error_code ec;
    // A failure here is not tested, because opening the temporary file then fails and logs the
    // reason.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path tmp = file;
    // Appends to the full name, so a.json becomes a.json.tmp in the same folder; a rename cannot
    // cross file systems.
    tmp += ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        log::error("cannot write {}: {}", file.string(), std::strerror(errno));
        return false;
    }
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // One call may take fewer bytes than asked: if 10 of 100 are written, p moves on by 10 and
        // left becomes 90.
        ssize_t n = ::write(fd, p, left);
        // Interrupted by a signal before anything was written, so the same bytes are tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            log::error("cannot write {}: {}", file.string(), std::strerror(errno));
            ::close(fd);
            std::filesystem::remove(tmp, ec);
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        log::error("cannot finish {}: {}", file.string(), std::strerror(errno));
        std::filesystem::remove(tmp, ec);
        return false;
    }
    // Comes after the flush, so the real name never points to content that has not been flushed.
    std::filesystem::rename(tmp, file, ec);
    if (ec) {
        log::error("cannot replace {}: {}", file.string(), ec.message());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    // An existing but empty file is not a failure: it gives an empty string, not nullopt.
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return s.str();
}

void setAsideDamaged(const std::filesystem::path& file) {
    std::filesystem::path aside = file;
    aside += ".damaged";
    std::error_code ec;
    // An earlier .damaged file of the same name is replaced, so only the latest one is kept.
    std::filesystem::rename(file, aside, ec);
}

}  // namespace brv
