#pragma once

namespace Game::Config {

// The languages of the UI texts. The game runs in Chinese; nothing selects English.
enum class LocalLanguage {
    ZH_CN = 0,
    EN = 1,
};

} // namespace Game::Config
