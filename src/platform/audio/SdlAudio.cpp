/*
 * Loads WAV clips and creates voices on one shared audio device. A clip's length is computed from
 * the file's bytes before the mixer is involved, which is why clips keep their lengths when there
 * is no device. With a device, the bytes are also decoded into a chunk that the clip's data owns.
 */
#include "platform/audio/SdlAudio.hpp"

#include <SDL.h>

#include <QFile>
#include <cstdlib>

#include "base/log/Log.hpp"
#include "engine/audio/NullAudio.hpp"
#include "engine/services/Resources.hpp"
#include "platform/audio/SdlDevice.hpp"
#include "platform/audio/SdlVoice.hpp"

namespace brv {

SdlAudioBackend::SdlAudioBackend() {
    std::string why;
    device_ = SdlDevice::open(why);
    if (!device_) log::error("sound: no audio device ({}); the game goes on silently", why);
}

SdlAudioBackend::~SdlAudioBackend() = default;

std::optional<std::string> SdlAudioBackend::readClipFile(const std::string& path) {
    const std::string file = path + ".wav";
    std::vector<QString> places = {QString::fromStdString(":/" + file)};
    if (const char* assets = std::getenv("BRV_ASSETS"))
        places.push_back(QString::fromStdString(std::string(assets) + "/" + file));
    // The first place that opens wins, so a compiled-in clip hides one of the same name in the
    // folder.
    for (const QString& place : places) {
        QFile f(place);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
        }
    }
    return Resources::current().read(path, {".wav"});
}

std::shared_ptr<AudioClip> SdlAudioBackend::loadClip(const std::string& path) {
    // A path containing ".." is not looked up at all and is reported as missing.
    const auto bytes = path.find("..") == std::string::npos ? readClipFile(path) : std::nullopt;
    if (!bytes) {
        log::error("sound {} is missing", path);
        return nullptr;
    }
    const float length = wavLengthSeconds(*bytes);
    if (length <= 0.0f) {
        log::error("sound {} is no readable WAV file", path);
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    // "sounds/kickBallSound" gives "kickBallSound". Without a slash, npos + 1 wraps to 0 and the
    // whole path is the name.
    clip->name = path.substr(path.find_last_of('/') + 1);
    clip->length = length;
    // A silent clip carries its name and length but no decoded data.
    if (!device_) return clip;

    // SDL reads these bytes in place without copying them, so they must outlive the decoding. The
    // 1 in the next call makes the mixer close the reader, on failure too.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) {
        log::error("sound {} could not be decoded: {}", path, Mix_GetError());
        return nullptr;
    }
    clip->data = std::make_shared<SdlClipData>(device_, chunk);
    return clip;
}

std::unique_ptr<AudioVoice> SdlAudioBackend::createVoice() {
    return std::make_unique<SdlVoice>(device_);
}

}  // namespace brv
