#pragma once
// A component that plays one clip: volume, pitch, loop, play, pause, stop. Sources are
// cheap to create at run time; the device channel is borrowed only while sound plays.
// Play positions follow real time times the pitch: time scale does not slow sound.
#include "engine/audio/audio_backend.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    const ClipPtr& Clip() const { return clip_; }
    // A new clip stops the source.
    void SetClip(ClipPtr clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume);  // clamped to [0, 1]
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);    // clamped to [0.01, 8]
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);

    // From the start. Without a clip, or on a disabled source, nothing plays.
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const;
    bool IsPaused() const;
    // Seconds into the clip (0 when stopped); setting it moves a playing or paused source.
    float Time() const;
    void SetTime(float seconds);

    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioBackend* Backend() const;
    void ReleaseVoice();

    ClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    std::weak_ptr<AudioBackend> backend_;
    VoiceId voice_ = 0;
};

}  // namespace engine
