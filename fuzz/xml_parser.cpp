// The game's own XML reader, as every configuration table and downloaded setting meets it:
// the parse, then the path queries and table rows the loaders make.
#include <string>

#include "base/xml/XMLParser.hpp"
#include "data/tables/TableReader.hpp"
#include "support/FuzzSupport.hpp"

namespace {

// Paths a loader asks, plus ones built from the first tag the text names.
void query(const brv::XMLNode& root, std::string_view text) {
    const char* paths[] = {"_text", "a>0>_text", "a>0>b>1>@c", "Events>0>event", "x>-1", "x>z"};
    for (const char* path : paths) (void)root.GetObject(path);
    size_t open = text.find('<');
    size_t end = text.find_first_of(" />", open + 1);
    if (open == std::string_view::npos || end == std::string_view::npos) return;
    std::string tag(text.substr(open + 1, end - open - 1));
    (void)root.GetValue(tag + ">0>_text");
    (void)root.GetNodeList(tag + ">0>" + tag);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brv::fuzz::quietLog();
    std::string_view text = brv::fuzz::textOf(data, size);
    std::optional<brv::XMLNode> root = brv::XMLParser().Parse(text);
    if (root) query(*root, text);
    std::optional<brv::TableReader> table = brv::TableReader::parse(text, "fuzz", "T>0>r");
    for (size_t i = 0; table && i < table->rowCount(); ++i) {
        brv::TableRow row = table->row(i);
        (void)row.integer("id");
        (void)row.decimal("f");
        (void)row.text("name", "");
        (void)row.flag("on", false);
    }
    return 0;
}
