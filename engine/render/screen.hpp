#pragma once
// The screen: the window's drawable size in pixels and its display mode. The renderer
// polls the window at the start of every frame and raises onResize when the size changed;
// headless runs keep a virtual screen of the command line's size.
#include "engine/core/event.hpp"

namespace engine {

// The numbering the settings menu uses.
enum class FullScreenMode {
    ExclusiveFullScreen = 0,
    FullScreenWindow = 1,  // borderless, desktop-sized
    MaximizedWindow = 2,
    Windowed = 3,
};

class Screen {
public:
    static int Width() { return width_; }
    static int Height() { return height_; }
    static FullScreenMode Mode() { return mode_; }
    static bool FullScreen() {
        return mode_ == FullScreenMode::ExclusiveFullScreen || mode_ == FullScreenMode::FullScreenWindow;
    }

    // Asks for a new window size; `fullScreen` picks exclusive full screen, otherwise
    // the current windowed mode is kept. Sizes below 1 are refused with a log line.
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetResolution(int width, int height, FullScreenMode mode);
    static void SetMode(FullScreenMode mode);

    // Raised with the new pixel size when it differs from the last one seen. Subscribers
    // are cleared on every scene build.
    static inline Event<int, int> onResize;

    // The renderer (or a headless test) reports the size it observed; raises onResize
    // when it changed.
    static void Observe(int width, int height);
    // Reads the window's drawable size and display mode as they are now (the player may
    // have resized, maximised or restored it by hand). The renderer calls it every frame;
    // without a window nothing changes.
    static void ObserveWindow();

private:
    static inline int width_ = 1280;
    static inline int height_ = 720;
    static inline FullScreenMode mode_ = FullScreenMode::Windowed;
};

}  // namespace engine
