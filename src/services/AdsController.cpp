#include "services/AdsController.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/SceneSingleton.h"

AdsController::~AdsController()
{
    if (Instance == this) Instance = nullptr;
}

void AdsController::Awake()
{
    if (!RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object)) return;
}

void AdsController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

Task AdsController::Init()
{
    co_await NextFrame();
    const User* user = RuntimeDB::localUser.get();
    if (user && user->userProgress.TutorialProgress.IsComplete()) Initialize();
    adsLoaded = true;
    GameLogger::Log("Ads Initialized Successfully");
}

void AdsController::Initialize()
{
    GameLogger::Log("Advertising SDK initialization requested");
}
