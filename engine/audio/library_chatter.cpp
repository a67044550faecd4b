#include "engine/audio/library_chatter.hpp"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#if defined(__linux__) && !defined(__ANDROID__)
#include <dlfcn.h>
#endif

#include "engine/core/log.hpp"

namespace engine {
namespace {

#if defined(__linux__) && !defined(__ANDROID__)
// ALSA's error handler: printf-style, after the place it was raised.
void AlsaToLog(const char* file, int line, const char* function, int err, const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Info("audio library: ", text, " (", function ? function : "?", ", ", file ? file : "?",
              ":", line, ", error ", err, ")");
}

void RouteAlsaErrors() {
    // The same instance OpenAL Soft loads later; kept loaded so the handler outlives every
    // call into it.
    void* alsa = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(::dlsym(alsa, "snd_lib_error_set_handler")))
        set(&AlsaToLog);
}
#else
void RouteAlsaErrors() {}
#endif

}  // namespace

void QuietSoundLibraries() {
    static bool done = false;
    if (done) return;
    done = true;
    // A player's own setting wins (the last argument keeps it).
    if (!Log::Verbose()) ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    RouteAlsaErrors();
}

}  // namespace engine
