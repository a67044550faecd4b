// SDL and Mesa unload the GL driver when a window closes. Memory those drivers keep for
// the life of the process then shows up in the leak report with no module name, so the
// leak suppressions (sanitizer_defaults.cpp) cannot match it. Loading the drivers once more
// with RTLD_NODELETE keeps them mapped until the process ends and their frames stay named.
#include <dlfcn.h>

#include <initializer_list>

namespace {

struct PinGraphicsLibraries {
    PinGraphicsLibraries() {
        for (const char* name : {"libGL.so.1", "libGLX_mesa.so.0", "libEGL_mesa.so.0",
                                 "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                                 "libdbus-1.so.3"}) {
            dlopen(name, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);  // absent ones are fine
        }
    }
} pinGraphicsLibraries;

}  // namespace
