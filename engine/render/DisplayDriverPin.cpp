/*
 * Under the address sanitizer, opens three driver libraries once and drops the handles; other
 * builds get an empty function.
 */
#include "engine/render/DisplayDriverPin.h"

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>

#include <cstdlib>
#include <string>
#endif

namespace Engine::Render {

void KeepDisplayDriverMapped() {
#if defined(__SANITIZE_ADDRESS__)
    static const bool pinned = [] {
        const char* driversPath = std::getenv("LIBGL_DRIVERS_PATH");
        const std::string drivers = driversPath ? driversPath : "/usr/lib/x86_64-linux-gnu/dri";
        // RTLD_NODELETE holds for the whole library, so a later dlclose by other code cannot unmap
        // it.
        for (const std::string& library :
             {std::string("libGLX_mesa.so.0"), std::string("libEGL_mesa.so.0"), drivers + "/swrast_dri.so"})
            dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE); // absent: nothing to pin
        return true;
    }();
    (void)pinned;
#endif
}

} // namespace Engine::Render
