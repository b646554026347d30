#pragma once
#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/GameObject.h"
#include "platform/ScopedStatic.h"
#include "platform/local/LocalAdScreen.h"
#include "platform/local/LocalAdsSdk.h"
#include "platform/ui/Button.h"
#include "services/AdsController.h"
#include "services/Analytics.h"
#include "services/FakeAppBackend.h"
#include "support/TestGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

// The adverts' owner on the desktop stand-in, with analytics caught by a fake backend. The stand-in
// answers from its worker thread: every frame here waits for the worker, so the answers arrive on the
// frame after, the same in every run.
class AdsTest : public ::testing::Test {
protected:
    static constexpr double kLoad = 1.5;
    static constexpr double kAdvert = 5;

    AdsTest()
    {
        ScopedStatics::ResetAll();
        GameLogger::enableLogging = true;
        Analytics::SetBackend(analytics);
        auto user = std::make_unique<User>();
        user->userProgress.TutorialProgress.mainTutorialComplete = true;
        user->userProgress.TutorialProgress.newTutorialComplete = true;
        RuntimeDB::localUser = std::move(user);
        RuntimeDB::savingAllowed = true;
    }
    ~AdsTest() override { ScopedStatics::ResetAll(); }

    // The controller with an SDK of that behaviour; `start` runs the start-up's Init.
    AdsController& Make(LocalAdsBehaviour behaviour = LocalAdsBehaviour::Fill, bool start = true)
    {
        LocalAdsOptions options;
        options.behaviour = behaviour;
        options.loadSeconds = kLoad;
        options.advertSeconds = kAdvert;
        sdk = std::make_shared<LocalAdsSdk>(options);
        GameObject& object = GameObject::Create("AdsController");
        object.SetActive(false);
        ads = &object.AddComponent<AdsController>();
        ads->sdk = sdk;
        object.SetActive(true);
        if (start) ads->StartTask(ads->Init());
        return *ads;
    }

    void Frame()
    {
        g.Step();
        if (sdk) sdk->WaitForWorker();
    }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
    // Init, the SDK's answer and the first loads.
    void UntilLoaded() { Seconds(kLoad + 0.2); }

    LocalAdScreen* Screen() const
    {
        GameObject* object = g.engine().FindObjectByName(LocalAdScreen::kName);
        return object ? object->GetComponent<LocalAdScreen>() : nullptr;
    }
    void CloseScreen()
    {
        ASSERT_NE(Screen(), nullptr);
        g.Click(LocalAdScreen::kCloseButtonName);
        Frames(2);
    }
    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(analytics->events.begin(), analytics->events.end(), event));
    }

    mutable TestGame g;
    std::shared_ptr<FakeAppBackend> analytics = std::make_shared<FakeAppBackend>();
    std::shared_ptr<LocalAdsSdk> sdk;
    AdsController* ads = nullptr;
};
