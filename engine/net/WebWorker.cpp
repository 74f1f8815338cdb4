/*
 * Runs GETs on one background thread through a libcurl multi handle and hands their results to the
 * main thread. Start and Cancel put shared request states on lists under mutex_ and wake the loop
 * in Run. Run swaps those lists out, builds a Transfer for a new state, drives the transfers
 * together and posts a Deliver when one finishes. Deliver, on the main thread, drops results that
 * were cancelled or sent before a Stop. libcurl holds raw pointers into a Transfer, so it must
 * stay at one address while its handle is in use.
 */
#include "engine/net/WebWorker.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/WebRequestState.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace Engine {
namespace {

// The reason of a body refused for its length (logged on the main thread).
constexpr std::string_view kTooLarge = "the body is larger than ";

struct EasyDeleter {
    void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

// One transfer as the worker holds it.
struct Transfer {
    std::shared_ptr<WebRequestState> state;
    std::unique_ptr<CURL, EasyDeleter> easy;
    Bytes body;
    bool tooLarge = false;
    // libcurl writes its message here and needs a buffer of CURL_ERROR_SIZE bytes. It starts
    // empty, so ResponseOf can tell when no message was given.
    char errorText[CURL_ERROR_SIZE] = {};
};

// libcurl calls this with each piece of the body; returning less than it was given ends the
// transfer with an error. With a limit of 10 and 8 bytes held, a piece of 4 is refused (12 > 10)
// and a piece of 2 is taken.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    if (transfer->state->cancelled) return 0; // stops the transfer
    const std::size_t bytes = size * count;
    // A body past the limit is refused as it arrives, whatever length was announced.
    if (transfer->state->maxBytes > 0 && transfer->body.size() + bytes > transfer->state->maxBytes) {
        // Tells ResponseOf that the length was the reason, since a cancel stops the transfer with
        // the same libcurl code.
        transfer->tooLarge = true;
        transfer->body = Bytes();
        return 0; // stops the transfer
    }
    transfer->body.insert(transfer->body.end(), data, data + bytes);
    return bytes;
}

// Publishes the byte counts through the atomics and ends the transfer by returning non-zero after
// a cancel. libcurl passes 0 for an unknown total, so expectedBytes stays 0 then.
int OnProgress(void* user, curl_off_t expected, curl_off_t received, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    transfer->state->expectedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(expected, 0));
    transfer->state->receivedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(received, 0));
    return transfer->state->cancelled ? 1 : 0;
}

// Gives null when libcurl has no handle to offer. The Transfer lives on the heap because the
// handle keeps raw pointers to it and to errorText; moving the unique_ptr into Run's list leaves
// them valid.
std::unique_ptr<Transfer> MakeTransfer(std::shared_ptr<WebRequestState> state) {
    auto transfer = std::make_unique<Transfer>();
    transfer->state = std::move(state);
    transfer->easy.reset(curl_easy_init());
    CURL* easy = transfer->easy.get();
    if (!easy) return nullptr;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->state->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A redirect may not turn a download into a read of a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Without this libcurl may use signals for time-outs, which does not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, transfer->state->timeoutMs);
    // A host that never completes the handshake fails in seconds, not at the transfer's end.
    if (transfer->state->connectTimeoutMs > 0)
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, transfer->state->connectTimeoutMs);
    // An announced length past the limit is refused before any of the body is read.
    if (transfer->state->maxBytes > 0)
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer->state->maxBytes));
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "hotel");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, transfer.get());
    // Progress calls are off by default; OnProgress would not run without this.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    // Run gets the Transfer back from a finished easy handle through this pointer.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    return transfer;
}

// Takes the body out of a finished transfer and sorts the outcome. A status such as 404 still
// arrives with CURLE_OK, so the code alone does not mean success: 204 becomes Success, 404 becomes
// ProtocolError with the error "HTTP 404" and keeps its body.
WebResponse ResponseOf(Transfer& transfer, CURLcode code) {
    WebResponse response;
    CURL* easy = transfer.easy.get();
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
    // Moved before the code is checked, so a failed transfer also hands on the bytes it had
    // received, unless it failed for its length.
    response.data = std::move(transfer.body);
    if (code != CURLE_OK) {
        // Refused, unreachable, timed out, missing file, a body shorter than announced, or
        // longer than the limit.
        response.result = WebResult::ConnectionError;
        if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            response.data.clear();
            // Must begin with kTooLarge: Deliver picks the failures to log by that prefix.
            response.error = std::string(kTooLarge) + std::to_string(transfer.state->maxBytes) + " bytes";
        } else {
            response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        }
        return response;
    }
    const char* scheme = nullptr;
    curl_easy_getinfo(easy, CURLINFO_SCHEME, &scheme);
    const bool isFile = scheme && std::string_view(scheme) == "FILE";
    // A file read leaves responseCode at 0, which the status range alone would turn into a
    // ProtocolError.
    if (isFile || (response.responseCode >= 200 && response.responseCode < 300)) {
        response.result = WebResult::Success;
    } else {
        response.result = WebResult::ProtocolError;
        response.error = "HTTP " + std::to_string(response.responseCode);
    }
    return response;
}

