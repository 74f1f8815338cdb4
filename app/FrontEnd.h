#pragma once

namespace Engine {
class World;
}

namespace Hotel {

// What the frame loop shows the player: nothing (headless), or a window. The driver calls it
// around every frame; a headless run with no front end keeps the virtual clock.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Frames follow the real clock and network answers land whenever they come.
    virtual bool realTime() const = 0;
    // Before each frame; false ends the run (the window was closed).
    virtual bool BeginFrame(Engine::World& world) { return true; }
    // The real length of the frame about to run, seconds.
    virtual float NextFrameStep(float fixedStep) { return fixedStep; }
    virtual void EndFrame(Engine::World& world) {}
    // After the last frame, while the world still stands.
    virtual void Finish(Engine::World& world) {}
};

} // namespace Hotel
