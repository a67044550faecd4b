#pragma once
// Sound through OpenAL Soft. Voices borrow a device channel (an AL source) while they play
// and hand it back once finished, so thousands of short-lived sound objects never exhaust
// the device. When the device has no channel or buffer left, the voice plays on silently
// with a VoiceClock so the game still sees it playing for its length.
//
// A streamed clip (music from a file) never goes to the device whole: its voice keeps a
// few short buffers queued on its channel and refills each one the mixer has finished,
// once a frame, wrapping to the start when it loops.
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/voice_clock.hpp"

// OpenAL's own handle types, declared here as its header declares them.
struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

class OpenAlBackend final : public AudioBackend {
public:
    // The named output device, or the system's default when the name is empty. Null with
    // `error` filled in when there is none to open.
    static std::unique_ptr<OpenAlBackend> Open(const std::string& deviceName, std::string& error);
    ~OpenAlBackend() override;
    OpenAlBackend(const OpenAlBackend&) = delete;
    OpenAlBackend& operator=(const OpenAlBackend&) = delete;

    std::string Name() const override { return "OpenAL (" + deviceName_ + ")"; }
    bool Silent() const override { return false; }

    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void SetClip(VoiceId voice, ClipPtr clip) override;
    void SetGain(VoiceId voice, float gain) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Play(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsPaused(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void SetPosition(VoiceId voice, double seconds) override;
    void SetListenerGain(float gain) override;
    void Update() override;
    std::size_t DeviceChannelsInUse() const override;
    bool Lost() const override;
    // Device buffers held for clips right now.
    std::size_t BuffersHeld() const { return buffers_.size(); }
    // Buffers queued on channels for streamed clips right now.
    std::size_t StreamBuffersQueued() const;

private:
    // One buffer of a streamed voice's queue: where in the clip it starts, how long it is.
    struct Queued {
        unsigned buffer = 0;
        std::size_t firstFrame = 0;
        std::size_t frames = 0;
    };
    struct Voice {
        ClipPtr clip;
        float gain = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        unsigned source = 0;       // the borrowed AL source, 0 when none
        bool virtualPlay = false;  // playing without a device channel
        VoiceClock clock;
        // Streamed clips only, while the voice holds a channel:
        std::vector<unsigned> streamBuffers;  // all of the voice's buffers
        std::deque<Queued> queued;            // on the channel, oldest first
        std::size_t nextFrame = 0;            // where the next buffer starts
    };
    struct Buffer {
        std::weak_ptr<const AudioClip> clip;
        unsigned id = 0;
    };

    OpenAlBackend(ALCdevice_struct* device, ALCcontext_struct* context, std::string deviceName);
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    unsigned AcquireSource();
    void ReleaseSource(Voice& v);
    unsigned BufferFor(const ClipPtr& clip);
    void PlayVirtually(Voice& v);
    // Streamed voices: starts the channel at `frame`; false when the device refuses.
    bool StartStream(Voice& v, std::size_t frame);
    // Fills `buffer` from the voice's next frame and queues it; false at the clip's end.
    bool QueueStreamBuffer(Voice& v, unsigned buffer);
    // Refills what the mixer has played; restarts a channel that ran dry.
    void ServiceStream(Voice& v);
    bool StreamHasMore(const Voice& v) const;

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::string deviceName_;
    std::unordered_map<VoiceId, Voice> voices_;
    std::unordered_map<const AudioClip*, Buffer> buffers_;
    std::vector<unsigned> freeSources_;
    std::vector<std::int16_t> scratch_;  // one stream buffer's samples on their way
    std::size_t sourcesMade_ = 0;
    bool sourcesExhausted_ = false;
    bool canDetectLoss_ = false;
    VoiceId next_ = 1;
};

}  // namespace engine
