// Reading of ReplayXml through pugixml. A value that does not read, or a list longer than a
// recording makes, stops the reading at once with the reason.
#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "base/log/Log.hpp"
#include "replay/file/ReplayEnumNames.hpp"
#include "replay/file/ReplayXml.hpp"

namespace brv {

namespace {

// Carries the reason from any depth of the helpers straight up to read, which logs it and gives
// nothing. The helpers therefore need no error results of their own.
struct BadReplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string_view nameOf(const pugi::xml_node& node) { return node.name(); }

// The element's text must be one number and nothing else: an empty element, a leading space, a
// plus sign or a value out of T's range all end the reading.
template <class T>
T number(const pugi::xml_node& node) {
    const std::string_view text = node.child_value();
    T out{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size())
        throw BadReplay(fmt::format("<{}> holds \"{}\", not a number", node.name(), text));
    // from_chars accepts "inf" and "nan" as floats, so they have to be refused separately.
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(out)) throw BadReplay(fmt::format("<{}> is not finite", node.name()));
    return out;
}

// Only these two lower-case words pass; "True" or "1" ends the reading.
bool boolean(const pugi::xml_node& node) {
    const std::string_view text = node.child_value();
    if (text == "true") return true;
    if (text == "false") return false;
    throw BadReplay(fmt::format("<{}> holds \"{}\", not true or false", node.name(), text));
}

template <class E, size_t N>
E enumeration(const pugi::xml_node& node, const std::array<std::string_view, N>& names) {
    // A name without a value in the table ends the reading instead of falling back to a default.
    if (auto v = replay_names::valueOf<E>(node.child_value(), names)) return *v;
    throw BadReplay(
        fmt::format("<{}> holds the unknown name \"{}\"", node.name(), node.child_value()));
}

// An axis without an element stays 0, and of two elements for the same axis the later one wins.
glm::vec3 vec(const pugi::xml_node& node) {
    glm::vec3 v{0.0f};
    for (pugi::xml_node c : node.children()) {
        const std::string_view n = nameOf(c);
        if (n == "x") v.x = number<float>(c);
        if (n == "y") v.y = number<float>(c);
        if (n == "z") v.z = number<float>(c);
    }
    return v;
}

glm::quat quaternion(const pugi::xml_node& node) {
    // Starts all zero, like the rotation of a pose that was not recorded, so missing components
    // stay 0.
    glm::quat q{0.0f, 0.0f, 0.0f, 0.0f};
    for (pugi::xml_node c : node.children()) {
        const std::string_view n = nameOf(c);
        if (n == "x") q.x = number<float>(c);
        if (n == "y") q.y = number<float>(c);
        if (n == "z") q.z = number<float>(c);
        if (n == "w") q.w = number<float>(c);
    }
    return q;
}

ReplayObjectVO pose(const pugi::xml_node& node) {
    ReplayObjectVO p;
    for (pugi::xml_node c : node.children()) {
        const std::string_view n = nameOf(c);
        if (n == "rotation") p.rotation = quaternion(c);
        if (n == "pos") p.pos = vec(c);
        if (n == "aniDex") p.aniDex = number<int>(c);
        if (n == "aniFrame") p.aniFrame = number<int>(c);
        if (n == "scaleX") p.scaleX = number<float>(c);
    }
    return p;
}

// The items of a list element, each read by `item`, refusing more than `most`.
template <class T, class Item>
std::vector<T> list(const pugi::xml_node& node, std::string_view itemName, size_t most, Item item) {
    std::vector<T> out;
    // The name is passed on as a C string, so itemName must end in a null, as the literals used
    // here do. Children with other names are skipped and do not count toward the limit.
    for (pugi::xml_node c : node.children(itemName.data())) {
        // Tested before the item is read, so exactly `most` items pass. With kMaxFigures at 32, a
        // 33rd pose stops the reading before it is parsed.
        if (out.size() == most)
            throw BadReplay(fmt::format("<{}> holds more than {} items", node.name(), most));
        out.push_back(item(c));
    }
    return out;
}

std::vector<ReplayObjectVO> poses(const pugi::xml_node& node) {
    return list<ReplayObjectVO>(node, "ReplayObjectVO", ReplayXml::kMaxFigures, pose);
}

// A frame without a ball gets through here; checkPlayable refuses it once the whole replay has
// been read, when it can name the frame's index.
FrameData frame(const pugi::xml_node& node) {
    FrameData f;
    for (pugi::xml_node c : node.children()) {
        const std::string_view n = nameOf(c);
        if (n == "ball") f.ball = pose(c);
        if (n == "keeper") f.keeper = pose(c);
        if (n == "friends") f.friends = poses(c);
        // This spelling is the element name the writer puts in the file. Under another name the
        // element would be skipped as unknown and the frame would have no defenders.
        if (n == "enemeys") f.enemeys = poses(c);
        if (n == "interval") f.interval = number<int>(c);
    }
    return f;
}

ReplayEventData event(const pugi::xml_node& node) {
    ReplayEventData e;
    for (pugi::xml_node c : node.children()) {
        const std::string_view n = nameOf(c);
        if (n == "frame") e.frame = number<int>(c);
        // With no element the sound stays absent, while an empty element gives a sound with an
        // empty name.
        if (n == "sound") e.sound = c.child_value();
        if (n == "soundVol") e.soundVol = number<float>(c);
        if (n == "type") e.type = number<int>(c);
    }
    return e;
}

// Called once for each child of <data>. The names all differ, so at most one test matches; an
// unknown name matches none and is ignored, and a repeated element replaces what the earlier one
// set.
void field(ReplayData& d, const pugi::xml_node& c) {
    namespace names = replay_names;
    const std::string_view n = nameOf(c);
    if (n == "haveKeepr") d.haveKeepr = boolean(c);
    if (n == "team1") d.team1 = number<int>(c);
    if (n == "team2") d.team2 = number<int>(c);
    if (n == "kit1") d.kit1 = number<int>(c);
    if (n == "kit2") d.kit2 = number<int>(c);
    if (n == "slot") d.slot = number<int>(c);
    if (n == "camType") d.camType = enumeration<CamType>(c, names::kCamType);
    if (n == "forwardCamType")
        d.forwardCamType = enumeration<ForwardCamType>(c, names::kForwardCamType);
    if (n == "mode") d.mode = enumeration<GameMode>(c, names::kGameMode);
    if (n == "frames") d.frames = list<FrameData>(c, "FrameData", ReplayData::kMaxFrames, frame);
    if (n == "windVel") d.windVel = vec(c);
    if (n == "goalMan") d.goalMan = number<int>(c);
    if (n == "time") d.time = number<int>(c);
    if (n == "groundID") d.groundID = number<int>(c);
    if (n == "events")
        d.events = list<ReplayEventData>(c, "ReplayEventData", ReplayData::kMaxEvents, event);
    if (n == "bullEyePos") d.bullEyePos = vec(c);
    // `saved` is not read: a replay read from a file has not been saved in this run.
}

std::shared_ptr<ReplayData> data(const pugi::xml_node& node) {
    auto d = std::make_shared<ReplayData>();
    for (pugi::xml_node c : node.children()) field(*d, c);
    return d;
}

}  // namespace

