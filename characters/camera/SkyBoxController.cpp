/*
 * Writes skyBox into the world's shared RenderSettings, replacing the sky set before.
 */
#include "characters/camera/SkyBoxController.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/graphics/RenderSettings.h"

void SkyBoxController::Start() {
    gameObject().world().System<Engine::RenderSettings>().skybox = skyBox;
}
