#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/graphics/Material.h"

// Puts its sky box material on the scene when it starts (each hotel scene brings its own sky).
class SkyBoxController : public Engine::MonoBehaviour {
public:
    void Start() override;

    Engine::Material skyBox;
};
