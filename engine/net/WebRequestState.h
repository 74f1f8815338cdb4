#pragma once

#include "engine/net/WebResponse.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// One GET shared by the request handle (main thread), the web worker and the
// completion posted to the main thread. Only the main thread touches `response`,
// `done` and `onDone`; the worker reads the fixed fields and the atomics.
struct WebRequestState {
    std::string url;
    long timeoutMs = 0;
    long connectTimeoutMs = 0; // for the connection alone (0: the transfer's time-out only)
    std::uint64_t maxBytes = 0; // a longer body fails the request (0: no limit)
    std::uint64_t epoch = 0; // the worker's life this request was sent in

    std::atomic<bool> cancelled{false};
    std::atomic<std::uint64_t> receivedBytes{0};
    std::atomic<std::uint64_t> expectedBytes{0};

    bool sent = false;
    bool done = false;
    WebResponse response;
    std::function<void(const WebResponse&)> onDone;
};

} // namespace Engine
