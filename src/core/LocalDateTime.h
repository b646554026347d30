#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Local date-and-time text as the record stores it ("2024-03-09 17:05:42"), e.g. the moment a fresh record
// was made or the last exit of the game.
//
// The calendar runs from 1970-01-01 00:00:00 to 9999-12-31 23:59:59: four-digit years read back, and no
// day number is negative. Texts outside it do not parse; seconds outside it are held to its ends.
class LocalDateTime {
public:
    static constexpr int kFirstYear = 1970, kLastYear = 9999;
    static constexpr long long kFirstSecond = 0;
    static constexpr long long kLastSecond = 253402300799; // 9999-12-31 23:59:59

    // Supplies the local time; tests install a fixed one. An empty source means the system clock.
    using Source = std::function<std::tm()>;

    static std::tm Now();
    static std::string NowText() { return Format(Now()); }

    // A time outside the calendar is written as its nearer end.
    static std::string Format(const std::tm& time);
    // Nothing when the text is not in the form Format writes or names no real date.
    static std::optional<std::tm> Parse(std::string_view text);

    // Civil seconds since 1970-01-01 00:00:00 of the same zone-less calendar, and back: the difference of two
    // local times without the time zone's rules, as the record's texts carry none.
    static long long ToSeconds(const std::tm& time);
    // Held to the calendar.
    static std::tm FromSeconds(long long seconds);
    static long long Clamp(long long seconds);

    // Returns the previous source so that a scope can put it back.
    static Source SetSource(Source source);
};
