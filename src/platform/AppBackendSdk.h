#pragma once
#include <functional>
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

// The app backend (analytics and push messages).
class IAppBackendSdk {
public:
    virtual ~IAppBackendSdk() = default;
    // Checks (and where it can, fixes) what the backend needs. The continuation runs once, on a background
    // thread and not on the main loop: it must only hand its result over.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) = 0;
};
