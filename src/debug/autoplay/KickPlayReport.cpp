#include "debug/autoplay/KickPlayReport.hpp"

#include <fmt/format.h>

namespace brv {
namespace {

// FNV-1a, 64 bits.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void mix(uint64_t& h, std::string_view bytes) {
    for (unsigned char b : bytes) {
        h ^= b;
        h *= kFnvPrime;
    }
}

void add(std::map<std::string, KickRate>& table, const std::string& key, bool goal) {
    KickRate& r = table[key];
    ++r.attempts;
    if (goal) ++r.goals;
}

void appendTable(std::string& out, const char* title, const std::map<std::string, KickRate>& t) {
    out += fmt::format("{}\n", title);
    for (const auto& [name, r] : t)
        out += fmt::format("  {:<22} {:>5} {:>5} {:>6.1f} %\n", name, r.attempts, r.goals,
                           100.0 * r.rate());
}

}  // namespace

KickPlayReport::KickPlayReport(const std::vector<KickPlayCase>& cases,
                               const std::vector<KickAttemptOutcome>& outcomes)
    : outcomes_(outcomes), hash_(kFnvOffset) {
    for (const KickAttemptOutcome& o : outcomes_) {
        const KickPlayCase& c = cases[static_cast<size_t>(o.caseIndex)];
        const std::string policy = KickPlayCase::policyName(c.policy);
        const std::string keeper = KickPlayCase::keeperName(c.keeper);
        add(byPolicy_, policy, o.won);
        add(byKind_, c.kindName(), o.won);
        add(byKeeper_, keeper, o.won);
        add(byPolicyKeeper_, policy + " / " + keeper, o.won);
        if (c.policy == KickAimPolicy::Aimed)
            add(byKindKeeper_, c.kindName() + " / " + keeper, o.won);
        ++reasons_[o.reason];
        if (!o.ended) ++notEnded_;
        if (!o.finite) ++nonFinite_;
        mix(hash_, fmt::format("{}|{}|{}|{}|{}|{};", o.caseIndex, o.ended, o.won, o.shot, o.reason,
                               o.framesAfterInput));
    }
}

std::string KickPlayReport::text() const {
    std::string out = fmt::format("attempts {}  not ended {}  non-number {}  hash {:016x}\n",
                                  attempts(), notEnded_, nonFinite_, hash_);
    out += "                          tries goals   rate\n";
    appendTable(out, "by policy", byPolicy_);
    appendTable(out, "by keeper", byKeeper_);
    appendTable(out, "by policy and keeper", byPolicyKeeper_);
    appendTable(out, "by kind", byKind_);
    appendTable(out, "aimed, by kind and keeper", byKindKeeper_);
    out += "how attempts ended\n";
    for (const auto& [reason, n] : reasons_) out += fmt::format("  {:<22} {:>5}\n", reason, n);
    return out;
}

}  // namespace brv
