#pragma once

#include <cstdint>

#include "engine/net/WebResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

struct WebRequestState;

// A GET of an http://, https:// or file:// address. The transfer runs on the web
// worker thread; the result arrives on the main thread through MainThreadQueue, where
// isDone() turns true and the completion callback runs. Destroying or aborting a
// request in flight cancels it: no callback follows. Main thread only.
class WebRequest {
public:
    static WebRequest Get(std::string url);

    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    ~WebRequest();

    // Seconds for the whole transfer; 0 waits as long as it takes. Default: the
    // setting "webRequestTimeoutSeconds" (30 when absent). Set before Send(). The connection
    // alone has the setting "webConnectTimeoutSeconds" (5; 0 for none).
    // The longest body taken: setting "webRequestMaxBytes" (64 MiB) unless set here. A longer
    // one (announced or as it arrives) fails as a connection error with a logged reason.
    void SetMaxBytes(std::uint64_t bytes);
    void SetTimeout(int seconds);
    void SetConnectTimeout(int seconds);
    int Timeout() const;

    // Starts the transfer (once); onDone runs on the main thread with the result.
    void Send(std::function<void(const WebResponse&)> onDone = {});
    void Abort();

    const std::string& url() const;
    bool isDone() const;
    // The result once done (result InProgress before).
    const WebResponse& response() const;
    // 0..1 while downloading when the size is known; 1 once done.
    float downloadProgress() const;
    // Body bytes received so far (the whole body once done).
    std::uint64_t downloadedBytes() const;

    // Cancels every transfer in flight and stops the worker thread (joined). No
    // completion runs afterwards, not even one already queued. The next Send starts
    // a new worker. The app calls it at quit.
    static void Shutdown();
    // Blocks until every request sent has its result on the main-thread queue, or the time
    // limit passes; true when nothing is in flight. Headless runs call it before each frame, so
    // a response always arrives on the frame after its request, however fast frames run.
    static bool WaitUntilIdle(double limitSeconds);
    // The same, but gives up as soon as keepWaiting() is false (a quit asked for meanwhile).
    static bool WaitUntilIdle(double limitSeconds, const std::function<bool()>& keepWaiting);

private:
    explicit WebRequest(std::shared_ptr<WebRequestState> state);
    std::shared_ptr<WebRequestState> state_;
};

} // namespace Engine
