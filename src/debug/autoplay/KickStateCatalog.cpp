/*
 * Finds subclasses by pattern matching on header text rather than parsing C++. Files become
 * strings, strings become name-to-base edges, and repeated sweeps over the edges collect what
 * descends from the root.
 */
#include "debug/autoplay/KickStateCatalog.hpp"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>

#include "base/log/Log.hpp"

namespace brv {
namespace {

constexpr const char* kRoot = "BaseAI";

// "class Name [final] : public A, public B {" gives Name -> A and Name -> B.
std::multimap<std::string, std::string> bases(const std::string& text) {
    // An "enum class E : int {" matches too, but names no public base and so adds no edge.
    static const std::regex declaration(R"(class\s+(\w+)(?:\s+final)?\s*:\s*([^{;]*)\{)");
    // Qualifiers are dropped: "public brv::BaseAI" gives BaseAI.
    static const std::regex base(R"(public\s+(?:\w+::)*(\w+))");
    std::multimap<std::string, std::string> out;
    for (std::sregex_iterator d(text.begin(), text.end(), declaration), end; d != end; ++d) {
        // Named because the inner iterator points into this string while looping.
        const std::string list = (*d)[2];
        for (std::sregex_iterator b(list.begin(), list.end(), base); b != end; ++b)
            out.emplace((*d)[1], (*b)[1]);
    }
    return out;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::set<std::string> KickStateCatalog::statesIn(const std::vector<std::string>& headers) {
    std::multimap<std::string, std::string> edges;
    for (const std::string& text : headers) edges.merge(bases(text));
    std::set<std::string> states;
    // Grow from the root until no class joins: a class joins once one of its bases is in.
    for (bool grown = true; grown;) {
        grown = false;
        // Edges come sorted by name: with A : B and B : BaseAI, B joins in the first sweep, A in
        // the second. Only new names count as growth, so duplicates or cycles cannot loop forever.
        for (const auto& [name, parent] : edges)
            if ((parent == kRoot || states.count(parent)) && states.insert(name).second)
                grown = true;
    }
    return states;
}

std::set<std::string> KickStateCatalog::statesUnder(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<std::string> headers;
    for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error))
        if (it->path().extension() == ".hpp") headers.push_back(readAll(it->path()));
    // An error midway discards the headers already read, so no partial set is returned.
    if (error || headers.empty()) {
        log::error("no behaviour state headers under {}", folder.string());
        return {};
    }
    return statesIn(headers);
}

}  // namespace brv
