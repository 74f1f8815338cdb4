#pragma once

#include "engine/files/Bytes.h"

#include <string>

namespace Engine {

enum class WebResult {
    InProgress,
    Success,         // HTTP 2xx, or a file:// that was read whole
    ConnectionError, // no connection, refused, timed out, missing file, body cut short
    ProtocolError,   // the server answered with an HTTP status of 400 or more
};

const char* ToString(WebResult result);

// What a finished GET gave. `text()` is the body's bytes as they are (UTF-8 expected).
struct WebResponse {
    WebResult result = WebResult::InProgress;
    long responseCode = 0; // HTTP status; 0 for file:// and when nothing was answered
    Bytes data;
    std::string error; // empty on success

    std::string text() const { return std::string(data.begin(), data.end()); }
    bool succeeded() const { return result == WebResult::Success; }
};

} // namespace Engine
