#pragma once
#include "platform/MainLoopQueue.h"
#include "platform/ReviewSdk.h"

// The review flow on a desktop: there is no store to rate in, so each step answers at the next frame,
// successfully, or with an error when made to fail (the runner's --review fail).
class LocalReviewSdk : public IReviewSdk {
public:
    explicit LocalReviewSdk(bool fail = false) : fail_(fail) {}

    void RequestReviewFlow(std::function<void(const ReviewInfo& info, const std::string& error)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const std::string& error)> done) override;
    void Poll() override { answers_.Drain(); }

    int launches() const { return launches_; }

private:
    bool fail_;
    int launches_ = 0;
    MainLoopQueue answers_;
};
