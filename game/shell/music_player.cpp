/*
 * Plays the game's tracks one after another through a single audio source. Awake finds or adds the
 * source, which the other methods use unchecked, so it has to run first; Start then selects track
 * 0, sets the volume and plays. From there Update polls the source, and when it has fallen silent
 * without being paused, TrackChange picks what follows from the play state held in DataMan's
 * record. A clip may not be ready when its track is selected, so the source can be left without
 * one until Update finds it.
 */
#include "game/shell/music_player.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/audio/sound_library.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/settings_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

void MusicPlayer::Awake() {
    instance = this;
    aSource_ = GetComponent<engine::AudioSource>();
    if (!aSource_) aSource_ = &gameObject().AddComponent<engine::AudioSource>();
}

void MusicPlayer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void MusicPlayer::Start() {
    SetTrackNum(0);
    SetMusicVol();
    PlayCurrent();
}

PlayState MusicPlayer::CurrentPlayState() const {
    return DataMan::instance ? DataMan::instance->otherData.currentPlayState : PlayState::playing;
}

void MusicPlayer::SetCurrentPlayState(PlayState state) {
    // The state lives only in DataMan's record, so without it the call changes nothing,
    // musicPaused included.
    if (!DataMan::instance) return;
    DataMan::instance->otherData.currentPlayState = state;
    if (SettingsMan* panel = settingsMan.Get()) panel->ShowPlayState(state);
    // A looped track is looped by the source itself, so its end joins its start without
    // the frame's gap a replay would leave.
    aSource_->SetLoop(state == PlayState::looping);
    if (state == PlayState::paused) {
        musicPaused = true;
        aSource_->Pause();
        return;
    }
    musicPaused = false;
    // A paused source resumes where it stopped; a silent one starts the current track; one already
    // playing is left alone, so changing mode does not restart the song.
    if (aSource_->IsPaused())
        aSource_->UnPause();
    else if (!aSource_->IsPlaying())
        PlayCurrent();
}

void MusicPlayer::SetTrackNum(int value) {
    const int count = static_cast<int>(tracks.size());
    if (count == 0) return;
    // Any negative value selects the last track and larger ones wrap: with 5 tracks, -1 gives 4, 5
    // gives 0 and 7 gives 2.
    trackNum_ = value < 0 ? count - 1 : value % count;
    aSource_->SetClip(CurrentClip());
    SetTrackTitle();
}

const MusicPlayer::Track* MusicPlayer::currentTrack() const {
    if (trackNum_ < 0 || static_cast<std::size_t>(trackNum_) >= tracks.size()) return nullptr;
    return &tracks[static_cast<std::size_t>(trackNum_)];
}

std::string MusicPlayer::TrackTitle() const {
    const Track* t = currentTrack();
    return t ? t->trackName + " - " + t->trackArtist : std::string();
}

void MusicPlayer::SetTrackTitle() {
    SettingsMan* panel = settingsMan.Get();
    if (panel && panel->musicTrackTitle) panel->musicTrackTitle->text = TrackTitle();
}

engine::ClipPtr MusicPlayer::CurrentClip() const {
    const Track* t = currentTrack();
    if (!t || !SoundLibrary::instance || !SoundLibrary::instance->IsReady(t->clipName))
        return nullptr;
    return SoundLibrary::instance->Clip(t->clipName);
}

void MusicPlayer::PlayCurrent() {
    if (!aSource_->Clip()) aSource_->SetClip(CurrentClip());
    aSource_->SetLoop(CurrentPlayState() == PlayState::looping);
    aSource_->Play();
}

// Moves on according to the play state. When looping, or shuffling with a single active track,
// neither branch below applies and the current track is simply played again.
void MusicPlayer::TrackChange(bool forward, bool manual) {
    std::vector<int> activeTracks;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].active) activeTracks.push_back(static_cast<int>(i));
    if (activeTracks.empty()) {
        SetCurrentPlayState(PlayState::paused);
        // Set here as well because SetCurrentPlayState returns early without DataMan, and Update
        // would then come back here every frame.
        musicPaused = true;
        return;
    }
    if (CurrentPlayState() == PlayState::paused) SetCurrentPlayState(PlayState::playing);
    const PlayState state = CurrentPlayState();
    const int count = static_cast<int>(tracks.size());
    if (state == PlayState::shuffling && activeTracks.size() > 1) {
        int pick = trackNum_;
        // Draws again until the track differs from the current one; this can end only because at
        // least two tracks are active.
        while (pick == trackNum_)
            pick = activeTracks[static_cast<std::size_t>(
                engine::Random::Range(0, static_cast<int>(activeTracks.size())))];
        SetTrackNum(pick);
    } else if (state == PlayState::playing) {
        const int step = forward ? 1 : -1;
        // Adding count keeps the remainder from going negative: stepping back from track 0 of 5
        // gives (-1 + 5) % 5 = 4.
        int next = ((trackNum_ + step) % count + count) % count;
        // A manual step may land on an inactive track; an automatic one walks past them. The walk
        // ends because activeTracks is not empty, if need be back on the current track.
        if (!manual)
            while (!tracks[static_cast<std::size_t>(next)].active)
                next = ((next + step) % count + count) % count;
        SetTrackNum(next);
    }
    PlayCurrent();
}

void MusicPlayer::Update() {
    if (musicPaused || aSource_->IsPlaying()) return;
    // A track still being rendered is waited for rather than skipped.
    if (!aSource_->Clip()) {
        if (engine::ClipPtr clip = CurrentClip()) {
            aSource_->SetClip(clip);
            aSource_->Play();
        }
        return;
    }
    TrackChange(true, false);
}

void MusicPlayer::SetMusicVol(float mult) {
    musicMult = mult;
    SetMusicVol();
}

void MusicPlayer::SetMusicVol() {
    aSource_->SetVolume(SoundPlayer::GetVolume(SoundPlayer::music) * musicMult);
}

void MusicPlayer::SetTrackStates(const std::vector<bool>& states) {
    // Stops at the shorter of the two lists, so a record with fewer or more flags than there are
    // tracks is accepted.
    for (std::size_t i = 0; i < tracks.size() && i < states.size(); ++i)
        tracks[i].active = states[i];
}

std::vector<bool> MusicPlayer::TrackStates() const {
    std::vector<bool> states;
    for (const Track& t : tracks) states.push_back(t.active);
    return states;
}

MusicPlayer& EnsureMusicPlayer(engine::Scene& scene) {
    if (MusicPlayer::instance) return *MusicPlayer::instance;
    engine::GameObject& object = scene.CreateObject("Music");
    scene.DontDestroyOnLoad(object);
    auto& player = object.AddComponent<MusicPlayer>();
    // Start needs this list: with no tracks its SetTrackNum returns before choosing a clip.
    if (SoundLibrary::instance)
        for (const MusicTrackInfo& info : SoundLibrary::instance->Tracks())
            player.tracks.push_back({info.clipName, info.title, info.artist, true});
    return player;
}

}  // namespace game
