#pragma once
#include "platform/AppBackendSdk.h"

#include <functional>
#include <optional>
#include <thread>

// An app backend whose dependency check answers as scripted, always from a thread of its own as the
// real one does. With `answer` set, the check completes before CheckAndFixDependenciesAsync returns;
// without, it waits for Complete().
class FakeAppBackend : public IAppBackendSdk {
public:
    std::optional<DependencyStatus> answer = DependencyStatus::Available;
    int checks = 0;
    std::thread::id continuationThread;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) override
    {
        ++checks;
        pending_ = std::move(continuation);
        if (answer) Complete(*answer);
    }

    void Complete(DependencyStatus status)
    {
        std::thread worker([this, status] {
            continuationThread = std::this_thread::get_id();
            if (pending_) pending_(status);
        });
        worker.join();
        pending_ = nullptr;
    }

private:
    std::function<void(DependencyStatus)> pending_;
};
