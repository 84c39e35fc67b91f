#pragma once
// The behaviour states the kick scene has, read from its headers: every class that derives,
// directly or through others, from BaseAI. The automatic kick player sets them against the
// states its runs entered, to tell which ones no run reached.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace brv {

class KickStateCatalog {
public:
    // The state classes declared in the headers under folder, at any depth; empty, with a
    // logged error, when the folder cannot be read.
    static std::set<std::string> statesUnder(const std::filesystem::path& folder);
    // The state classes declared in these header texts (bases listed after "public").
    static std::set<std::string> statesIn(const std::vector<std::string>& headers);
};

}  // namespace brv
