/*
 * Gives the fuzz targets their abort on a broken promise, a silent engine log and the paths of the
 * catalogue files.
 */
#include "FuzzSupport.h"

#include "platform/Log.h"

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void Fail(const std::string& promise, std::string_view input)
{
    // A string_view need not end in a null, hence the explicit length, cut to 2000 bytes; the size
    // printed is the full one.
    std::fprintf(stderr, "broken promise: %s\ninput (%zu bytes): %.*s\n", promise.c_str(), input.size(),
                 static_cast<int>(input.size() > 2000 ? 2000 : input.size()), input.data());
    std::abort();
}

void QuietLog()
{
    EngineLog::SetSink([](LogLevel, const std::string&) {});
}

std::string DataFile(const std::string& name)
{
    return std::string(BLOCKMERGE_SOURCE_DIR) + "/data/" + name;
}

} // namespace fuzz
