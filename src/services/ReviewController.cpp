/*
 * Runs a two-stage exchange with the review SDK as a task: request the review info, then launch
 * the flow with it. Update polls the SDK each frame, the callbacks mark a shared Answer as done,
 * and Flow resumes once WaitUntil sees the mark. An empty error string means the stage succeeded.
 */
#include "services/ReviewController.h"

#include "core/GameLogger.h"
#include "core/RuntimeDB.h"
#include "platform/SceneSingleton.h"

#include <string>

ReviewController::~ReviewController()
{
    if (Instance == this) Instance = nullptr;
}

void ReviewController::Awake()
{
    RegisterSceneSingleton(Instance, this, DuplicateRemoval::Object);
}

void ReviewController::OnDestroy()
{
    if (Instance == this) Instance = nullptr;
}

void ReviewController::Update()
{
    if (sdk) sdk->Poll();
}

void ReviewController::OpenAppReviewFlow()
{
    GameLogger::Log("Open App Review");
    if (rateIsPlaying) return;
    rate = StartTask(Flow());
}

Task ReviewController::Flow()
{
    GameLogger::Log("Start Flow");
    rateIsPlaying = true;
    if (!sdk) co_return;

    // The answers are kept in the task's frame: the task ends with this component.
    struct Answer {
        bool done = false;
        ReviewInfo info;
        std::string error;
    };
    // Shared by the callback and the wait condition, so an answer that comes after the task has
    // ended still writes to live memory.
    auto request = std::make_shared<Answer>();
    sdk->RequestReviewFlow([request](const ReviewInfo& info, const std::string& error) {
        request->done = true;
        request->info = info;
        request->error = error;
    });
    auto requested = WaitUntil([request] { return request->done; });
    co_await requested;
    if (!request->error.empty()) {
        GameLogger::LogWarning("Review request failed: " + request->error);
        OnFlowEnded.Raise(false);
        co_return;
    }

    auto launch = std::make_shared<Answer>();
    sdk->LaunchReviewFlow(request->info, [launch](const std::string& error) {
        launch->done = true;
        launch->error = error;
    });
    auto launched = WaitUntil([launch] { return launch->done; });
    co_await launched;
    if (!launch->error.empty()) {
        GameLogger::LogWarning("Review flow failed: " + launch->error);
        OnFlowEnded.Raise(false);
        co_return;
    }

    // Cleared only after both stages succeed. The error returns above leave it set, which is how
    // OpenAppReviewFlow turns away requests after a failure.
    rateIsPlaying = false;
    if (RuntimeDB::localUser) {
        RuntimeDB::localUser->Settings.haveReviewedApp = true;
        RuntimeDB::SaveUser();
    }
    OnFlowEnded.Raise(true);
}
