// Parsing speed of the configuration reader on a generated team table of a few megabytes,
// shaped like the shipped ones: a declaration, an indented row per team, a dozen child fields
// each, the odd comment, attribute and CDATA section. Reports megabytes (10^6 bytes) a second.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchRegistry.hpp"
#include "base/xml/XMLParser.hpp"

namespace {

// Row i gets the id 1000 + i, so the ids run from 1000 to 12999 without repeats. The same constant
// is the row count the result is checked against.
constexpr int kTeams = 12000;
constexpr int kRuns = 5;

// The value is appended raw, with no escaping, which lets the CDATA section through as markup. A
// caller must therefore pass text that is already valid inside an element.
void field(std::string& out, const char* name, const std::string& value) {
    out += "    <";
    out += name;
    out += '>';
    out += value;
    out += "</";
    out += name;
    out += ">\n";
}

std::string teamTable() {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!-- generated teams -->\n<Items>\n";
    for (int i = 0; i < kTeams; ++i) {
        std::string id = std::to_string(1000 + i);
        out += "  <item kind=\"club\">\n";
        field(out, "id", id);
        field(out, "name", "Team " + id + " Athletic");
        field(out, "shortName", "T" + id);
        field(out, "ability", std::to_string(40 + i % 60));
        field(out, "abilityOrder", std::to_string(i % 20));
        field(out, "nation", std::to_string(i % 48));
        field(out, "league", std::to_string(i % 120));
        field(out, "star", std::to_string(i % 11));
        field(out, "needLevel", std::to_string(i % 150));
        field(out, "cloth", "kit_" + std::to_string(i % 32));
        field(out, "attackers", "A. Smith,B. Jones,C. Lopez");
        field(out, "midfielders", "D. Rossi,E. Silva,F. M\xC3\xBCller");
        // Rows 0, 50, 100 and so on, 240 in all, carry characters that would be markup outside
        // CDATA.
        if (i % 50 == 0) field(out, "note", "<![CDATA[Promoted & <renamed>]]>");
        if (i % 97 == 0) out += "    <!-- kept for old saves -->\n";
        out += "  </item>\n";
    }
    out += "</Items>\n";
    return out;
}

// The text is built once, before any clock starts, and the fastest run counts: 6,000,000 bytes in
// 0.05 s would give 120.
double parseMegabytesPerSecond() {
    const std::string text = teamTable();
    double best = 1e30;
    size_t rows = 0;
    for (int run = 0; run < kRuns; ++run) {
        auto start = std::chrono::steady_clock::now();
        std::optional<brv::XMLNode> root = brv::XMLParser().Parse(text);
        // The lookup is timed with the parse, while the tree is freed after the clock has stopped.
        const brv::XMLNodeList* items = root ? root->GetNodeList("Items>0>item") : nullptr;
        auto end = std::chrono::steady_clock::now();
        rows = items ? items->size() : 0;
        best = std::min(best, std::chrono::duration<double>(end - start).count());
    }
    // A failed parse counts as 0 rows. Only the last run's count is compared, and a mismatch is
    // reported without changing the returned figure.
    if (rows != kTeams) std::fprintf(stderr, "xml bench: %zu rows instead of %d\n", rows, kTeams);
    return static_cast<double>(text.size()) / 1e6 / best;
}

const bool registered = brv::bench::add("xml_parse_mb_s", parseMegabytesPerSecond);

}  // namespace
