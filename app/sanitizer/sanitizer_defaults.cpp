// Sanitizer settings of the sanitizer builds of the game and of the test program, built in
// so they hold however either is started (CTest, a debugger, a script, by hand). Only leaks
// inside system libraries that the game cannot free are suppressed (GL drivers, X11,
// fontconfig, D-Bus, SDL's device probing, OpenAL); our own code is never listed here.
extern "C" {

const char* __asan_default_options() { return "detect_leaks=1:abort_on_error=0"; }

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:swrast_dri\n"
           "leak:libEGL_mesa\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libSDL2\n"
           "leak:libopenal\n";
}
}
