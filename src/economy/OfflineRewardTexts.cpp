/*
 * Builds the offline panel's sentences by filling values into translated patterns. A duration
 * becomes a text of its own first and then goes into the mark of a longer pattern, so the language
 * decides the wording at both steps.
 */
#include "economy/OfflineRewardTexts.h"

#include "core/LargeNumber.h"
#include "core/records/UserOfflineEarning.h"
#include "ui/LocalizationService.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
// The pattern under `key` with {0}, {1}, ... replaced in order.
std::string Fill(const char* key, std::initializer_list<std::string> values)
{
    std::string text = LocalizationService::GetTranslate(key);
    size_t index = 0;
    for (const std::string& value : values) {
        const std::string mark = "{" + std::to_string(index++) + "}";
        // Only the first copy of a mark is replaced, and a value whose mark the translation leaves
        // out is dropped.
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    }
    return text;
}

std::string Unit(const char* key, long long count)
{
    return Fill(key, {std::to_string(count)});
}
} // namespace

std::string OfflineRewardTexts::Duration(double seconds)
{
    // Negative, infinite and NaN input counts as 0 and reads as zero seconds.
    const long long total = std::isfinite(seconds) && seconds > 0 ? static_cast<long long>(std::floor(seconds)) : 0;
    // 93784 seconds split into 1 day, 2 hours and 3 minutes, of which the days and hours are
    // shown.
    const long long days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60;
    const auto pair = [](std::string first, const char* key, long long count) {
        // A second unit of zero is left out: 7200 gives the hours alone.
        return count > 0 ? first + " " + Unit(key, count) : first;
    };
    if (days > 0) return pair(Unit(kDaysKey, days), kHoursKey, hours);
    if (hours > 0) return pair(Unit(kHoursKey, hours), kMinutesKey, minutes);
    if (minutes > 0) return Unit(kMinutesKey, minutes);
    return Unit(kSecondsKey, total);
}

std::string OfflineRewardTexts::Away(const WaitingOfflineReward& reward)
{
    return Fill(kAwayKey, {Duration(reward.AwaySeconds())});
}

std::string OfflineRewardTexts::HeldBack(const WaitingOfflineReward& reward, double lateRate, double maxSeconds)
{
    std::vector<std::string> lines;
    // A whole late second means two rates applied, so one line names both; a lateRate of 0.15
    // reads as 15.
    if (reward.lateRateSeconds >= 1)
        lines.push_back(Fill(kRatesKey, {Duration(reward.fullRateSeconds), std::to_string(std::lround(lateRate * 100)),
                                         Duration(reward.lateRateSeconds)}));
    else if (reward.fullRateSeconds >= 1)
        lines.push_back(Fill(kFullKey, {Duration(reward.fullRateSeconds)}));
    if (reward.unpaidSeconds >= 60)
        lines.push_back(Fill(kUnpaidKey, {Duration(reward.unpaidSeconds), Duration(maxSeconds)}));
    if (reward.coinsOverCap > 0) lines.push_back(Fill(kOverCapKey, {LargeNumber::ToString(reward.coinsOverCap)}));
    std::string text;
    // The newline goes between lines only, so with nothing to report the text stays empty.
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}
