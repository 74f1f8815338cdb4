/*
 * Keeps the single bridge in a function-local static; ResetInstance destroys it, so references
 * from earlier Instance calls and the handlers added to its events are gone.
 */
#include "platform/sdk/U8SDKInterface.h"

namespace {

std::unique_ptr<U8SDKInterface>& Stored() {
    static std::unique_ptr<U8SDKInterface> bridge;
    return bridge;
}

} // namespace

U8SDKInterface& U8SDKInterface::Instance() {
    auto& bridge = Stored();
    if (!bridge) bridge = MakeDeviceBridge(); // may throw: nothing stored then
    return *bridge;
}

void U8SDKInterface::ResetInstance() {
    Stored().reset();
}
