#include "platform/local/LocalAppBackend.h"

#include <fstream>
#include <system_error>

LocalAppBackend::LocalAppBackend(std::filesystem::path dataFolder)
    : dataFolder_(std::move(dataFolder)), worker_([this] { Work(); })
{
}

LocalAppBackend::~LocalAppBackend()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

DependencyStatus LocalAppBackend::CheckDependencies() const
{
    std::error_code error;
    if (!std::filesystem::is_directory(dataFolder_, error)) return DependencyStatus::UnavailableMissing;
    std::ofstream analytics(AnalyticsFile(), std::ios::app);
    return analytics ? DependencyStatus::Available : DependencyStatus::UnavailablePermission;
}

void LocalAppBackend::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation)
{
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(continuation));
    }
    changed_.notify_all();
}

void LocalAppBackend::WaitForChecks()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return requests_.empty() && running_ == 0; });
}

void LocalAppBackend::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !requests_.empty(); });
        if (requests_.empty()) return; // stopping, and nothing left to answer
        auto continuation = std::move(requests_.front());
        requests_.pop_front();
        ++running_;
        lock.unlock();
        const DependencyStatus status = CheckDependencies();
        if (continuation) continuation(status);
        lock.lock();
        --running_;
        changed_.notify_all();
    }
}
