/*
 * Runs HTTP GET requests side by side on one libcurl multi handle. Get sets up a transfer and
 * files it in running_ under its id; when libcurl reports it done, CollectFinishedTransfers turns
 * it into a response in finished_, and Poll hands that to the callback. A request that cannot
 * start goes straight to finished_, so its failure too arrives through Poll and not from inside
 * Get. Callbacks may call Get and Cancel, since Poll works on a batch it has taken out of
 * finished_.
 */
#include "platform/CurlHttpClient.h"

#include "platform/Log.h"

#include <algorithm>
#include <curl/curl.h>
#include <mutex>

namespace {
struct ReceivedBody {
    std::string text;
    bool tooLarge = false;
};
} // namespace

// What libcurl points into while a request runs: the body and the error text are written through
// raw pointers, so a Transfer stays at one heap address until its handle has left the multi
// handle.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    HttpCallback done;
    ReceivedBody body;
    char errorText[CURL_ERROR_SIZE] = {};

    ~Transfer()
    {
        if (easy != nullptr) curl_easy_cleanup(easy);
    }
};

namespace {
void InitialiseCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) EngineLog::Error("HTTP: libcurl failed to initialise");
        const curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
        if ((info->features & CURL_VERSION_ASYNCHDNS) == 0)
            EngineLog::Warning("HTTP: this libcurl resolves names synchronously; a slow lookup can pause a frame");
    });
}

// libcurl's write callback. Taking fewer bytes than offered makes libcurl end the transfer with an
// error, and tooLarge records why. With 1,048,000 bytes held, a chunk of 1,000 would pass the
// limit of 1,048,576 and is refused whole.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* body = static_cast<ReceivedBody*>(user);
    const std::size_t bytes = size * count;
    if (body->text.size() + bytes > CurlHttpClient::kMaxBodyBytes) {
        body->tooLarge = true;
        return 0; // aborts the transfer
    }
    body->text.append(data, bytes);
    return bytes;
}

CURLM* Multi(void* multi)
{
    return static_cast<CURLM*>(multi);
}
} // namespace

CurlHttpClient::CurlHttpClient()
{
    InitialiseCurlOnce();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) EngineLog::Error("HTTP: cannot create a libcurl multi handle; every request will fail");
}

CurlHttpClient::~CurlHttpClient()
{
    // Handles leave the multi handle before the Transfers clean them up, and the multi handle goes
    // last, the order libcurl asks for.
    for (auto& [id, transfer] : running_) curl_multi_remove_handle(Multi(multi_), transfer->easy);
    running_.clear();
    if (multi_ != nullptr) curl_multi_cleanup(Multi(multi_));
}

HttpRequestId CurlHttpClient::Get(const std::string& url, HttpCallback done, double timeoutSeconds)
{
    const HttpRequestId id = nextId_++;
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->easy = multi_ != nullptr ? curl_easy_init() : nullptr;
    if (transfer->easy == nullptr) {
        finished_.push_back({id, std::move(transfer->done), HttpResponse{0, {}, "cannot start an HTTP request"}});
        return id;
    }

    // At least 1, because libcurl reads a total timeout of 0 as no limit: 2.5 seconds gives 2500,
    // while 0.0004 would give 0 and becomes 1.
    const long timeoutMs = std::max(1L, static_cast<long>(timeoutSeconds * 1000.0));
    CURL* easy = transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "blockmerge");
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // The id travels with the handle, so a completion message can be matched to its entry in
    // running_.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, reinterpret_cast<char*>(static_cast<std::uintptr_t>(id)));

    if (curl_multi_add_handle(Multi(multi_), easy) != CURLM_OK) {
        finished_.push_back({id, std::move(transfer->done), HttpResponse{0, {}, "cannot start an HTTP request"}});
        return id;
    }
    running_.emplace(id, std::move(transfer));
    return id;
}

void CurlHttpClient::Cancel(HttpRequestId id)
{
    if (auto it = running_.find(id); it != running_.end()) {
        curl_multi_remove_handle(Multi(multi_), it->second->easy);
        running_.erase(it);
    }
    std::erase_if(finished_, [id](const Finished& f) { return f.id == id; });
    // The entry may sit in the batch Poll is walking, out of reach of finished_, so Poll checks
    // this set before each callback.
    if (delivering_) cancelledWhileDelivering_.insert(id);
}

int CurlHttpClient::PendingCount() const
{
    return static_cast<int>(running_.size() + finished_.size());
}

void CurlHttpClient::CollectFinishedTransfers()
{
    int stillRunning = 0;
    curl_multi_perform(Multi(multi_), &stillRunning);

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(multi_), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        char* privateData = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &privateData);
        const auto id = static_cast<HttpRequestId>(reinterpret_cast<std::uintptr_t>(privateData));
        auto it = running_.find(id);
        if (it == running_.end()) continue;
        Transfer& transfer = *it->second;

        HttpResponse response;
        curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Read before the handle is removed below, since removal invalidates the message.
        const CURLcode result = message->data.result;
        // Size comes first: the refused write also makes result an error, and its text would hide
        // the cause.
        if (transfer.body.tooLarge)
            response.error = "response body larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        else if (result != CURLE_OK)
            response.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(result);
        if (response.error.empty()) response.body = std::move(transfer.body.text);

        curl_multi_remove_handle(Multi(multi_), transfer.easy);
        finished_.push_back({id, std::move(transfer.done), std::move(response)});
        running_.erase(it);
    }
}

void CurlHttpClient::Poll()
{
    if (running_.empty() && finished_.empty()) return;
    if (!running_.empty()) CollectFinishedTransfers();

    // Requests a callback starts are delivered at a later Poll, never in this one.
    std::vector<Finished> batch;
    batch.swap(finished_);
    delivering_ = true;
    for (Finished& entry : batch) {
        if (cancelledWhileDelivering_.count(entry.id) != 0) continue;
        if (entry.done) entry.done(entry.response);
    }
    delivering_ = false;
    cancelledWhileDelivering_.clear();
}

void CurlHttpClient::FinishRunningTransfers()
{
    constexpr int kWaitMilliseconds = 50;
    while (multi_ != nullptr && !running_.empty()) {
        CollectFinishedTransfers();
        // Sleeps up to 50 ms, less if a socket stirs, instead of spinning.
        if (!running_.empty()) WaitForActivity(kWaitMilliseconds);
    }
}

void CurlHttpClient::WaitForActivity(int timeoutMilliseconds)
{
    if (multi_ == nullptr || running_.empty()) return;
    curl_multi_poll(Multi(multi_), nullptr, 0, timeoutMilliseconds, nullptr);
}

std::shared_ptr<IHttpClient> MakeNetworkHttpClient()
{
    return std::make_shared<CurlHttpClient>();
}
