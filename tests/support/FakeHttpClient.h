#pragma once
#include "platform/Http.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

// Scripted HTTP for tests. An answer scripted for a URL is used by the next request to it; a request
// without one waits until the test answers it with Respond(). Either way the callback runs at the
// next Poll(), as with the real client.
class FakeHttpClient : public IHttpClient {
public:
    struct Request {
        HttpRequestId id;
        std::string url;
        double timeoutSeconds;
    };

    static HttpResponse Answer(std::string body, long status = 200)
    {
        return HttpResponse{status, std::move(body), {}};
    }
    static HttpResponse Failure(std::string error) { return HttpResponse{0, {}, std::move(error)}; }

    void ScriptResponse(const std::string& url, HttpResponse response)
    {
        scripted_[url].push_back(std::move(response));
    }

    // Answers a waiting request; false when it is not waiting (unknown, cancelled or already answered).
    bool Respond(HttpRequestId id, HttpResponse response)
    {
        auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const Pending& p) { return p.id == id; });
        if (it == waiting_.end()) return false;
        ready_.push_back({it->id, std::move(it->done), std::move(response)});
        waiting_.erase(it);
        return true;
    }
    bool RespondToLast(HttpResponse response)
    {
        return !waiting_.empty() && Respond(waiting_.back().id, std::move(response));
    }

    HttpRequestId Get(const std::string& url, HttpCallback done,
                      double timeoutSeconds = kDefaultTimeoutSeconds) override
    {
        const HttpRequestId id = nextId_++;
        requests_.push_back({id, url, timeoutSeconds});
        auto script = scripted_.find(url);
        if (script != scripted_.end() && !script->second.empty()) {
            ready_.push_back({id, std::move(done), std::move(script->second.front())});
            script->second.pop_front();
        } else {
            waiting_.push_back({id, std::move(done), {}});
        }
        return id;
    }

    void Cancel(HttpRequestId id) override
    {
        auto matches = [id](const Pending& p) { return p.id == id; };
        std::erase_if(waiting_, matches);
        std::erase_if(ready_, matches);
        if (delivering_) cancelledWhileDelivering_.push_back(id);
    }

    void Poll() override
    {
        ++polls_;
        std::vector<Pending> batch;
        batch.swap(ready_);
        delivering_ = true;
        for (Pending& p : batch) {
            const bool cancelled = std::find(cancelledWhileDelivering_.begin(), cancelledWhileDelivering_.end(),
                                             p.id) != cancelledWhileDelivering_.end();
            if (!cancelled && p.done) p.done(p.response);
        }
        delivering_ = false;
        cancelledWhileDelivering_.clear();
    }

    int PendingCount() const override { return static_cast<int>(waiting_.size() + ready_.size()); }

    // Every request ever made, in order.
    const std::vector<Request>& Requests() const { return requests_; }
    int PollCount() const { return polls_; }

private:
    struct Pending {
        HttpRequestId id;
        HttpCallback done;
        HttpResponse response;
    };

    HttpRequestId nextId_ = 1;
    std::map<std::string, std::deque<HttpResponse>> scripted_;
    std::vector<Pending> waiting_;
    std::vector<Pending> ready_;
    std::vector<Request> requests_;
    std::vector<HttpRequestId> cancelledWhileDelivering_;
    bool delivering_ = false;
    int polls_ = 0;
};
