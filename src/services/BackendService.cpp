#include "services/BackendService.h"

#include "core/GameLogger.h"

#include <string>

Task BackendService::Init()
{
    GameLogger::LogWarning("Backend initialization started");
    RequestDependencyCheck();
    // Only `this` is captured: the task belongs to this component and ends with it.
    co_await WaitUntil([this] { return IsInitialized(); });
    const DependencyStatus status = check_->status.load(std::memory_order_relaxed);
    if (status != DependencyStatus::Available)
        GameLogger::LogWarning("Could not resolve all backend dependencies: " + std::string(ToString(status)));
    GameLogger::LogWarning("Backend services initialized");
}

void BackendService::RequestDependencyCheck()
{
    std::shared_ptr<CheckResult> check = check_;
    if (!sdk) {
        check->status.store(DependencyStatus::UnavailableMissing, std::memory_order_relaxed);
        check->finished.store(true, std::memory_order_release);
        return;
    }
    // Runs off the main loop: it only hands the result over.
    sdk->CheckAndFixDependenciesAsync([check](DependencyStatus status) {
        check->status.store(status, std::memory_order_relaxed);
        check->finished.store(true, std::memory_order_release);
    });
}
