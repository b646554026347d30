#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct HttpResponse {
    long status = 0;   // HTTP status; 0 when no answer came
    std::string body;  // as received
    std::string error; // empty when the exchange completed (whatever the status)

    bool Ok() const { return error.empty() && status >= 200 && status < 300; }
};

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(const HttpResponse&)>;

// Asynchronous HTTP for the main loop. Get() only starts a request; the main loop calls Poll() once a
// frame and callbacks run only there, on the main thread, never from inside Get(). A callback may
// start or cancel requests.
class IHttpClient {
public:
    static constexpr double kDefaultTimeoutSeconds = 10.0;

    virtual ~IHttpClient() = default;
    virtual HttpRequestId Get(const std::string& url, HttpCallback done,
                              double timeoutSeconds = kDefaultTimeoutSeconds) = 0;
    // The callback of a cancelled request never runs. Unknown or finished ids are ignored.
    virtual void Cancel(HttpRequestId id) = 0;
    virtual void Poll() = 0;
    virtual int PendingCount() const = 0;
};

// The client that reaches the network: libcurl on the desktop; the browser build has none and its
// stand-in answers every request with an error (the game then goes on without network time).
std::shared_ptr<IHttpClient> MakeNetworkHttpClient();
