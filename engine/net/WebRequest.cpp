/*
 * Gives the caller a handle on a web request whose state is shared with the worker that runs it.
 * Get fills the limits from the settings, the setters may change them, and Send passes the state
 * on once. Destroying or overwriting the handle aborts a running request, so it must be kept until
 * the answer is there.
 */
#include "engine/net/WebRequest.h"

#include <chrono>
#include <thread>

#include "engine/device/Settings.h"
#include "engine/net/WebRequestState.h"
#include "engine/net/WebWorker.h"

namespace Engine {

const char* ToString(WebResult result) {
    switch (result) {
    case WebResult::InProgress:
        return "InProgress";
    case WebResult::Success:
        return "Success";
    case WebResult::ConnectionError:
        return "ConnectionError";
    case WebResult::ProtocolError:
        return "ProtocolError";
    }
    return "Unknown";
}

WebRequest::WebRequest(std::shared_ptr<WebRequestState> state) : state_(std::move(state)) {}

WebRequest::WebRequest(WebRequest&&) noexcept = default;

// The old request is aborted before its state is let go, or it would run on without an owner. The
// moved-from handle has no state.
WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    if (this != &other) {
        Abort();
        state_ = std::move(other.state_);
    }
    return *this;
}

WebRequest::~WebRequest() {
    Abort();
}

WebRequest WebRequest::Get(std::string url) {
    auto state = std::make_shared<WebRequestState>();
    state->url = std::move(url);
    // Seconds become milliseconds, 30 to 30000, and negative settings become 0.
    state->timeoutMs = std::max(0, Settings::GetInt("webRequestTimeoutSeconds", 30)) * 1000L;
    state->connectTimeoutMs = std::max(0, Settings::GetInt("webConnectTimeoutSeconds", 5)) * 1000L;
    // The floor of 1 keeps a negative setting from turning into a huge unsigned limit. The default
    // is 67,108,864 bytes.
    state->maxBytes = static_cast<std::uint64_t>(std::max(1, Settings::GetInt("webRequestMaxBytes", 64 << 20)));
    return WebRequest(std::move(state));
}

void WebRequest::SetTimeout(int seconds) {
    state_->timeoutMs = std::max(0, seconds) * 1000L;
}

void WebRequest::SetConnectTimeout(int seconds) {
    state_->connectTimeoutMs = std::max(0, seconds) * 1000L;
}

void WebRequest::SetMaxBytes(std::uint64_t bytes) {
    state_->maxBytes = bytes;
}

int WebRequest::Timeout() const {
    return static_cast<int>(state_->timeoutMs / 1000);
}

void WebRequest::Send(std::function<void(const WebResponse&)> onDone) {
    // A second Send is ignored along with its callback; sent is not reset, so repeating needs a
    // new request.
    if (!state_ || state_->sent) return;
    state_->sent = true;
    state_->onDone = std::move(onDone);
    WebWorker::Instance().Start(state_);
}

void WebRequest::Abort() {
    // Does nothing before Send or after the end, so a finished response is not overwritten.
    if (!state_ || !state_->sent || state_->done) return;
    WebWorker::Instance().Cancel(state_);
    state_->onDone = nullptr;
    state_->done = true;
    state_->response = WebResponse{WebResult::ConnectionError, 0, {}, "Request aborted"};
}

const std::string& WebRequest::url() const {
    return state_->url;
}

bool WebRequest::WaitUntilIdle(double limitSeconds) {
    return WaitUntilIdle(limitSeconds, {});
}

// Waits for all requests in flight, not just one. The count is checked before the deadline, so a
// limit of 0 still returns true when nothing is running.
bool WebRequest::WaitUntilIdle(double limitSeconds, const std::function<bool()>& keepWaiting) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (WebWorker::Instance().InFlight() > 0) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        if (keepWaiting && !keepWaiting()) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

bool WebRequest::isDone() const {
    return state_->done;
}

const WebResponse& WebRequest::response() const {
    return state_->response;
}

float WebRequest::downloadProgress() const {
    if (state_->done) return 1.0f;
    const std::uint64_t expected = state_->expectedBytes;
    // Stays 0 while the expected size is unknown; otherwise 512 of 2048 bytes gives 0.25.
    if (expected == 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(state_->receivedBytes) / static_cast<float>(expected));
}

std::uint64_t WebRequest::downloadedBytes() const {
    // After an abort this is 0, because the response was replaced by an empty one.
    if (state_->done) return state_->response.data.size();
    return state_->receivedBytes;
}

void WebRequest::Shutdown() {
    WebWorker::Instance().Stop();
}

} // namespace Engine
