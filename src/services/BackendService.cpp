/*
 * Brings the backend up in two steps: a dependency check that may answer on another thread, then
 * the set-up, which Init runs on the main loop. The check's answer crosses over in a pair of
 * atomics; push messages cross in a queue that Update drains every frame.
 */
#include "services/BackendService.h"

#include "core/GameLogger.h"
#include "services/Analytics.h"

#include <string>

void BackendService::Awake()
{
    Analytics::SetBackend(sdk);
}

void BackendService::OnDestroy()
{
    pushMessages_->Clear();
}

void BackendService::Update()
{
    pushMessages_->Drain();
}

Task BackendService::Init()
{
    GameLogger::LogWarning("Backend initialization started");
    RequestDependencyCheck();
    // Only `this` is captured: the task belongs to this component and ends with it.
    co_await WaitUntil([this] { return check_->finished.load(std::memory_order_acquire); });
    // Relaxed is enough here: the acquire load of `finished` pairs with the release store made
    // after the status was written.
    const DependencyStatus status = check_->status.load(std::memory_order_relaxed);
    if (status != DependencyStatus::Available)
        GameLogger::LogWarning("Could not resolve all backend dependencies: " + std::string(ToString(status)));
    else
        SetUpServices();
    // Set after a failed check too, so a start-up waiting on it is never held by a missing
    // dependency.
    initialized_ = true;
    GameLogger::LogWarning("Backend services initialized");
}

void BackendService::RequestDependencyCheck()
{
    std::shared_ptr<CheckResult> check = check_;
    // With no SDK the check finishes at once as UnavailableMissing, so Init goes on and skips
    // SetUpServices, which dereferences `sdk`.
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

void BackendService::SetUpServices()
{
    sdk->SetDatabaseUrl(DatabaseURL);
    reference = sdk->GetDatabaseRoot();
    defaultInstance = reference;
    // Held weakly, so a callback the SDK still keeps does not prolong the queue's life.
    std::weak_ptr<MainLoopQueue> queue = pushMessages_;
    Ref<BackendService> self(this);
    sdk->SubscribePushMessages(
        [queue, self](const std::string& token) {
            if (auto q = queue.lock())
                q->Post([self, token] {
                    // Tested when the queue is drained, not when the message arrives, because the
                    // component may go in between.
                    if (self) self->OnTokenReceived("backend", token);
                });
        },
        [queue, self](const PushMessage& message) {
            if (auto q = queue.lock())
                q->Post([self, message] {
                    if (self) self->OnMessageReceived("backend", message);
                });
        });
    storage = sdk->GetStorage(StorageBucket);
}

void BackendService::OnTokenReceived(const std::string&, const std::string&)
{
    // The token itself identifies the device: it stays out of the log.
    GameLogger::LogWarning("Received Registration Token");
}

void BackendService::OnMessageReceived(const std::string&, const PushMessage& message)
{
    GameLogger::LogWarning("Received Message: " + message.ToString());
}
