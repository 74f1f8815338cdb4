// Under the leak checker: keeps the GL display driver mapped until the process ends.
//
// SDL's renderer loads Mesa's GLX library and its DRI driver and unloads them when the last
// window closes. What the driver keeps in its globals then reads as leaked from an unknown
// module, which no suppression can name, and every window test fails at exit. Pinned, that
// memory stays reachable as it really is; leaks of our own code are reported as before, and
// the rest of the display stack's are named in tests/lsan.supp.
#if defined(__SANITIZE_ADDRESS__)

#include <dlfcn.h>

#include <cstdlib>
#include <string>

namespace {

const bool kPinned = [] {
    const char* driversPath = std::getenv("LIBGL_DRIVERS_PATH");
    const std::string drivers = driversPath ? driversPath : "/usr/lib/x86_64-linux-gnu/dri";
    for (const std::string& library : {std::string("libGLX_mesa.so.0"), drivers + "/swrast_dri.so"})
        dlopen(library.c_str(), RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE); // absent: nothing to pin
    return true;
}();

} // namespace

#endif
