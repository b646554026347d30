/*
 * Writes and reads the one-line description kept with a cloud copy. Read undoes Write for a
 * well-formed time and returns both fields empty for other text, so a caller sees an unknown
 * origin instead of a partial one.
 */
#include "services/CloudSaveDescription.h"

#include "core/LocalDateTime.h"

#include <string_view>

namespace {
constexpr std::string_view kOn = " on ";
constexpr size_t kTimeLength = 19; // "2024-03-09 17:05:42"

// Up to the first control character and at most kMaxDeviceBytes, not cutting a character in two.
std::string ShownName(std::string name)
{
    size_t end = 0;
    while (end < name.size() && static_cast<unsigned char>(name[end]) >= 0x20 && name[end] != 0x7f) ++end;
    if (end > CloudSaveDescription::kMaxDeviceBytes) {
        // name[end] is the first byte left out; while it continues a character, the cut moves back
        // to that character's start. A three-byte character at bytes 63 to 65 gives end = 63.
        end = CloudSaveDescription::kMaxDeviceBytes;
        while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
    }
    return name.substr(0, end);
}
} // namespace

std::string CloudSaveDescription::Write(const std::string& savedAt, const std::string& device)
{
    std::string text = std::string(kPrefix) + savedAt;
    if (!device.empty()) text += std::string(kOn) + device;
    return text;
}

CloudSaveDescription CloudSaveDescription::Read(const std::string& description)
{
    const std::string_view prefix = kPrefix;
    if (!description.starts_with(prefix)) return {};
    const std::string rest = description.substr(prefix.size());
    const std::string time = rest.substr(0, kTimeLength);
    if (!LocalDateTime::Parse(time)) return {};
    const std::string after = rest.substr(time.size());
    if (after.empty()) return {time, {}};
    // A tail that is not " on " plus a name discards the time too.
    if (!after.starts_with(kOn) || after.size() == kOn.size()) return {};
    return {time, ShownName(after.substr(kOn.size()))};
}
