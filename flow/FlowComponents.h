#pragma once

namespace Game {

// Registers the scene root views (GameView, LevelView) with their serialised fields, so the start
// scene and the hotel scenes can name them. Safe to call more than once.
class FlowComponents {
public:
    static void Register();
};

} // namespace Game
