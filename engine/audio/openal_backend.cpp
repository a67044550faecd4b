#include "engine/audio/openal_backend.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/library_chatter.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"

namespace engine {
namespace {

// OpenAL Soft offers 256 channels by default; leave some for other programs' mixers.
constexpr std::size_t kMaxSources = 224;
// Device copies of clips this big (music) are dropped while no voice plays them, so the
// soundtrack is not held twice in memory; uploading one again on a track change is cheap.
constexpr std::size_t kIdleBufferBytes = 4u << 20;

double Now() {
    return Time::unscaledTime;
}

}  // namespace

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(const std::string& deviceName,
                                                   std::string& error) {
    QuietSoundLibraries();
    ALCdevice* device = alcOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str());
    if (!device) {
        error = deviceName.empty() ? "no default sound device"
                                   : "no sound device named '" + deviceName + "'";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || alcMakeContextCurrent(context) != ALC_TRUE) {
        error = "the sound device refused a context";
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    const ALCchar* name = alcGetString(device, ALC_DEVICE_SPECIFIER);
    return std::unique_ptr<OpenAlBackend>(
        new OpenAlBackend(device, context, name ? name : "default"));
}

OpenAlBackend::OpenAlBackend(ALCdevice* device, ALCcontext* context, std::string deviceName)
    : device_(device), context_(context), deviceName_(std::move(deviceName)) {
    canDetectLoss_ = alcIsExtensionPresent(device_, "ALC_EXT_disconnect") == ALC_TRUE;
}

OpenAlBackend::~OpenAlBackend() {
    for (auto& [id, v] : voices_) ReleaseSource(v);
    for (unsigned s : freeSources_) alDeleteSources(1, &s);
    for (auto& [clip, b] : buffers_) alDeleteBuffers(1, &b.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlBackend::Voice* OpenAlBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

VoiceId OpenAlBackend::CreateVoice() {
    const VoiceId id = next_++;
    voices_.emplace(id, Voice{});
    return id;
}

void OpenAlBackend::DestroyVoice(VoiceId voice) {
    if (auto* v = Find(voice)) ReleaseSource(*v);
    voices_.erase(voice);
}

unsigned OpenAlBackend::AcquireSource() {
    if (!freeSources_.empty()) {
        const unsigned s = freeSources_.back();
        freeSources_.pop_back();
        return s;
    }
    if (sourcesMade_ >= kMaxSources) return 0;
    alGetError();
    ALuint s = 0;
    alGenSources(1, &s);
    if (alGetError() != AL_NO_ERROR || s == 0) {
        if (!sourcesExhausted_)
            Log::Warning(
                "audio: the sound device has no more channels; extra sounds play silently");
        sourcesExhausted_ = true;
        return 0;
    }
    ++sourcesMade_;
    return s;
}

void OpenAlBackend::ReleaseSource(Voice& v) {
    if (v.source == 0) return;
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    freeSources_.push_back(v.source);
    v.source = 0;
}

unsigned OpenAlBackend::BufferFor(const ClipPtr& clip) {
    auto it = buffers_.find(clip.get());
    if (it != buffers_.end()) {
        if (!it->second.clip.expired()) return it->second.id;
        // A new clip at the address of a freed one.
        alDeleteBuffers(1, &it->second.id);
        buffers_.erase(it);
    }
    if (clip->Frames() == 0) return 0;
    alGetError();
    ALuint id = 0;
    alGenBuffers(1, &id);
    const ALenum format = clip->Channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    const auto& pcm = clip->Samples();
    alBufferData(id, format, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)),
                 clip->SampleRate());
    if (alGetError() != AL_NO_ERROR) {
        Log::Warning("audio: the sound device refused clip '", clip->Name(),
                     "'; it plays silently");
        if (id) alDeleteBuffers(1, &id);
        return 0;
    }
    buffers_[clip.get()] = Buffer{clip, id};
    return id;
}

void OpenAlBackend::PlayVirtually(Voice& v) {
    const double now = Now();
    v.virtualPlay = true;
    v.clock.SetLength(v.clip ? v.clip->Length() : 0.0, now);
    v.clock.SetPitch(v.pitch, now);
    v.clock.SetLoop(v.loop, now);
    v.clock.Play(now);
}

void OpenAlBackend::SetClip(VoiceId voice, ClipPtr clip) {
    if (auto* v = Find(voice)) {
        Stop(voice);
        v->clip = std::move(clip);
    }
}

void OpenAlBackend::SetGain(VoiceId voice, float gain) {
    if (auto* v = Find(voice)) {
        v->gain = gain;
        if (v->source) alSourcef(v->source, AL_GAIN, gain);
    }
}

void OpenAlBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto* v = Find(voice)) {
        v->pitch = pitch;
        if (v->source) alSourcef(v->source, AL_PITCH, pitch);
        v->clock.SetPitch(pitch, Now());
    }
}

void OpenAlBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto* v = Find(voice)) {
        v->loop = loop;
        if (v->source) alSourcei(v->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
        v->clock.SetLoop(loop, Now());
    }
}

void OpenAlBackend::Play(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    Stop(voice);
    if (!v->clip) return;
    const unsigned buffer = BufferFor(v->clip);
    const unsigned source = buffer ? AcquireSource() : 0;
    if (!source) {
        PlayVirtually(*v);
        return;
    }
    v->source = source;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(source, AL_GAIN, v->gain);
    alSourcef(source, AL_PITCH, v->pitch);
    alSourcei(source, AL_LOOPING, v->loop ? AL_TRUE : AL_FALSE);
    // Non-positional: every sound of the game is heard as if at the listener.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcePlay(source);
}

void OpenAlBackend::Pause(VoiceId voice) {
    if (auto* v = Find(voice)) {
        if (v->source)
            alSourcePause(v->source);
        else if (v->virtualPlay)
            v->clock.Pause(Now());
    }
}

void OpenAlBackend::Resume(VoiceId voice) {
    if (auto* v = Find(voice)) {
        if (v->source) {
            ALint state = 0;
            alGetSourcei(v->source, AL_SOURCE_STATE, &state);
            if (state == AL_PAUSED) alSourcePlay(v->source);
        } else if (v->virtualPlay) {
            v->clock.Resume(Now());
        }
    }
}

void OpenAlBackend::Stop(VoiceId voice) {
    if (auto* v = Find(voice)) {
        ReleaseSource(*v);
        v->virtualPlay = false;
        v->clock.Stop();
    }
}

bool OpenAlBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (v->source) {
        ALint state = 0;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING;
    }
    return v->virtualPlay && v->clock.Playing(Now());
}

bool OpenAlBackend::IsPaused(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return false;
    if (v->source) {
        ALint state = 0;
        alGetSourcei(v->source, AL_SOURCE_STATE, &state);
        return state == AL_PAUSED;
    }
    return v->virtualPlay && v->clock.Paused();
}

double OpenAlBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v) return 0.0;
    if (v->source) {
        ALfloat seconds = 0.0f;
        alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
        return seconds;
    }
    return v->virtualPlay ? v->clock.Position(Now()) : 0.0;
}

void OpenAlBackend::SetPosition(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    const double clamped = std::clamp(seconds, 0.0, v->clip->Length());
    if (v->source)
        alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(clamped));
    else if (v->virtualPlay)
        v->clock.SetPosition(clamped, Now());
}

void OpenAlBackend::SetListenerGain(float gain) {
    alListenerf(AL_GAIN, gain);
}

void OpenAlBackend::Update() {
    for (auto& [id, v] : voices_) {
        if (!v.source) continue;
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED) ReleaseSource(v);
    }
    for (auto it = buffers_.begin(); it != buffers_.end();) {
        const auto clip = it->second.clip.lock();
        const bool idleAndBig = clip &&
                                clip->Samples().size() * sizeof(std::int16_t) >= kIdleBufferBytes &&
                                std::none_of(voices_.begin(), voices_.end(), [&](const auto& e) {
                                    return e.second.source != 0 && e.second.clip == clip;
                                });
        if (!clip || idleAndBig) {
            alDeleteBuffers(1, &it->second.id);
            it = buffers_.erase(it);
        } else {
            ++it;
        }
    }
}

std::size_t OpenAlBackend::DeviceChannelsInUse() const {
    return static_cast<std::size_t>(std::count_if(
        voices_.begin(), voices_.end(), [](const auto& e) { return e.second.source != 0; }));
}

bool OpenAlBackend::Lost() const {
    if (!canDetectLoss_) return false;
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == ALC_FALSE;
}

}  // namespace engine
