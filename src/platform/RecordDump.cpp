/*
 * Holds one replaceable callback in run-scoped storage, so a full reset of the scoped statics
 * empties it again, and calls it only when a dump is asked for.
 */
#include "platform/RecordDump.h"

#include "platform/ScopedStatic.h"

#include <algorithm>

namespace {
RecordDump::Provider& CurrentProvider()
{
    static RunScoped<RecordDump::Provider> provider;
    return provider;
}
} // namespace

void RecordDump::SetProvider(Provider provider)
{
    CurrentProvider() = std::move(provider);
}

void RecordDump::Clear()
{
    CurrentProvider() = nullptr;
}

bool RecordDump::HasProvider()
{
    return static_cast<bool>(CurrentProvider());
}

std::optional<std::string> RecordDump::Dump()
{
    if (!CurrentProvider()) return std::nullopt;
    Provider copy = CurrentProvider(); // the provider may replace itself
    std::string text = copy();
    // Each break character becomes its own space, so "\r\n" leaves two.
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    return text;
}
