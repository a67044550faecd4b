#pragma once
// An engine service driven by engine::App in the frame order (physics, rendering, audio,
// input). Subsystems are called in the order they were added.
union SDL_Event;

namespace engine {

class Scene;

class Subsystem {
public:
    virtual ~Subsystem() = default;
    // Step 1: every platform event, before the frame's hooks run.
    virtual void OnEvent(const SDL_Event&) {}
    // Step 1, after the events of the frame have been delivered.
    virtual void BeginFrame(Scene&) {}
    // Step 3, after FixedUpdate of each fixed step (physics steps and trigger contacts).
    virtual void FixedStep(Scene&, float) {}
    // After LateUpdate, before rendering (sound positions, particle simulation).
    virtual void LateFrame(Scene&) {}
    // Step 7, not called when headless. The window has been cleared to App::clearColor
    // unless a subsystem paints all of it; subsystems draw in the order they were added
    // (the world, then the user interface).
    virtual void Render(Scene&) {}
    // True when this frame's Render will write every pixel of the window, opaque: a clear
    // before it would be a full-screen pass for nothing.
    virtual bool PaintsWholeWindow() const { return false; }
    // Before a scene's objects are cleared for another scene.
    virtual void OnSceneClearing(Scene&) {}
};

}  // namespace engine
