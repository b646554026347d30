/*
 * Both steps post their answer to one queue, and Poll runs it; the token from the first step is
 * what the second step checks.
 */
#include "platform/local/LocalReviewSdk.h"

#include "platform/Log.h"

namespace {
constexpr const char* kError = "The review service is not available.";
}

void LocalReviewSdk::RequestReviewFlow(std::function<void(const ReviewInfo& info, const std::string& error)> done)
{
    answers_.Post([this, done = std::move(done)] {
        if (done) done(ReviewInfo{fail_ ? "" : "local-review"}, fail_ ? kError : "");
    });
}

void LocalReviewSdk::LaunchReviewFlow(const ReviewInfo& info, std::function<void(const std::string& error)> done)
{
    answers_.Post([this, info, done = std::move(done)] {
        // A failed request hands out an empty token, so launching with it fails too and is not
        // counted.
        const bool ok = !fail_ && !info.token.empty();
        if (ok) {
            ++launches_;
            EngineLog::Info("Review: the desktop has no store; the rating is taken as given");
        }
        if (done) done(ok ? "" : kError);
    });
}
