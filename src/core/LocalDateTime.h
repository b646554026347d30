#pragma once
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// Local date-and-time text as the record stores it ("2024-03-09 17:05:42"), e.g. the moment a fresh record
// was made or the last exit of the game.
class LocalDateTime {
public:
    // Supplies the local time; tests install a fixed one. An empty source means the system clock.
    using Source = std::function<std::tm()>;

    static std::tm Now();
    static std::string NowText() { return Format(Now()); }

    static std::string Format(const std::tm& time);
    // Nothing when the text is not in the form Format writes or names no real date.
    static std::optional<std::tm> Parse(std::string_view text);

    // Civil seconds since 1970-01-01 00:00:00 of the same zone-less calendar, and back: the difference of two
    // local times without the time zone's rules, as the record's texts carry none.
    static long long ToSeconds(const std::tm& time);
    static std::tm FromSeconds(long long seconds);

    // Returns the previous source so that a scope can put it back.
    static Source SetSource(Source source);
};
