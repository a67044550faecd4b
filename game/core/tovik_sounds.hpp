#pragma once
// The sound helpers of TovikLibrary: play an object's own audio source at the player's
// volume for its category, optionally at a random pitch. Static members of their own class
// so TovikLibrary can take them over by deriving from it, like the anchor helpers.
#include "game/shell/sound_player.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class TovikSounds {
public:
    // Volume = the user's volume for `sType` (SoundPlayer::GetVolume), then plays.
    static void Play(engine::AudioSource& source, SoundPlayer::SoundTypes sType);
    // Pitch = a uniform float in [1 − pitchRange, 1 + pitchRange] plus pitchShift, then as
    // above.
    static void Play(engine::AudioSource& source, SoundPlayer::SoundTypes sType, float pitchRange,
                     float pitchShift);
};

}  // namespace game