// Runs on the main thread.
void Deliver(const std::shared_ptr<WebRequestState>& state, WebResponse response) {
    // Covers a cancel or a Stop that came after the result was queued; response, done and onDone
    // then stay as they were.
    if (state->cancelled || state->epoch != WebWorker::Instance().Epoch()) return;
    if (response.error.starts_with(kTooLarge)) Log::Warning("web: " + state->url + ": " + response.error);
    state->response = std::move(response);
    state->done = true;
    // Moved out after done is set, so the callback sees a finished request, and what it captured
    // is released when this function returns.
    auto onDone = std::move(state->onDone);
    if (!onDone) return;
    // A throwing callback must not cost the other results queued in the same drain.
    try {
        onDone(state->response);
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

// The worker can be started again after a Stop, but libcurl's global start-up runs once for the
// whole process.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("web: libcurl failed to start");
    });
}

} // namespace

WebWorker& WebWorker::Instance() {
    // The queue's statics must outlive the worker, whose thread posts to it until joined.
    static const std::size_t touchQueue = MainThreadQueue::Pending();
    (void)touchQueue;
    static WebWorker worker;
    return worker;
}

WebWorker::~WebWorker() {
    Stop();
}

// thread_ and multi_ are used here without the lock, so calls to Start, Cancel and Stop must not
// overlap.
std::uint64_t WebWorker::Start(std::shared_ptr<WebRequestState> request) {
    if (!thread_.joinable()) {
        InitCurlOnce();
        multi_ = curl_multi_init();
        thread_ = std::thread([this] { Run(); });
    }
    {
        std::lock_guard lock(mutex_);
        // Stamped before the worker can see the request and under the lock that guards epoch_, so
        // Deliver can later compare the two.
        request->epoch = epoch_;
        incoming_.push_back(std::move(request));
        // Raised before the lock is released: the worker cannot count the request off before it
        // was counted in.
        ++inFlight_;
    }
    Wake();
    return Epoch();
}

void WebWorker::Cancel(const std::shared_ptr<WebRequestState>& request) {
    // Set even when no worker runs, because a result already queued is dropped by this flag.
    request->cancelled = true;
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        cancels_.push_back(request);
    }
    Wake();
}

// Ends the thread and resets the state so that a later Start can begin again. Raising epoch_ makes
// results that are already queued stale, so Deliver drops them.
void WebWorker::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        ++epoch_;
    }
    Wake();
    thread_.join();
    // Has to wait for the join, since the worker uses multi_ until Run returns.
    curl_multi_cleanup(multi_);
    multi_ = nullptr;
    std::lock_guard lock(mutex_);
    stopping_ = false;
    // Requests the worker had not yet taken end here, with no result posted.
    incoming_.clear();
    cancels_.clear();
    inFlight_ = 0;
}

std::uint64_t WebWorker::Epoch() const {
    std::lock_guard lock(mutex_);
    return epoch_;
}

void WebWorker::Wake() {
    if (multi_) curl_multi_wakeup(multi_);
}

// Each pass takes the waiting requests and cancels, lets libcurl advance the transfers, posts what
// finished and then sleeps. The lock is held just for the swap, so callers do not wait on network
// work.
void WebWorker::Run() {
    std::vector<std::unique_ptr<Transfer>> transfers;
    const auto remove = [&](Transfer* transfer) {
        // The easy handle must leave the multi handle before the erase below destroys it.
        curl_multi_remove_handle(multi_, transfer->easy.get());
        std::erase_if(transfers, [&](const auto& held) { return held.get() == transfer; });
    };
    for (;;) {
        std::vector<std::shared_ptr<WebRequestState>> incoming;
        std::vector<std::shared_ptr<WebRequestState>> cancels;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            incoming.swap(incoming_);
            cancels.swap(cancels_);
        }
        for (auto& state : incoming) {
            // Cancelled before it was taken. Its entry in the cancel list will find no transfer,
            // so it is counted off once.
            if (state->cancelled) {
                --inFlight_;
                continue;
            }
            std::unique_ptr<Transfer> transfer = MakeTransfer(state);
            if (!transfer || curl_multi_add_handle(multi_, transfer->easy.get()) != CURLM_OK) {
                WebResponse failed{WebResult::ConnectionError, 0, {}, "cannot start the transfer"};
                MainThreadQueue::Post([state, failed]() mutable { Deliver(state, std::move(failed)); });
                // Lowered after the post, so a count of zero means that the results are already on
                // the main-thread queue.
                --inFlight_;
                continue;
            }
            transfers.push_back(std::move(transfer));
        }
        for (const auto& state : cancels) {
            const auto found = std::find_if(transfers.begin(), transfers.end(),
                                            [&](const auto& transfer) { return transfer->state == state; });
            // Nothing is found when the transfer has already finished or was never started; it has
            // been counted off by then.
            if (found != transfers.end()) {
                remove(found->get());
                --inFlight_;
            }
        }

        int running = 0;
        curl_multi_perform(multi_, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            // Copied now because the message does not outlive the removal of its handle.
            const CURLcode code = message->data.result;
            if (!transfer->state->cancelled) {
                // The capture builds the response here on the worker, while the easy handle still
                // exists; the main thread gets a finished value.
                MainThreadQueue::Post(
                    [state = transfer->state, response = ResponseOf(*transfer, code)]() mutable {
                        Deliver(state, std::move(response));
                    });
            }
            remove(transfer);
            --inFlight_;
        }
        // Sleeps until a socket is ready, Wake is called or a second has passed. A wake-up given
        // before the poll begins is kept and makes it return at once.
        curl_multi_poll(multi_, nullptr, 0, 1000, nullptr);
    }
    // Still unfinished at a Stop: the handles are detached before `transfers` destroys them, and
    // no result is posted.
    for (auto& transfer : transfers)
        curl_multi_remove_handle(multi_, transfer->easy.get());
}

} // namespace Engine
