#pragma once
#include "core/FixedLocalTime.h"
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "core/UserJson.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "services/CloudCopyChoice.h"
#include "services/CloudSaveController.h"
#include "services/CloudSaveManager.h"
#include "services/FakeGamesServicesSdk.h"
#include "services/GamesService.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <memory>

// The cloud-save objects of the loading scene on scripted games services, with the record holder's
// static state and the log switch reset around each test.
class CloudSaveFixture : public ::testing::Test {
protected:
    static constexpr const char* kSaveName = "TestSave";

    CloudSaveFixture()
    {
        ResetStatics();
        GameLogger::enableLogging = true;
        runtimeDB = &GameObject::Create("RuntimeDB").AddComponent<RuntimeDB>();
        GameObject& servicesObject = GameObject::Create("GamesService");
        servicesObject.SetActive(false);
        games = &servicesObject.AddComponent<GamesService>();
        games->sdk = sdk;
        games->cloudSaveName = kSaveName;
        servicesObject.SetActive(true);
        manager = &GameObject::Create("CloudSaveManager").AddComponent<CloudSaveManager>();
        controller = &GameObject::Create("CloudSaveController").AddComponent<CloudSaveController>();
        game.Step();
    }
    ~CloudSaveFixture() override { ResetStatics(); }

    static void ResetStatics() { ScopedStatics::ResetAll(); }

    // Runs the games-services initialisation to its end.
    void InitializeServices()
    {
        games->StartTask(games->Init());
        ASSERT_TRUE(game.StepUntil([&] { return games->IsInitialized(); }, 5));
    }

    // As after a read of the cloud copy that settled it: commits go ahead.
    void CloudCopyKnown() { manager->CopyDecided(); }

    FixedLocalTime clock;
    TestGame game;
    std::shared_ptr<FakeGamesServicesSdk> sdk = std::make_shared<FakeGamesServicesSdk>();
    RuntimeDB* runtimeDB = nullptr;
    GamesService* games = nullptr;
    CloudSaveManager* manager = nullptr;
    CloudSaveController* controller = nullptr;
};
