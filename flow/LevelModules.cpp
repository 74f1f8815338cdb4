/*
 * Tears down a level's modules in two passes: Dispose on each, then destruction of all.
 */
#include "flow/LevelModules.h"

#include <exception>

#include "engine/core/Log.h"

namespace Game::Level {

LevelModules::~LevelModules() = default;

void LevelModules::DisposeLevelModules() {
    for (size_t i = 0; i < _modules.size(); ++i) {
        try {
            _modules[i]->Dispose();
        } catch (const std::exception& error) {
            Engine::Log::Exception(error);
        }
    }
    // Destruction waits until the loop is done, so every module object still exists while another
    // is disposing.
    _modules.clear();
}

} // namespace Game::Level
