#pragma once
#include <functional>
#include <string>

// What a review-flow request hands back for the launch.
struct ReviewInfo {
    std::string token;
};

// The platform's in-app review. Requests only start work; answers run on the main loop inside Poll(),
// called once a frame, never inside the call that asked. An empty error text means success.
class IReviewSdk {
public:
    virtual ~IReviewSdk() = default;
    virtual void RequestReviewFlow(std::function<void(const ReviewInfo& info, const std::string& error)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const std::string& error)> done) = 0;
    virtual void Poll() = 0;
};
