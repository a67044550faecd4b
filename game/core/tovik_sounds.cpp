/*
 * Sets the volume, then starts the source; the pitched overload sets the pitch first and ends in
 * the plain one.
 */
#include "game/core/tovik_sounds.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"

namespace game {

void TovikSounds::Play(engine::AudioSource& source, SoundPlayer::SoundTypes sType) {
    source.SetVolume(SoundPlayer::GetVolume(sType));
    source.Play();
}

void TovikSounds::Play(engine::AudioSource& source, SoundPlayer::SoundTypes sType, float pitchRange,
                       float pitchShift) {
    // Range 0.1 with shift 0.2 gives 1.1 to 1.3.
    source.SetPitch(engine::Random::Range(1.0f - pitchRange, 1.0f + pitchRange) + pitchShift);
    Play(source, sType);
}

}  // namespace game
