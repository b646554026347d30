#include "platform/Http.h"

#include <map>

namespace {
// The page is served without a way to the time host: each request fails, on the next Poll() as a
// failed transfer would, never from inside Get().
class OfflineHttpClient : public IHttpClient {
public:
    HttpRequestId Get(const std::string&, HttpCallback done, double) override
    {
        waiting_[nextId_] = std::move(done);
        return nextId_++;
    }
    void Cancel(HttpRequestId id) override { waiting_.erase(id); }
    void Poll() override
    {
        auto due = std::move(waiting_);
        waiting_.clear();
        HttpResponse failed;
        failed.error = "no network in the browser build";
        for (auto& [id, done] : due)
            if (done) done(failed);
    }
    int PendingCount() const override { return static_cast<int>(waiting_.size()); }

private:
    HttpRequestId nextId_ = 1;
    std::map<HttpRequestId, HttpCallback> waiting_;
};
} // namespace

std::shared_ptr<IHttpClient> MakeNetworkHttpClient()
{
    return std::make_shared<OfflineHttpClient>();
}
