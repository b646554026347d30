#pragma once
#include <memory>
#include <string>

class IAppBackendSdk;

// Analytics events by name, through the app backend. Without a backend (or before one is set) an event
// is dropped, as the backend SDK drops what it cannot deliver.
class Analytics {
public:
    static void SetBackend(std::weak_ptr<IAppBackendSdk> backend);
    static void LogEvent(const std::string& name);
};
