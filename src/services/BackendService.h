#pragma once
#include "platform/AppBackendSdk.h"
#include "platform/Component.h"
#include "platform/MainLoopQueue.h"
#include "platform/Task.h"

#include <atomic>
#include <memory>
#include <string>

// The app backend (analytics, push messages). Brought up first at start-up; the start-up waits until its
// dependency check has finished, whatever the check found.
class BackendService : public Component {
public:
    // Realtime-database endpoint and storage bucket; configuration.
    static inline std::string DatabaseURL = "https://blockmerge-local.example.invalid";
    static inline std::string StorageBucket = "gs://blockmerge-local.example.invalid";
    // Prepared at start-up, not used further.
    static inline DatabaseHandle reference;
    static inline DatabaseHandle defaultInstance;
    static inline StorageHandle storage;

    // The backend; set in the scene.
    std::shared_ptr<IAppBackendSdk> sdk;

    // Timed task launched by the start-up.
    Task Init();
    // The check has finished and what follows it has run on the main loop.
    bool IsInitialized() const { return initialized_; }

    // Push-message handlers, on the main loop.
    void OnTokenReceived(const std::string& sender, const std::string& token);
    void OnMessageReceived(const std::string& sender, const PushMessage& message);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RequestDependencyCheck();
    void SetUpServices();

    // Shared with the background continuation, which may outlive this component. The continuation only
    // stores the status and raises `finished`; everything else happens on the main loop.
    struct CheckResult {
        std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};
        std::atomic<bool> finished{false};
    };
    std::shared_ptr<CheckResult> check_ = std::make_shared<CheckResult>();
    // Push messages may arrive on any thread; they wait here for the next frame.
    std::shared_ptr<MainLoopQueue> pushMessages_ = std::make_shared<MainLoopQueue>();
    bool initialized_ = false;
};
