#pragma once
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/ReviewSdk.h"
#include "platform/ScopedStatic.h"
#include "platform/Task.h"

#include <memory>

// Runs the platform's in-app review flow when the player asks for it from the settings. A flow that
// failed blocks further flows until the next run of the app.
class ReviewController : public Component {
public:
    static inline RunScoped<ReviewController*> Instance{nullptr};
    // A review flow ended: true when the player went through it, false when it could not open.
    static inline RunScoped<Event<bool>> OnFlowEnded;

    // A review flow is under way (or one failed this run).
    bool rateIsPlaying = false;
    // The running flow.
    TaskHandle rate;
    // The platform; set in the scene.
    std::shared_ptr<IReviewSdk> sdk;

    void OpenAppReviewFlow();

    ~ReviewController() override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Task Flow();
};
