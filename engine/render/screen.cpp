/*
 * Changes the window's size and display mode through SDL and remembers the drawable size last
 * seen. A request stores the mode, applies it and then reads back what the window really got,
 * while ObserveWindow picks up changes made by hand. Both paths end in Observe, which stores the
 * size and raises onResize only for a real change.
 */
#include "engine/render/screen.hpp"

#include <SDL.h>

#include "engine/core/log.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/platform/app.hpp"

namespace engine {
namespace {

const bool gScreenReset = StaticReset::Add([] { Screen::onResize.Clear(); });

SDL_Window* CurrentWindow() {
    App* app = App::Current();
    if (!app || !app->window()) return nullptr;
    return app->window()->Handle();
}

void ApplyMode(SDL_Window* window, FullScreenMode mode, int width, int height) {
    switch (mode) {
    case FullScreenMode::ExclusiveFullScreen: {
        SDL_DisplayMode wanted{};
        wanted.w = width;
        wanted.h = height;
        SDL_DisplayMode closest{};
        // SDL answers with a negative index on failure; the first display is used then.
        const int display = std::max(0, SDL_GetWindowDisplayIndex(window));
        // Exclusive full screen takes its resolution from the window's display mode, so this has
        // to come before the switch. When no mode is close enough, the window keeps the display
        // mode it had.
        if (SDL_GetClosestDisplayMode(display, &wanted, &closest)) SDL_SetWindowDisplayMode(window, &closest);
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
            Log::Warning("exclusive full screen refused: ", SDL_GetError());
        break;
    }
    case FullScreenMode::FullScreenWindow:
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            Log::Warning("borderless full screen refused: ", SDL_GetError());
        break;
    case FullScreenMode::MaximizedWindow:
        // Full screen is left first, so that the size and the maximising act on an ordinary
        // window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, width, height);
        SDL_MaximizeWindow(window);
        break;
    case FullScreenMode::Windowed:
        SDL_SetWindowFullscreen(window, 0);
        SDL_RestoreWindow(window);
        SDL_SetWindowSize(window, width, height);
        break;
    }
}

FullScreenMode ModeOf(SDL_Window* window) {
    const Uint32 flags = SDL_GetWindowFlags(window);
    // The desktop flag contains the plain full-screen bit, so the whole mask is compared, and
    // before the plain test; otherwise borderless would be taken for exclusive.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP) return FullScreenMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN) return FullScreenMode::ExclusiveFullScreen;
    if (flags & SDL_WINDOW_MAXIMIZED) return FullScreenMode::MaximizedWindow;
    return FullScreenMode::Windowed;
}

bool ValidMode(FullScreenMode mode) {
    const int m = static_cast<int>(mode);
    return m >= 0 && m <= 3;
}

}  // namespace

void Screen::SetResolution(int width, int height, bool fullScreen) {
    // Leaving either full-screen mode leads to Windowed, while a maximised window stays maximised.
    const FullScreenMode keep = FullScreen() ? FullScreenMode::Windowed : mode_;
    SetResolution(width, height, fullScreen ? FullScreenMode::ExclusiveFullScreen : keep);
}

void Screen::SetResolution(int width, int height, FullScreenMode mode) {
    if (width < 1 || height < 1) {
        Log::Warning("screen resolution ", width, " x ", height, " refused; keeping ", width_, " x ", height_);
        return;
    }
    if (!ValidMode(mode)) {
        Log::Warning("unknown full-screen mode ", static_cast<int>(mode), "; using windowed");
        mode = FullScreenMode::Windowed;
    }
    mode_ = mode;
    if (SDL_Window* window = CurrentWindow()) {
        ApplyMode(window, mode, width, height);
        // The drawable size is in pixels and can differ from the request: on a display with two
        // pixels per unit, a high-density window of 1280 x 720 reports 2560 x 1440.
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        Observe(w, h);
    } else {
        Observe(width, height);  // headless: a virtual screen of exactly that size
    }
}

void Screen::SetMode(FullScreenMode mode) {
    int w = width_, h = height_;
    // SDL sizes windows in its own units, not pixels, so the window is asked; passing width_ back
    // could enlarge it on a high-density display.
    if (SDL_Window* window = CurrentWindow()) SDL_GetWindowSize(window, &w, &h);
    SetResolution(w, h, mode);
}

void Screen::ObserveWindow() {
    SDL_Window* window = CurrentWindow();
    if (!window) return;
    mode_ = ModeOf(window);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    Observe(w, h);
}

void Screen::Observe(int width, int height) {
    if (width < 1 || height < 1) return;  // a minimised window keeps the last size
    if (width == width_ && height == height_) return;
    // Both fields are stored before the event, so subscribers that read Width() or Height()
    // already see the new size.
    width_ = width;
    height_ = height;
    onResize.Invoke(width, height);
}

}  // namespace engine
