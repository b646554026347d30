/*
 * Holds the backend through a weak pointer, so logging never keeps it alive; LogEvent locks it for
 * the length of one call.
 */
#include "services/Analytics.h"

#include "platform/AppBackendSdk.h"
#include "platform/ScopedStatic.h"

namespace {
std::weak_ptr<IAppBackendSdk>& Backend()
{
    static RunScoped<std::weak_ptr<IAppBackendSdk>> backend;
    return backend;
}
} // namespace

void Analytics::SetBackend(std::weak_ptr<IAppBackendSdk> backend)
{
    Backend() = std::move(backend);
}

void Analytics::LogEvent(const std::string& name)
{
    if (auto backend = Backend().lock()) backend->LogEvent(name);
}
