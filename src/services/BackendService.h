#pragma once
#include "platform/AppBackendSdk.h"
#include "platform/Component.h"
#include "platform/Task.h"

#include <atomic>
#include <memory>
#include <string>

// The app backend (analytics, push messages). Brought up first at start-up; the start-up waits until its
// dependency check has finished, whatever the check found.
class BackendService : public Component {
public:
    // Realtime-database endpoint; configuration.
    static inline std::string DatabaseURL;
    // The backend; set in the scene.
    std::shared_ptr<IAppBackendSdk> sdk;

    // Timed task launched by the start-up.
    Task Init();
    // Set once, from the check's background continuation; polled once a frame by the main loop.
    bool IsInitialized() const { return check_->finished.load(std::memory_order_acquire); }

private:
    void RequestDependencyCheck();

    // Shared with the background continuation, which may outlive this component.
    struct CheckResult {
        std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
        std::atomic<bool> finished{false};
    };
    std::shared_ptr<CheckResult> check_ = std::make_shared<CheckResult>();
};
