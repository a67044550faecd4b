/*
 * Maps each voice id to a VoiceClock and answers playback questions from that clock and the
 * current time, without making a sound. Each call looks its voice up through Find; for an unknown
 * id, commands do nothing and queries return false or 0.
 */
#include "engine/audio/null_audio_backend.hpp"

#include "engine/core/time.hpp"

namespace engine {
namespace {

// The one time source for the clocks here, so starting, pausing and querying a voice are measured
// on the same scale.
double Now() { return Time::unscaledTime; }

}  // namespace

// Ids start at 1 and count up, so the id of a destroyed voice is not handed to a new one.
VoiceId NullAudioBackend::CreateVoice() {
    const VoiceId id = next_++;
    voices_.emplace(id, VoiceClock{});
    return id;
}

void NullAudioBackend::DestroyVoice(VoiceId voice) { voices_.erase(voice); }

VoiceClock* NullAudioBackend::Find(VoiceId voice) {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const VoiceClock* NullAudioBackend::Find(VoiceId voice) const {
    const auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::SetClip(VoiceId voice, ClipPtr clip) {
    if (auto* v = Find(voice)) {
        // Stopped first, so the new clip does not carry on the old one's playback. A null clip
        // gets length 0.
        v->Stop();
        v->SetLength(clip ? clip->Length() : 0.0, Now());
    }
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    if (auto* v = Find(voice)) v->SetPitch(pitch, Now());
}

void NullAudioBackend::SetLoop(VoiceId voice, bool loop) {
    if (auto* v = Find(voice)) v->SetLoop(loop, Now());
}

void NullAudioBackend::Play(VoiceId voice) {
    if (auto* v = Find(voice)) v->Play(Now());
}

void NullAudioBackend::Pause(VoiceId voice) {
    if (auto* v = Find(voice)) v->Pause(Now());
}

void NullAudioBackend::Resume(VoiceId voice) {
    if (auto* v = Find(voice)) v->Resume(Now());
}

void NullAudioBackend::Stop(VoiceId voice) {
    if (auto* v = Find(voice)) v->Stop();
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const auto* v = Find(voice);
    return v && v->Playing(Now());
}

bool NullAudioBackend::IsPaused(VoiceId voice) const {
    const auto* v = Find(voice);
    return v && v->Paused();
}

double NullAudioBackend::Position(VoiceId voice) const {
    const auto* v = Find(voice);
    return v ? v->Position(Now()) : 0.0;
}

void NullAudioBackend::SetPosition(VoiceId voice, double seconds) {
    if (auto* v = Find(voice)) v->SetPosition(seconds, Now());
}

}  // namespace engine
