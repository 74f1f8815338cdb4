/*
 * Forwards coroutine calls to the scheduler of the world that holds this behaviour's object, and
 * picks the frame-call table for behaviours whose type is not known.
 */
#include "engine/core/MonoBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

const MonoBehaviour::FrameCalls& MonoBehaviour::VirtualFrameCalls(std::uint8_t flags) {
    // Position equals flag value: kUpdate | kFixedUpdate is 5 and picks entry 5. The mask keeps
    // the index within the table.
    static constexpr const FrameCalls* kByFlags[] = {
        &kFrameCalls<AnyType, 0>, &kFrameCalls<AnyType, 1>, &kFrameCalls<AnyType, 2>,
        &kFrameCalls<AnyType, 3>, &kFrameCalls<AnyType, 4>, &kFrameCalls<AnyType, 5>,
        &kFrameCalls<AnyType, 6>, &kFrameCalls<AnyType, 7>,
    };
    return *kByFlags[flags & kAllFrameCallbacks];
}

CoroutineHandle MonoBehaviour::StartCoroutine(Coroutine routine) {
    return gameObject().world().coroutines().StartCoroutine(*this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(CoroutineHandle routine) {
    gameObject().world().coroutines().Stop(routine);
}

void MonoBehaviour::StopAllCoroutines() {
    gameObject().world().coroutines().StopOwnedBy(*this);
}

} // namespace Engine
