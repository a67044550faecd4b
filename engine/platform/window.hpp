#pragma once
// The SDL window with its OpenGL 3.3 core context.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

struct SDL_Window;

namespace engine {

class Window {
public:
    struct Settings {
        std::string title = "Halcyra";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Opens the window; on failure returns false with the reason in Error().
    bool Open(const Settings& settings);
    const std::string& Error() const { return error_; }

    int PixelWidth() const;
    int PixelHeight() const;
    bool Fullscreen() const;
    void SetFullscreen(bool on);
    void SetSize(int width, int height);
    // Swaps wait for the display's refresh, or not; false when the driver refuses.
    bool SetVsync(bool on);
    // The refresh rate of the display the window is on, 0 when it is not known.
    int RefreshRate() const;

    void Clear(Color color);
    void Present();
    // The current back buffer as rows of RGBA, top row first.
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) const;
    bool SavePng(const std::filesystem::path& file, std::string& error) const;

    SDL_Window* Handle() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::string error_;
};

}  // namespace engine
