#pragma once
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Task.h"

#include <memory>
#include <string>

struct AsyncOperation;
class AdsController;
class BackendService;
class CloudSaveController;
class GamesService;
class RuntimeDB;
class SODatabasesInstanceService;

// The start-up object of the loading scene. Brings the services up in a fixed order, makes sure a player
// record exists, publishes the catalogues, switches saving on and loads the main scene; then keeps the
// autosave and the record dump running for the life of the process. Survives the change of scene.
class Loader : public Component {
public:
    enum class State {
        BackendWait,
        GamesServicesWait,
        SignInWait,
        RecordWait,
        CatalogueWait,
        AdvertisingWait,
        SceneLoading,
        Running,
    };

    static constexpr int kMainSceneIndex = 1;
    static constexpr double kAutosaveSeconds = 60;
    static constexpr double kRecordDumpSeconds = 5;
    static constexpr double kActivationDelaySeconds = 1;
    // A load held back reports 0.9 once it has loaded.
    static constexpr float kLoadedProgress = 0.89f;
    static constexpr const char* kSaveErrorMessage = "CANNOT SAVE. TRYING AGAIN...";

    // Set in the scene.
    Ref<BackendService> backendService;
    Ref<SODatabasesInstanceService> databasesService;
    Ref<AdsController> adsController;
    Ref<RuntimeDB> runtimeDB;
    Ref<GamesService> gamesService;
    Ref<CloudSaveController> cloudSaveController;
    // Scene setting, copied into GameLogger.enableLogging when the object is created.
    bool isLoggingEnabled = false;
    // Scene setting: real seconds that start-up gives the sign-in, and the cloud load it starts, before it
    // goes on with the local record or a fresh one.
    double signInWaitSeconds = 10;

    Task InitializeGameParameters();
    Task LoadScene();
    Task CheckForUser();
    Task AutoSaving();

    State state() const { return state_; }
    // The background load of the main scene, once launched.
    const AsyncOperation* mainSceneLoad() const { return mainSceneLoad_.get(); }

protected:
    void Awake() override;

private:
    bool SignedIn() const;
    bool SignInRefused() const;
    bool SignInTimeIsUp() const;
    std::string WaitText() const;
    void GoOnWithoutCloud(const std::string& reason);
    static void SaveLocalThenCloud();

    State state_ = State::BackendWait;
    double signInDeadline_ = 0;
    std::shared_ptr<AsyncOperation> mainSceneLoad_;
};
