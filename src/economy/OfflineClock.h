#pragma once
#include <optional>
#include <string>
#include <string_view>

// The clock the offline earnings are measured with: the network time once the time host has answered,
// read in the device's time zone, otherwise the device's own local time. Readings are local civil
// seconds (LocalDateTime::ToSeconds), the same calendar the record's exit time is written in, held to
// its ends.
class OfflineClock {
public:
    struct Reading {
        long long seconds = 0;
        bool fromNetwork = false;
    };

    static Reading Now();
    // The record's exit-time text and back; nothing for a text that is not one.
    static std::string Text(long long seconds);
    static std::optional<long long> Seconds(std::string_view text);
    // UTC seconds as the device's local civil seconds, by the device's time-zone rules.
    static long long LocalFromUtc(long long utcSeconds);
};
