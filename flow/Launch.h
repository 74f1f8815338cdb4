#pragma once

#include <string>

namespace Game {

// How this run reaches the content server.
struct LaunchOptions {
    bool offline = false;   // start as a device without network (cached tables, no login)
    std::string contentUrl; // the download server; empty: the settings' (or this build's own)
};

// Everything the start scene needs before it loads: the component types its files name, the
// network state, the download server, and the hooks that tie the saved model to the login,
// the services hub and analytics. Call once per run, before loading build index 0.
void PrepareLaunch(const LaunchOptions& options);

} // namespace Game
