#include "engine/json/JsonRecord.h"

namespace Engine::Json::Detail {

// A float widened to double prints as 0.10000000149011612; going through the float's own
// shortest text keeps saved values readable and still reads back to the same float.
double ShortestDouble(float value) {
    if (!std::isfinite(value)) return 0.0;
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double widened = 0.0;
    std::from_chars(buffer, result.ptr, widened); // locale-independent, unlike strtod
    return widened;
}

} // namespace Engine::Json::Detail
