#pragma once
// Every sound effect of the game goes through the master sound player: each clip plays on
// a fresh audio source on the player's object, at the player's saved volume for the
// clip's category times the master volume. Finished sources are removed at the next play.
#include <span>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class AudioSource;
}

namespace game {

class SoundPlayer : public engine::Component {
public:
    enum SoundTypes { master = 0, general = 1, effect = 2, dialogue = 3, music = 4, numberOfTypes = 5 };

    static inline SoundPlayer* master_ = nullptr;  // the master instance
    static SoundPlayer* Master() { return master_; }

    bool masterPlayer = true;

    // Plays `clip` and returns its new source (null without a clip: a clip still being
    // rendered is skipped silently).
    engine::AudioSource* PlaySound(const engine::ClipPtr& clip, SoundTypes type = general, float pitch = 1.0f,
                                   float volMult = 1.0f);
    // The clip of that name in the game's sound library.
    engine::AudioSource* PlayNamed(std::string_view name, SoundTypes type = general, float pitch = 1.0f,
                                   float volMult = 1.0f);
    engine::AudioSource* PlayRandom(std::span<const engine::ClipPtr> clips, SoundTypes type, float pitch,
                                    float volMult);
    // The saved volume of the category times the master volume.
    static float GetVolume(SoundTypes type);
    static void SetVolume(SoundTypes type, float v);
    bool IsPlaying() const;
    void ClearSounds();
    void ClearAllSounds();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    std::vector<engine::Ref<engine::AudioSource>> sources_;

    static inline bool reset_ = engine::StaticReset::Add([] { master_ = nullptr; });
};

}  // namespace game
