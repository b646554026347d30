#pragma once
#include "platform/AppBackendSdk.h"

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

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

    std::string databaseUrl;
    std::vector<std::string> events;
    TokenHandler onToken;
    MessageHandler onMessage;
    // The threads the set-up after the check ran on.
    std::vector<std::thread::id> setUpThreads;

    void SetDatabaseUrl(const std::string& url) override
    {
        setUpThreads.push_back(std::this_thread::get_id());
        databaseUrl = url;
    }
    DatabaseHandle GetDatabaseRoot() override { return {databaseUrl, "/"}; }
    StorageHandle GetStorage(const std::string& bucket) override { return {bucket}; }
    void SubscribePushMessages(TokenHandler token, MessageHandler message) override
    {
        setUpThreads.push_back(std::this_thread::get_id());
        onToken = std::move(token);
        onMessage = std::move(message);
    }
    void LogEvent(const std::string& name) override { events.push_back(name); }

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
