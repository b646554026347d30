#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

// Result of the app backend's dependency check.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

constexpr std::string_view ToString(DependencyStatus status)
{
    switch (status) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
    case DependencyStatus::UnavailableUpdateRequired: return "UnavailableUpdateRequired";
    case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// A push message as the backend delivers it.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    // "from=...; key=value; ..." for the log.
    std::string ToString() const
    {
        std::string text = "from=" + from;
        for (const auto& [key, value] : data) text += "; " + key + "=" + value;
        return text;
    }
};

// Handles of the realtime database and the storage bucket: prepared at start-up, not used further.
struct DatabaseHandle {
    std::string url;
    std::string path; // "/" for the root reference
};
struct StorageHandle {
    std::string bucket;
};

// The app backend (analytics and push messages).
class IAppBackendSdk {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;

    virtual ~IAppBackendSdk() = default;
    // Checks (and where it can, fixes) what the backend needs. The continuation runs once, on a background
    // thread and not on the main loop: it must only hand its result over.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;

    // The default app's database endpoint option.
    virtual void SetDatabaseUrl(const std::string& url) = 0;
    virtual DatabaseHandle GetDatabaseRoot() = 0;
    virtual StorageHandle GetStorage(const std::string& bucket) = 0;
    // Push-message notifications; they may arrive on any thread.
    virtual void SubscribePushMessages(TokenHandler onToken, MessageHandler onMessage) = 0;
    // One analytics event, by name, without parameters. Called on the main loop.
    virtual void LogEvent(const std::string& name) = 0;
};
