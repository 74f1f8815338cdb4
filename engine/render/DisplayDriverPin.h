#pragma once

namespace Engine::Render {

// Under the address sanitizer's leak check: keeps Mesa's GL libraries and its DRI driver mapped
// until the process ends. SDL's renderer loads them and unloads them when the last window
// closes; what the driver keeps in its globals then reads as leaked from an unknown module,
// which no suppression can name, and every run that opened a window fails at exit. Pinned, that
// memory stays reachable, as it is; leaks of our own code are reported as before. Does nothing
// in other builds. Safe to call more than once.
void KeepDisplayDriverMapped();

} // namespace Engine::Render
