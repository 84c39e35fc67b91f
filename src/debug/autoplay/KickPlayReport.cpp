/*
 * Turns the outcomes of a run into rate tables, fault counts and a hash in one pass of the
 * constructor, then prints them on request. Each outcome finds its case through caseIndex, and the
 * case's names become the table keys. setStates() is a separate step to call before text() if the
 * list of missed states is wanted.
 */
#include "debug/autoplay/KickPlayReport.hpp"

#include <fmt/format.h>

namespace brv {
namespace {

// FNV-1a, 64 bits.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

// Each byte is folded in by xor and then multiplied, so the order of the bytes counts. Reading
// them as unsigned keeps a byte above 127 from being sign-extended into the upper bits; the
// product wraps at 64 bits.
void mix(uint64_t& h, std::string_view bytes) {
    for (unsigned char b : bytes) {
        h ^= b;
        h *= kFnvPrime;
    }
}

// A key seen for the first time starts as a row of zeros.
void add(std::map<std::string, KickRate>& table, const std::string& key, bool goal) {
    KickRate& r = table[key];
    ++r.attempts;
    if (goal) ++r.goals;
}

constexpr size_t kFaultExamples = 10;

void appendTable(std::string& out, const char* title, const std::map<std::string, KickRate>& t) {
    out += fmt::format("{}\n", title);
    for (const auto& [name, r] : t)
        out += fmt::format("  {:<30} {:>5} {:>5} {:>6.1f} %\n", name, r.attempts, r.goals,
                           100.0 * r.rate());
}

}  // namespace

KickPlayReport::KickPlayReport(const std::vector<KickPlayCase>& cases,
                               const std::vector<KickAttemptOutcome>& outcomes)
    : outcomes_(outcomes), hash_(kFnvOffset) {
    for (const KickAttemptOutcome& o : outcomes_) {
        // The index is not checked, so cases must be the very list the run was played from.
        const KickPlayCase& c = cases[static_cast<size_t>(o.caseIndex)];
        const std::string policy = KickPlayCase::policyName(c.policy);
        const std::string keeper = KickPlayCase::keeperName(c.keeper);
        add(byPolicy_, policy, o.won);
        add(byKind_, c.kindName(), o.won);
        add(byKeeper_, keeper, o.won);
        add(byPolicyKeeper_, fmt::format("{} / {}", policy, keeper), o.won);
        // Random shots are left out here, so this table shows how kind and keeper affect a shot
        // that was meant to score.
        if (c.policy == KickAimPolicy::Aimed)
            add(byKindKeeper_, fmt::format("{} / {}", c.kindName(), keeper), o.won);
        if (c.difficulty)
            add(byKindDifficultyPolicy_,
                fmt::format("{} / {} / {}", c.kindName(),
                            KickPlayCase::difficultyName(*c.difficulty), policy),
                o.won);
        ++reasons_[o.reason];
        if (o.notBuilt) ++notBuilt_;
        // An attempt whose play is not built counts there only, not also as one that failed to
        // end.
        if (!o.ended && !o.notBuilt) ++notEnded_;
        if (!o.finite) ++nonFinite_;
        // Every fault is counted, but only the first ten are kept as text. The attempt number is
        // the distance from the start of outcomes_, which is why the loop must go over that member
        // by reference.
        if (!o.fault.empty()) {
            ++faults_;
            if (faultExamples_.size() < kFaultExamples)
                faultExamples_.push_back(
                    fmt::format("attempt {}: {}", &o - outcomes_.data(), o.fault));
        }
        // The separators keep neighbouring fields apart, so 1 and 23 do not hash like 12 and 3.
        // Any change to this format changes every hash.
        mix(hash_, fmt::format("{}|{}|{}|{}|{}|{}|{};", o.caseIndex, o.ended, o.won, o.shot,
                               o.reason, o.framesAfterInput, o.fault));
    }
}

void KickPlayReport::setStates(const std::set<std::string>& all,
                               const std::set<std::string>& entered) {
    // Replaces the result of an earlier call. States entered but absent from the full set are
    // ignored: with A, B, C in the set and B, X entered, A and C are listed as missed.
    allStates_ = static_cast<int>(all.size());
    neverEntered_.clear();
    for (const std::string& state : all)
        if (!entered.count(state)) neverEntered_.push_back(state);
}

std::string KickPlayReport::text() const {
    std::string out = fmt::format(
        "attempts {}  not ended {}  non-number {}  figure faults {}  not built {}  hash "
        "{:016x}\n",
        attempts(), notEnded_, nonFinite_, faults_, notBuilt_, hash_);
    for (const std::string& f : faultExamples_) out += fmt::format("  {}\n", f);
    out += "                                  tries goals   rate\n";
    appendTable(out, "by policy", byPolicy_);
    appendTable(out, "by keeper", byKeeper_);
    appendTable(out, "by policy and keeper", byPolicyKeeper_);
    appendTable(out, "by kind", byKind_);
    appendTable(out, "aimed, by kind and keeper", byKindKeeper_);
    // Only cases standing for one end of a career fill this table, so other runs skip its title.
    if (!byKindDifficultyPolicy_.empty())
        appendTable(out, "by kind, difficulty and policy", byKindDifficultyPolicy_);
    out += "how attempts ended\n";
    for (const auto& [reason, n] : reasons_) out += fmt::format("  {:<30} {:>5}\n", reason, n);
    // Stays 0 until setStates() is given a set, and the section is then left out instead of
    // claiming nothing was missed.
    if (allStates_ > 0) {
        out += fmt::format("states never entered ({} of {})\n", neverEntered_.size(), allStates_);
        for (const std::string& state : neverEntered_) out += fmt::format("  {}\n", state);
    }
    return out;
}

}  // namespace brv
