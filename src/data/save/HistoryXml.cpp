/*
 * Turns finished seasons into XML text and back through the fields() templates of the records.
 * Writer and Reader are both callable with a field name and a member, so one field list serves
 * both directions, and nested record lists recurse through record(). write() and append() join
 * separately written season elements between a fixed head and tail, while read() parses the whole
 * text as one document.
 */
#include "data/save/HistoryXml.hpp"

#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "base/log/Log.hpp"

namespace brv {

namespace {

// Left undefined for the general case, so a new record type in a list needs its own specialisation
// here. The names are element names in stored texts; after changing one, read() would pass over
// older entries.
template <class T>
constexpr const char* recordName();
template <>
constexpr const char* recordName<HistroyVO>() {
    return "HistroyVO";
}
template <>
constexpr const char* recordName<RoundRecords>() {
    return "RoundRecords";
}
template <>
constexpr const char* recordName<CupHistoryVO>() {
    return "CupHistoryVO";
}

class Writer {
public:
    explicit Writer(pugi::xml_node node) : node_(node) {}

    void operator()(const char* name, int value) {
        node_.append_child(name).text().set(std::to_string(value).c_str());
    }
    void operator()(const char* name, bool value) {
        node_.append_child(name).text().set(value ? "true" : "false");
    }
    void operator()(const char* name, const std::string& value) {
        if (!value.empty()) node_.append_child(name).text().set(value.c_str());
    }
    template <class Record>
    void operator()(const char* name, std::vector<Record>& list) {
        pugi::xml_node holder = node_.append_child(name);
        for (Record& r : list) record(holder, r);
    }

    template <class Record>
    static void record(pugi::xml_node parent, Record& r) {
        Writer fields(parent.append_child(recordName<Record>()));
        r.fields(fields);
    }

private:
    pugi::xml_node node_;
};

class Reader {
public:
    explicit Reader(pugi::xml_node node) : node_(node) {}

    void operator()(const char* name, int& value) {
        pugi::xml_node child = node_.child(name);
        // A missing element keeps the record's default: 1 for trainTimes, for example.
        if (!child) return;
        std::string_view text = child.text().get();
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole text must be one number in int range: "12x" stops at the x and throws, and so
        // does an empty element. read() catches the exception.
        if (ec != std::errc() || end != text.data() + text.size())
            throw std::runtime_error(std::string(name) + " is not a number");
    }
    void operator()(const char* name, bool& value) {
        pugi::xml_node child = node_.child(name);
        if (!child) return;
        std::string_view text = child.text().get();
        if (text != "true" && text != "false")
            throw std::runtime_error(std::string(name) + " is not true or false");
        value = text == "true";
    }
    void operator()(const char* name, std::string& value) {
        if (pugi::xml_node child = node_.child(name)) value = child.text().get();
    }
    template <class Record>
    void operator()(const char* name, std::vector<Record>& list) {
        for (pugi::xml_node entry : node_.child(name).children(recordName<Record>()))
            list.push_back(record<Record>(entry));
    }

    template <class Record>
    static Record record(pugi::xml_node node) {
        Record r;
        Reader fields(node);
        r.fields(fields);
        return r;
    }

private:
    pugi::xml_node node_;
};

// The same name stands in kHead and kTail; the three must change together.
constexpr const char* kRoot = "ArrayOfHistroyVO";

// The list's text is its head, one element a season, and its tail, so that seasons can be
// appended to a stored text without writing it all again.
constexpr std::string_view kHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?><ArrayOfHistroyVO>";
constexpr std::string_view kTail = "</ArrayOfHistroyVO>";

struct StringWriter final : pugi::xml_writer {
    void write(const void* data, size_t size) override {
        text.append(static_cast<const char*>(data), size);
    }
    std::string text;
};

}  // namespace

std::string HistoryXml::writeSeason(const HistroyVO& season) {
    pugi::xml_document doc;
    // fields() is non-const, as Reader assigns through it, so a const season must be copied first.
    HistroyVO copy = season;
    Writer::record(doc, copy);
    // Unindented: a long career's history is written at every season end, and indentation
    // would be a third of its bytes.
    StringWriter out;
    // The declaration belongs to kHead; a second one inside the root would make the list
    // malformed.
    doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return std::move(out.text);
}

std::string HistoryXml::write(const std::vector<HistroyVO>& seasons) {
    std::string text(kHead);
    for (const HistroyVO& season : seasons) text += writeSeason(season);
    return text += kTail;
}

std::optional<std::string> HistoryXml::append(std::string_view text,
                                              const std::vector<HistroyVO>& more) {
    // Only the two ends are compared; the stored seasons are not parsed. With seasons A and B
    // stored and C in more, the tail is cut off after B, C is added and the tail is put back. A
    // text with a line break after its declaration is refused here even though read() can accept
    // it.
    if (!text.starts_with(kHead) || !text.ends_with(kTail)) return std::nullopt;
    std::string out(text.substr(0, text.size() - kTail.size()));
    for (const HistroyVO& season : more) out += writeSeason(season);
    return out += kTail;
}

std::optional<std::vector<HistroyVO>> HistoryXml::read(std::string_view text) {
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) {
        log::error("career history is not XML: {}", parsed.description());
        return std::nullopt;
    }
    pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != kRoot) {
        log::error("career history holds {} instead of seasons", root.name());
        return std::nullopt;
    }
    try {
        std::vector<HistroyVO> seasons;
        // A root without season elements gives an empty list, not nothing. One bad field throws
        // out of the loop and drops the whole list, so a caller does not get part of a history.
        for (pugi::xml_node node : root.children(recordName<HistroyVO>()))
            seasons.push_back(Reader::record<HistroyVO>(node));
        return seasons;
    } catch (const std::exception& e) {
        log::error("career history cannot be read: {}", e.what());
        return std::nullopt;
    }
}

}  // namespace brv
