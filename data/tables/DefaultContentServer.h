#pragma once

#include <string>

namespace Game::Config {

// The content server the build generates (the default tables packed by tools/tablebundler in the
// build tree, <build>/content/server), as a file:// download-server address for AppConfig. Empty
// when the build did not generate one.
std::string DefaultContentServer();

} // namespace Game::Config
