#include "engine/core/MonoBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace Engine {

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
