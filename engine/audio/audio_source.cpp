/*
 * Keeps a source's settings and applies them to one backend voice, created at the first Play and
 * kept until the source is destroyed. Setters store their value first and forward it only when a
 * voice exists, so settings made earlier wait for Play, which sends them all. If the backend goes
 * away, the other calls do nothing until Play makes a voice on the current one.
 */
#include "engine/audio/audio_source.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"

namespace engine {

AudioSource::~AudioSource() { ReleaseVoice(); }

// Null means no voice yet or a backend that is gone. The pointer carries no ownership, so use it
// at once and don't store it.
AudioBackend* AudioSource::Backend() const {
    if (voice_ == 0) return nullptr;
    const auto backend = backend_.lock();
    // The voice lives as long as its backend; the handle only guards against a system
    // torn down before this source.
    return backend.get();
}

// Runs from both OnDestroy and the destructor; the second call finds voice 0 and destroys nothing.
void AudioSource::ReleaseVoice() {
    if (auto* b = Backend()) b->DestroyVoice(voice_);
    voice_ = 0;
    backend_.reset();
}

void AudioSource::SetClip(ClipPtr clip) {
    clip_ = std::move(clip);
    if (auto* b = Backend()) b->SetClip(voice_, clip_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (auto* b = Backend()) b->SetGain(voice_, volume_);
}

void AudioSource::SetPitch(float pitch) {
    // A non-finite pitch falls back to normal speed, whereas a non-finite volume becomes silence;
    // a pitch of 0 is raised to 0.01.
    pitch_ = std::isfinite(pitch) ? std::clamp(pitch, 0.01f, 8.0f) : 1.0f;
    if (auto* b = Backend()) b->SetPitch(voice_, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (auto* b = Backend()) b->SetLoop(voice_, loop_);
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        Log::Warning("audio: cannot play the disabled sound source on '", gameObject().name, "'");
        return;
    }
    if (!clip_) return;
    AudioBackend* b = Backend();
    if (!b) {
        AudioSystem& system = AudioSystem::Current();
        // Handle and voice must come from the same backend, since a voice id means nothing to
        // another one. Any id left from a lost backend is overwritten here.
        backend_ = system.BackendHandle();
        b = &system.Backend();
        voice_ = b->CreateVoice();
    }
    // Setting the clip stops the voice, so it has to come before Play.
    b->SetClip(voice_, clip_);
    b->SetGain(voice_, volume_);
    b->SetPitch(voice_, pitch_);
    b->SetLoop(voice_, loop_);
    b->Play(voice_);
}

void AudioSource::Pause() {
    if (auto* b = Backend()) b->Pause(voice_);
}

void AudioSource::UnPause() {
    if (auto* b = Backend()) b->Resume(voice_);
}

void AudioSource::Stop() {
    if (auto* b = Backend()) b->Stop(voice_);
}

bool AudioSource::IsPlaying() const {
    const auto* b = Backend();
    return b && b->IsPlaying(voice_);
}

bool AudioSource::IsPaused() const {
    const auto* b = Backend();
    return b && b->IsPaused(voice_);
}

float AudioSource::Time() const {
    const auto* b = Backend();
    return b ? static_cast<float>(b->Position(voice_)) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
    if (!std::isfinite(seconds)) return;
    if (auto* b = Backend()) b->SetPosition(voice_, seconds);
}

// The voice is kept, but enabling the source again does not restart the sound; that takes another
// Play.
void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { ReleaseVoice(); }

}  // namespace engine
