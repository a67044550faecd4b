#pragma once
// The music: one long-lived source walking through the game's tracks in the saved play
// mode (in order, shuffled, looping one, or paused), skipping tracks the player has taken
// out of auto play. Its loudness is the music volume times the master volume, lowered
// while a speech is shown. It survives scene changes, so the intro's music runs on into
// the game.
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/save_record.hpp"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class SettingsMan;

class MusicPlayer : public engine::Component {
public:
    struct Track {
        std::string clipName;  // in the game's sound library
        std::string trackName;
        std::string trackArtist;
        bool active = true;  // takes part in automatic track changes
    };

    // Not reset between scenes: the player outlives them.
    static inline MusicPlayer* instance = nullptr;

    std::vector<Track> tracks;
    bool musicPaused = false;
    // The settings panel, given when it loads: it shows the title and the play state.
    engine::Ref<SettingsMan> settingsMan;
    // Music volume factor (the dialogue box lowers it to 0.3 while a speech runs).
    float musicMult = 1.0f;

    PlayState CurrentPlayState() const;
    void SetCurrentPlayState(PlayState state);
    int TrackNum() const { return trackNum_; }
    void SetTrackNum(int value);
    const Track* currentTrack() const;
    // trackName + " - " + trackArtist of the current track.
    std::string TrackTitle() const;
    // Shows the title on the settings panel, once it has been given.
    void SetTrackTitle();
    void TrackChange(bool forward, bool manual);
    void SetMusicVol(float mult);
    void SetMusicVol();
    // Applies the saved auto-play flags (one per track; missing ones stay on).
    void SetTrackStates(const std::vector<bool>& states);
    std::vector<bool> TrackStates() const;
    // The source the music plays on.
    const engine::AudioSource* aSource() const { return aSource_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The current track's clip, once the library has rendered it.
    engine::ClipPtr CurrentClip() const;
    void PlayCurrent();

    engine::AudioSource* aSource_ = nullptr;
    int trackNum_ = 0;
};

// The program's one music player with the library's tracks, made on the first call and
// kept across scenes.
MusicPlayer& EnsureMusicPlayer(engine::Scene& scene);

}  // namespace game
