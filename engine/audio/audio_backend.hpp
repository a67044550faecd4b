#pragma once
// What the audio system asks of a sound output: voices that play a clip with a gain and a
// pitch, and a listener gain over everything. Implemented by OpenAL and by a silent backend.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/audio/audio_clip.hpp"

namespace engine {

using VoiceId = std::uint32_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual std::string Name() const = 0;
    // True when nothing reaches a loudspeaker.
    virtual bool Silent() const = 0;

    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;

    // Setting a clip stops the voice.
    virtual void SetClip(VoiceId voice, ClipPtr clip) = 0;
    virtual void SetGain(VoiceId voice, float gain) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    virtual void SetLoop(VoiceId voice, bool loop) = 0;

    virtual void Play(VoiceId voice) = 0;    // from the start
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;  // continues after Pause
    virtual void Stop(VoiceId voice) = 0;

    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual bool IsPaused(VoiceId voice) const = 0;
    // Seconds into the clip; 0 when stopped. Setting it moves a playing or paused voice.
    virtual double Position(VoiceId voice) const = 0;
    virtual void SetPosition(VoiceId voice, double seconds) = 0;

    virtual void SetListenerGain(float gain) = 0;

    // Once a frame: hands the device channels of finished voices back for reuse.
    virtual void Update() {}
    // Device channels held by voices right now (0 for the silent backend).
    virtual std::size_t DeviceChannelsInUse() const { return 0; }
    // True once the device has gone away (unplugged headphones, a stopped sound server).
    virtual bool Lost() const { return false; }
};

}  // namespace engine
