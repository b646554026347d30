// The time host's answer: a time or nothing, and a time read is one the game can write and read back.
#include "FuzzSupport.h"
#include "core/LocalDateTime.h"
#include "economy/NetworkTimeManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text = fuzz::Text(data, size);
    const std::optional<long long> seconds = NetworkTimeManager::ParseBody(text);
    if (!seconds) return 0;
    const std::string written = LocalDateTime::Format(LocalDateTime::FromSeconds(*seconds));
    const auto reread = LocalDateTime::Parse(written);
    fuzz::Check(reread.has_value(), "the host's time can be written and read back: " + written, text);
    fuzz::Check(LocalDateTime::ToSeconds(*reread) == *seconds, "the host's time reads back unchanged: " + written,
                text);
    return 0;
}
