/*
 * Answers for sound without a device: loadClip() reads the file only to name the clip and measure
 * it with wavLengthSeconds(), and NullVoice just tracks a playing flag. The clip's data stays
 * null.
 */
#include "engine/audio/NullAudio.hpp"

#include <cstdint>
#include <cstring>

#include "base/log/Log.hpp"
#include "engine/services/Resources.hpp"

namespace brv {
namespace {

// Little-endian whatever the host order: bytes 44 AC 00 00 give 0xAC44, or 44100. The caller keeps
// at + 4 within the string.
uint32_t le32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}
uint16_t le16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[at]) |
                                 (static_cast<unsigned char>(b[at + 1]) << 8));
}

class NullVoice final : public AudioVoice {
public:
    void setClip(std::shared_ptr<AudioClip> clip) override { clip_ = std::move(clip); }
    void setVolume(float) override {}
    void setPitch(float) override {}
    void setLoop(bool) override {}
    void play(float) override { playing_ = clip_ != nullptr; }
    void stop() override { playing_ = false; }
    void pause() override { playing_ = false; }
    void resume() override { playing_ = clip_ != nullptr; }
    bool playing() const override { return playing_; }

private:
    std::shared_ptr<AudioClip> clip_;
    bool playing_ = false;
};

}  // namespace

// Walks the chunks after the 12-byte header; data size over byte rate is the length, so 88200
// bytes at 44100 bytes per second last 2 seconds.
float wavLengthSeconds(const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return 0;
    uint32_t byteRate = 0;
    size_t at = 12;
    while (at + 8 <= b.size()) {
        std::string id = b.substr(at, 4);
        uint32_t size = le32(b, at + 4);
        size_t body = at + 8;
        if (id == "fmt " && body + 16 <= b.size()) {
            byteRate = le32(b, body + 8);
            (void)le16(b, body + 2);
        } else if (id == "data") {
            if (byteRate == 0) return 0;
            // A cut-off file may declare more data than it holds; just the bytes present count.
            uint64_t avail = std::min<uint64_t>(size, b.size() - body);
            return static_cast<float>(static_cast<double>(avail) / byteRate);
        }
        // Chunks are padded to even sizes: a 5-byte body at 20 puts the next chunk at 26.
        at = body + size + (size & 1);
    }
    return 0;
}

std::shared_ptr<AudioClip> NullAudioBackend::loadClip(const std::string& path) {
    auto bytes = Resources::current().read(path, {".wav", ""});
    if (!bytes) {
        log::error("sound {} is missing", path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    clip->name = path.substr(path.find_last_of('/') + 1);
    clip->length = wavLengthSeconds(*bytes);
    return clip;
}

std::unique_ptr<AudioVoice> NullAudioBackend::createVoice() {
    return std::make_unique<NullVoice>();
}

}  // namespace brv
