#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GamesServicesSdk.h"
#include "services/GamesServiceError.h"

// The sign-in flow and what the game does with cloud-save results. One scene object in the loading scene.
class CloudSaveController : public Component {
public:
    // Signs in; on success loads the cloud copy if no record has been loaded yet.
    void Login();
    void Logout();
    void Save();
    void Load();

    void OnLoginSuccess();
    void OnLoginFail();
    void AfterSave(SavedGameRequestStatus status);
    // Marks the record as loaded; a failed load leaves the player with a fresh record.
    void AfterLoad(SavedGameRequestStatus status);
    void OnPlayError(GamesServiceError error);

protected:
    void Start() override;

private:
    Subscription onSave_;
    Subscription onLoad_;
};
