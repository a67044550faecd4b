#pragma once
// engine::App runs the frame loop: platform events, Start, fixed steps (FixedUpdate,
// physics, fixed-step routines), Update, frame routines, LateUpdate, rendering,
// end-of-frame routines, deferred destruction, then any scene change.
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/files.hpp"
#include "engine/core/slow_frames.hpp"
#include "engine/platform/frame_pacer.hpp"
#include "engine/platform/frame_plan.hpp"
#include "engine/platform/options.hpp"
#include "engine/platform/subsystem.hpp"
#include "engine/platform/window.hpp"
#include "engine/platform/window_presence.hpp"
#include "engine/scene/scene.hpp"

namespace engine {

// Progress of a scene loaded in the background.
struct SceneLoad {
    int index = -1;
    float progress = 0.0f;
    bool isDone = false;
};

class App {
public:
    using SceneBuilder = std::function<void(Scene&)>;
    // Every log line of a run, in the data folder beside the save.
    static constexpr const char* kLogFileName = "halcyra.log";

    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    static App* Current() { return current_; }

    // Opens the window unless headless. False (with the reason logged) when it cannot.
    bool Init();

    void RegisterScene(int index, std::string name, SceneBuilder build);
    // Replaces the scene at the end of the frame (at once before the first frame).
    void LoadScene(int index);
    // Replaces it in the background: progress rises and the scene changes when done.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int index);
    int ActiveSceneIndex() const { return activeScene_; }
    std::string ActiveSceneName() const;

    Scene& scene() { return *scene_; }
    Window* window() { return window_.get(); }
    const AppOptions& options() const { return options_; }
    bool Headless() const { return options_.headless; }

    template <typename T, typename... Args>
    T& AddSubsystem(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        subsystems_.push_back(std::move(owned));
        return ref;
    }
    template <typename T>
    T* GetSubsystem() const {
        for (const auto& s : subsystems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // One frame of `realDelta` seconds of real time. Nothing is drawn while the window is
    // hidden or minimised.
    void Frame(float realDelta);
    // Frames until quit or the --frames / --seconds limit; returns the exit code. Between
    // frames a window held to a frame cap sleeps to it, and a hidden window sleeps until the
    // platform has news. A headless run neither waits nor sleeps.
    int Run();
    void Quit() { quit_ = true; }
    // Something the run was there to do did not happen (a save that never succeeded): Run
    // still ends normally, but returns a non-zero status so scripts and launchers notice.
    void ReportFailure() { failed_ = true; }
    bool FailureReported() const { return failed_; }
    bool QuitRequested() const { return quit_; }

    // Frames a second the real game loop is held to; 0 keeps to the display's refresh.
    // Stepped frames (Frame) are never held back.
    void SetFrameCap(int framesPerSecond);
    int FrameCap() const { return frameCap_; }
    // How the cap is kept on this window (headless: no vsync and no sleep).
    const FramePlan& Pacing() const { return plan_; }

    // The platform's window events arrive here (tests send them directly). While the window
    // is out of the foreground (hidden, minimised or without the focus) the scene hears
    // that the application lost the focus; it hears of its return once both are back.
    void OnWindowChange(WindowChange change);
    const WindowPresence& Presence() const { return presence_; }

    std::filesystem::path DataFolder() const { return dataFolder_; }
    std::filesystem::path AssetsFolder() const { return assetsFolder_; }
    std::string Version() const { return version_; }
    void SetVersion(std::string v) { version_ = std::move(v); }

    // The colour the window is cleared to before the subsystems draw.
    Color clearColor{0.02f, 0.03f, 0.07f, 1.0f};
    // Raised once when Run ends (window closed, quit, signal, or the --frames/--seconds
    // limit), before the summary: the last moment to save.
    Event<> onQuit;
    // Handlers add their fields to the JSON summary a headless run prints on exit.
    Event<nlohmann::json&> onSummary;
    nlohmann::json Summary();
    // Frames of a headless run that took longer than a 60 Hz frame, and why.
    const SlowFrames& FrameTimes() const { return slowFrames_; }

private:
    void PumpEvents();
    void BuildScene(int index);
    void ApplySceneChange();
    bool LimitsReached() const;
    void Render();
    void ApplyFramePlan();
    void WaitForNextFrame();

    static inline App* current_ = nullptr;

    AppOptions options_;
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<Window> window_;
    std::vector<std::unique_ptr<Subsystem>> subsystems_;
    struct SceneEntry {
        std::string name;
        SceneBuilder build;
    };
    std::map<int, SceneEntry> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;
    std::shared_ptr<SceneLoad> pendingLoad_;
    double fixedAccumulator_ = 0.0;
    bool quit_ = false;
    bool failed_ = false;
    SlowFrames slowFrames_;
    WindowPresence presence_;
    int frameCap_ = 0;
    FramePlan plan_;
    FramePacer pacer_;
    files::FolderLock folderLock_;
    bool sdlStarted_ = false;
    bool screenshotTried_ = false;
    bool screenshotTaken_ = false;
    std::filesystem::path dataFolder_;
    std::filesystem::path assetsFolder_;
    std::string version_ = "0.0.0";
};

}  // namespace engine