// Every frame is compared with frame 0, not with its neighbour, which is enough to show that they
// all agree. If frame 0 has 5 teammates and 3 defenders and frame 7 has 4 and 3, the reason reads
// "frame 7 has 4 teammates and 3 defenders, frame 0 5 and 3".
std::string ReplayXml::checkPlayable(const ReplayData& d) {
    // No frames means nothing to disagree, so such a replay passes; front() below needs at least
    // one.
    if (d.frames.empty()) return "";
    const FrameData& first = d.frames.front();
    for (size_t i = 0; i < d.frames.size(); ++i) {
        const FrameData& f = d.frames[i];
        if (!f.ball) return fmt::format("frame {} has no ball", i);
        if (f.keeper.has_value() != first.keeper.has_value())
            return fmt::format("the keeper comes and goes at frame {}", i);
        if (f.friends.size() != first.friends.size() || f.enemeys.size() != first.enemeys.size())
            return fmt::format("frame {} has {} teammates and {} defenders, frame 0 {} and {}", i,
                               f.friends.size(), f.enemeys.size(), first.friends.size(),
                               first.enemeys.size());
    }
    return "";
}

std::optional<CompleteReplayData> ReplayXml::read(std::string_view bytes) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    // The mark is optional. substr cuts its length to what is there, so input shorter than three
    // bytes simply does not match.
    if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed =
        doc.load_buffer(bytes.data(), bytes.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        // The offset counts from after the byte-order mark when there was one.
        log::error("replay: not well-formed XML at byte {}: {}", parsed.offset,
                   parsed.description());
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("CompleteReplayData");
    if (!root) {
        log::error("replay: the document has no CompleteReplayData");
        return std::nullopt;
    }
    try {
        CompleteReplayData record;
        // A missing <name> gives an empty name and is not an error.
        record.name = root.child_value("name");
        if (pugi::xml_node d = root.child("data")) record.data = data(d);
        // Only an absent element fails here; an empty <data> gives a replay of defaults with no
        // frames.
        if (!record.data) throw BadReplay("no <data>");
        if (std::string why = checkPlayable(*record.data); !why.empty()) throw BadReplay(why);
        return record;
    } catch (const BadReplay& bad) {
        // The name is taken from the document again because the record is out of scope in the
        // handler.
        log::error("replay {}: {}", root.child_value("name"), bad.what());
        return std::nullopt;
    }
}

}  // namespace brv
