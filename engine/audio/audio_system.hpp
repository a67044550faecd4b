#pragma once
// The audio subsystem: owns the sound output (OpenAL, or the silent backend when headless,
// without an App, or when no device opens) and once a frame hands finished voices' device
// channels back. AudioSource components reach it through Current().
#include <memory>
#include <string>

#include "engine/audio/audio_backend.hpp"
#include "engine/platform/subsystem.hpp"

namespace engine {

struct AudioConfig {
    // Try a sound device; when false the silent backend is used.
    bool useDevice = false;
    // The OpenAL device to open; empty for the system's default.
    std::string deviceName;

    // A device unless the running App is headless; silent when there is no App at all.
    static AudioConfig FromApp();
};

class AudioSystem final : public Subsystem {
public:
    explicit AudioSystem(AudioConfig config = AudioConfig::FromApp());
    // Plays through the given backend (a platform's own output, or a test's).
    explicit AudioSystem(std::shared_ptr<AudioBackend> backend);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The most recently made audio system still alive, else a silent one for code that
    // runs without an App (unit tests).
    static AudioSystem& Current();

    AudioBackend& Backend() { return *backend_; }
    // Sources keep a weak handle so a source outliving its system goes quiet, not wild.
    std::weak_ptr<AudioBackend> BackendHandle() const { return backend_; }
    bool Silent() const { return backend_->Silent(); }

    void LateFrame(Scene&) override;

private:
    void BecomeCurrent();

    std::shared_ptr<AudioBackend> backend_;
    AudioSystem* previous_ = nullptr;
    static inline AudioSystem* current_ = nullptr;
};

// The global loudness over every sound (0 silent, 1 full). It outlives scene changes.
class AudioListener {
public:
    static float Volume() { return volume_; }
    static void SetVolume(float volume);

private:
    static inline float volume_ = 1.0f;
};

}  // namespace engine
