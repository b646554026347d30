/*
 * Puts the network's UTC seconds, the device's time and the record's exit-time text on one scale
 * of local civil seconds, so that callers can subtract one from another.
 */
#include "economy/OfflineClock.h"

#include "core/LocalDateTime.h"
#include "economy/NetworkTimeManager.h"

#include <ctime>

OfflineClock::Reading OfflineClock::Now()
{
    if (const std::optional<long long> network = NetworkTimeManager::NowSeconds())
        return {LocalDateTime::Clamp(LocalFromUtc(*network)), true};
    return {LocalDateTime::Clamp(LocalDateTime::ToSeconds(LocalDateTime::Now())), false};
}

std::string OfflineClock::Text(long long seconds)
{
    return LocalDateTime::Format(LocalDateTime::FromSeconds(seconds));
}

std::optional<long long> OfflineClock::Seconds(std::string_view text)
{
    const std::optional<std::tm> time = LocalDateTime::Parse(text);
    if (!time) return std::nullopt;
    return LocalDateTime::ToSeconds(*time);
}

long long OfflineClock::LocalFromUtc(long long utcSeconds)
{
    const auto moment = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    // A moment the C library cannot convert is returned as the plain UTC seconds. In a zone two
    // hours ahead, the result is the input plus 7200.
    if (!localtime_r(&moment, &local)) return utcSeconds;
    return LocalDateTime::ToSeconds(local);
}
