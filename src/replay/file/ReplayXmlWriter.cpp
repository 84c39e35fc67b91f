// Writing of ReplayXml: straight into one text, element by element, since a long attempt has
// some hundred thousand elements and a document tree would only be built to be flattened.
#include <charconv>
#include <string>

#include "replay/file/ReplayEnumNames.hpp"
#include "replay/file/ReplayXml.hpp"

namespace brv {

namespace {

// Appends to one string and keeps no track of nesting: callers must close what they open, in
// reverse order and under the same name.
class XmlOut {
public:
    explicit XmlOut(size_t reserve) { text_.reserve(reserve); }

    void open(std::string_view name) {
        text_ += '<';
        text_ += name;
        text_ += '>';
    }
    void close(std::string_view name) {
        text_ += "</";
        text_ += name;
        text_ += '>';
    }
    void empty(std::string_view name) {
        text_ += '<';
        text_ += name;
        text_ += " />";
    }
    // For finished markup; nothing is escaped.
    void raw(std::string_view text) { text_ += text; }

    void value(std::string_view name, int v) { number(name, v); }
    void value(std::string_view name, float v) { number(name, v); }
    void value(std::string_view name, bool v) { element(name, v ? "true" : "false"); }
    // Pass a string_view, not a literal: a char pointer converts to bool in preference to
    // string_view, so value("name", "x") would write true.
    void value(std::string_view name, std::string_view text) {
        open(name);
        escaped(text);
        close(name);
    }
    // The text goes in unescaped, which suits numbers, true and false, and enumeration names. Free
    // text belongs in value.
    void element(std::string_view name, std::string_view text) {
        open(name);
        text_ += text;
        close(name);
    }

    // Moves the text out, so this is the last call to make on the object.
    std::string take() { return std::move(text_); }

private:
    template <class T>
    void number(std::string_view name, T v) {
        // Long enough for any int and for the shortest form of any float, so to_chars cannot run
        // out of room and its error code is dropped.
        char buffer[32];
        // Shortest round-trip form for floats: reads back to the same 32-bit value.
        auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
        (void)ec;
        element(name, std::string_view(buffer, static_cast<size_t>(end - buffer)));
    }
    // Each source character is looked at once, so the ampersand of an escape just written is not
    // escaped again. Quotes stay as they are because the text stands between tags, not in an
    // attribute.
    void escaped(std::string_view text) {
        for (char c : text) {
            switch (c) {
                case '<':
                    text_ += "&lt;";
                    break;
                case '>':
                    text_ += "&gt;";
                    break;
                case '&':
                    text_ += "&amp;";
                    break;
                default:
                    text_ += c;
            }
        }
    }

    std::string text_;
};

void writeVec(XmlOut& out, std::string_view name, glm::vec3 v) {
    out.open(name);
    out.value("x", v.x);
    out.value("y", v.y);
    out.value("z", v.z);
    out.close(name);
}

// The element names are the ones the reader's pose and quaternion look for. A name changed only
// here would be skipped there, and the field would silently keep its default.
void writePose(XmlOut& out, std::string_view name, const ReplayObjectVO& pose) {
    out.open(name);
    out.open("rotation");
    out.value("x", pose.rotation.x);
    out.value("y", pose.rotation.y);
    out.value("z", pose.rotation.z);
    out.value("w", pose.rotation.w);
    out.close("rotation");
    writeVec(out, "pos", pose.pos);
    out.value("aniDex", pose.aniDex);
    out.value("aniFrame", pose.aniFrame);
    out.value("scaleX", pose.scaleX);
    out.close(name);
}

void writePoses(XmlOut& out, std::string_view name, const std::vector<ReplayObjectVO>& poses) {
    // An empty list still gets its element, unlike an absent ball or keeper, and reads back as an
    // empty list.
    if (poses.empty()) return out.empty(name);
    out.open(name);
    for (const ReplayObjectVO& pose : poses) writePose(out, "ReplayObjectVO", pose);
    out.close(name);
}

void writeFrame(XmlOut& out, const FrameData& frame) {
    out.open("FrameData");
    // A missing ball is not refused at this point, but a file with such a frame does not pass
    // checkPlayable when read.
    if (frame.ball) writePose(out, "ball", *frame.ball);
    if (frame.keeper) writePose(out, "keeper", *frame.keeper);
    writePoses(out, "friends", frame.friends);
    writePoses(out, "enemeys", frame.enemeys);
    out.value("interval", frame.interval);
    out.close("FrameData");
}

void writeEvent(XmlOut& out, const ReplayEventData& e) {
    out.open("ReplayEventData");
    out.value("frame", e.frame);
    // No element at all for an absent sound, so that it does not read back as an empty name.
    if (e.sound) out.value("sound", std::string_view(*e.sound));
    out.value("soundVol", e.soundVol);
    out.value("type", e.type);
    out.close("ReplayEventData");
}

// `each` writes the item's own element, and that name must be the one the reader passes to its
// list: FrameData or ReplayEventData.
template <class T, class Each>
void writeList(XmlOut& out, std::string_view name, const std::vector<T>& items, Each each) {
    if (items.empty()) return out.empty(name);
    out.open(name);
    for (const T& item : items) each(out, item);
    out.close(name);
}

void writeData(XmlOut& out, const ReplayData& d) {
    namespace names = replay_names;
    out.open("data");
    out.value("haveKeepr", d.haveKeepr);
    out.value("team1", d.team1);
    out.value("team2", d.team2);
    out.value("kit1", d.kit1);
    out.value("kit2", d.kit2);
    out.value("slot", d.slot);
    out.element("camType", names::nameOf(d.camType, names::kCamType));
    out.element("forwardCamType", names::nameOf(d.forwardCamType, names::kForwardCamType));
    out.element("mode", names::nameOf(d.mode, names::kGameMode));
    writeList(out, "frames", d.frames, writeFrame);
    writeVec(out, "windVel", d.windVel);
    out.value("goalMan", d.goalMan);
    out.value("time", d.time);
    out.value("groundID", d.groundID);
    writeList(out, "events", d.events, writeEvent);
    out.value("saved", false);  // set only in memory, once the file is written
    writeVec(out, "bullEyePos", d.bullEyePos);
    out.close("data");
}

// About what one frame with a keeper and ten figures takes.
constexpr size_t kBytesPerFrame = 3200;

}  // namespace

std::string ReplayXml::write(const CompleteReplayData& record) {
    // Only sizes the reservation, and the text can still grow past it: 300 frames reserve 1024 +
    // 300 * 3200 = 961024 bytes.
    const size_t frames = record.data ? record.data->frames.size() : 0;
    XmlOut out(1024 + frames * kBytesPerFrame);
    // The last hex escape ends at '<', which is no hex digit; a digit or a letter from a to f
    // there would be read as part of it.
    out.raw("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>");
    out.raw(
        "<CompleteReplayData xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">");
    out.value("name", std::string_view(record.name));
    // Without a replay only the name is written, and read refuses such a file for having no
    // <data>.
    if (record.data) writeData(out, *record.data);
    out.close("CompleteReplayData");
    return out.take();
}

}  // namespace brv
