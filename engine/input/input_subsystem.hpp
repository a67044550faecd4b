#pragma once
// Feeds engine::Input from SDL: keyboard, mouse, touch fingers and game pads (through
// SDL's game-controller API). Add it before the subsystems and components that read input.
#include <optional>
#include <vector>

#include "engine/input/input.hpp"
#include "engine/platform/subsystem.hpp"

struct _SDL_GameController;

namespace engine {

// How SDL's window coordinates (points, origin top-left) map to screen pixels.
struct ScreenMapping {
    int windowWidth = 1280;
    int windowHeight = 720;
    int pixelWidth = 1280;
    int pixelHeight = 720;
};

// The input change an SDL event stands for; nothing for events input does not use.
std::optional<InputEvent> TranslateSdlEvent(const SDL_Event& event, const ScreenMapping& mapping);

class InputSubsystem : public Subsystem {
public:
    // Starts SDL's game-controller system and counts the touch screens unless the app is
    // headless.
    InputSubsystem();
    ~InputSubsystem() override;
    InputSubsystem(const InputSubsystem&) = delete;
    InputSubsystem& operator=(const InputSubsystem&) = delete;

    void OnEvent(const SDL_Event& event) override;
    void BeginFrame(Scene& scene) override;

    int PadCount() const { return static_cast<int>(pads_.size()); }

private:
    ScreenMapping CurrentMapping() const;

    bool padsStarted_ = false;
    std::vector<_SDL_GameController*> pads_;
};

}  // namespace engine
