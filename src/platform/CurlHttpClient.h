#pragma once
#include "platform/AwaitedWork.h"
#include "platform/Http.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

// HTTP through libcurl's multi interface. Poll() moves every transfer on without waiting (name lookups
// run on curl's resolver thread), so a slow or dead server never holds up a frame in
// the window; each request has its own overall timeout. Only http and https are followed, and bodies over kMaxBodyBytes
// are refused.
class CurlHttpClient : public IHttpClient {
public:
    static constexpr std::size_t kMaxBodyBytes = 1 << 20;

    CurlHttpClient();
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    HttpRequestId Get(const std::string& url, HttpCallback done,
                      double timeoutSeconds = kDefaultTimeoutSeconds) override;
    void Cancel(HttpRequestId id) override;
    void Poll() override;
    int PendingCount() const override;

    // Blocks until a transfer has something to do or the time is up. For tools and tests that have no
    // frame to keep; the game loop only calls Poll().
    void WaitForActivity(int timeoutMilliseconds);

private:
    struct Transfer;
    struct Finished {
        HttpRequestId id;
        HttpCallback done;
        HttpResponse response;
    };

    void CollectFinishedTransfers();
    // Until every running transfer has its answer or its time-out, by the computer's clock.
    void FinishRunningTransfers();

    void* multi_ = nullptr;
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> running_;
    std::vector<Finished> finished_;
    std::set<HttpRequestId> cancelledWhileDelivering_;
    bool delivering_ = false;
    // A simulated clock waits for the transfers: an answer, or the time-out in real seconds, lands on
    // the frame after the request.
    AwaitedWork::Registration awaited_ = AwaitedWork::Register([this] { FinishRunningTransfers(); });
};
