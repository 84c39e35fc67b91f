/*
 * Parses one fixed form of HTTP date into Greenwich time. parseHttpDate walks a Reader across the
 * text piece by piece, and readOffset takes over for a numeric zone. The Reader remembers its
 * first failure, so the steps run without checks between them and the result is judged once at the
 * end. Nothing read counts until that check has passed.
 */
#include "economy/clock/HttpDate.hpp"

#include <array>
#include <cctype>

namespace brv {

namespace {
namespace ch = std::chrono;

// The order matters: a name's index is compared with chrono's weekday encoding, where Sunday is 0.
constexpr std::array<std::string_view, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Indexes start at 0 for January, so the parser adds 1 for chrono's months.
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A cursor over the text; every read fails once one step has failed.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == text_.size(); }
    void literal(std::string_view s) {
        // pos_ moves only past text that matched, so it never exceeds the length and substr cannot
        // throw.
        if (ok_ && text_.substr(pos_, s.size()) == s)
            pos_ += s.size();
        else
            ok_ = false;
    }
    bool tryLiteral(std::string_view s) {
        // A miss leaves the cursor and ok_ as they were, which lets a caller try alternatives or
        // skip an optional part.
        if (!ok_ || text_.substr(pos_, s.size()) != s) return false;
        pos_ += s.size();
        return true;
    }
    // Exactly count digits.
    int digits(int count) {
        int value = 0;
        for (int i = 0; i < count; ++i) {
            if (!ok_ || pos_ >= text_.size() ||
                !std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
                ok_ = false;
                // This 0 cannot be told from a real one, so callers must ask ok() before they use
                // the value.
                return 0;
            }
            value = value * 10 + (text_[pos_++] - '0');
        }
        return value;
    }
    // The index of the name at the cursor, -1 (and failed) when none fits.
    template <size_t N>
    int name(const std::array<std::string_view, N>& names) {
        for (size_t i = 0; i < N; ++i)
            if (tryLiteral(names[i])) return static_cast<int>(i);
        ok_ = false;
        return -1;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
    bool ok_ = true;
};

// Minutes east of Greenwich, read from "+hhmm" or "+hh:mm".
std::optional<int> readOffset(Reader& in) {
    int sign = in.tryLiteral("+") ? 1 : (in.tryLiteral("-") ? -1 : 0);
    if (sign == 0) return std::nullopt;
    int hours = in.digits(2);
    // The colon is optional, so its result is ignored.
    in.tryLiteral(":");
    int minutes = in.digits(2);
    constexpr int kMaxHours = 14;  // the widest offset in use
    if (!in.ok() || hours > kMaxHours || minutes > 59) return std::nullopt;
    // The sign covers hours and minutes together: "+0530" gives 330 and "-03:30" gives -210.
    return sign * (hours * 60 + minutes);
}
}  // namespace

std::optional<WallTime> parseHttpDate(std::string_view text, HttpDateZone zone) {
    Reader in(text);
    int dayName = in.name(kDays);
    in.literal(", ");
    int day = in.digits(2);
    in.literal(" ");
    int month = in.name(kMonths);
    in.literal(" ");
    int year = in.digits(4);
    in.literal(" ");
    int hour = in.digits(2);
    in.literal(":");
    int minute = in.digits(2);
    in.literal(":");
    int second = in.digits(2);
    in.literal(" ");
    int offsetMinutes = 0;
    if (zone == HttpDateZone::Gmt) {
        in.literal("GMT");
    } else if (auto offset = readOffset(in)) {
        offsetMinutes = *offset;
    } else {
        return std::nullopt;
    }
    // atEnd refuses trailing text. Seconds stop at 59, so a leap second written as 60 is refused
    // too.
    if (!in.ok() || !in.atEnd() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    ch::year_month_day date{ch::year{year}, ch::month{static_cast<unsigned>(month + 1)},
                            ch::day{static_cast<unsigned>(day)}};
    // Catches days the month does not have, such as 31 April, or 29 February outside a leap year.
    if (!date.ok()) return std::nullopt;
    ch::sys_days days{date};
    // The day name is compared with the date as written, before the offset is applied: 18 Dec 2026
    // must say "Fri", index 5.
    if (ch::weekday{days}.c_encoding() != static_cast<unsigned>(dayName)) return std::nullopt;
    // Local time minus its offset is Greenwich time: 03:42 at +0200 is 3 h + (42 - 120) min =
    // 01:42. Negative minutes are fine here, and 00:30 at +0200 falls back to 22:30 of the
    // previous day.
    return WallTime{days} + ch::hours{hour} + ch::minutes{minute - offsetMinutes} +
           ch::seconds{second};
}

}  // namespace brv
