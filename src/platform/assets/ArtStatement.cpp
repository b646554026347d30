/*
 * Returns what follows "key=" in the first matching word; "key=" alone gives an empty string, not
 * nullopt.
 */
#include "platform/assets/ArtStatement.h"

std::optional<std::string> ArtStatement::Option(const std::string& key) const
{
    const std::string prefix = key + "=";
    for (const auto& w : words)
        if (w.compare(0, prefix.size(), prefix) == 0) return w.substr(prefix.size());
    return std::nullopt;
}
