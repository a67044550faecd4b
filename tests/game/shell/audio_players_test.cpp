// The sound player's volumes and sources, and the music player's track changes.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "game/progression/spine_fixture.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/sound_player.hpp"

namespace game::testing {
namespace {

// Plays short generated clips through the sound player and steps a list of made-up tracks through
// the music player, checking the state that each leaves behind. Both players are reached through
// static instances that exist only once Start has built the scene. Sound tests look at the volume
// and number of audio sources; music tests set a track and a play state, ask for a track change
// and read the track number. The last test goes through a save and a second start.
engine::ClipPtr Beep(float seconds) {
    // One channel at 44100 samples a second, so the length of the vector sets the duration: 0.05 s
    // is about 2205 samples.
    return engine::AudioClip::FromFloat(
        "beep", 1, 44100, std::vector<float>(static_cast<std::size_t>(seconds * 44100.0f), 0.25f));
}

class AudioPlayersTest : public SpineTest {
protected:
    // Dereferences the master without a check, so call it only after Start.
    SoundPlayer& player() { return *SoundPlayer::Master(); }
};

TEST_F(AudioPlayersTest, EffectsPlayAtTheirCategoryTimesMasterVolume) {
    Start();
    SoundPlayer::SetVolume(SoundPlayer::master, 0.5f);
    SoundPlayer::SetVolume(SoundPlayer::effect, 0.5f);
    engine::AudioSource* first = player().PlaySound(Beep(1.0f), SoundPlayer::effect);
    ASSERT_NE(first, nullptr);
    // 0.5 for the master times 0.5 for the category gives 0.25.
    EXPECT_FLOAT_EQ(first->Volume(), 0.25f);
    EXPECT_TRUE(player().IsPlaying());

    SoundPlayer::SetVolume(SoundPlayer::effect, 0.1f);
    engine::AudioSource* second = player().PlaySound(Beep(1.0f), SoundPlayer::effect, 1.0f, 2.0f);
    EXPECT_FLOAT_EQ(first->Volume(), 0.25f) << "a sound already playing keeps its volume";
    // 0.5 times 0.1 is 0.05, and the last argument of the call doubles it to 0.1.
    EXPECT_FLOAT_EQ(second->Volume(), 0.1f);
    // The result is null for a null clip, so a caller that uses the returned source has to check
    // it.
    EXPECT_EQ(player().PlaySound(nullptr, SoundPlayer::effect), nullptr)
        << "a clip not rendered yet is skipped";
}

TEST_F(AudioPlayersTest, FinishedSourcesAreRemovedAtTheNextPlay) {
    Start();
    player().PlaySound(Beep(0.05f));
    Frames(12);  // 0.2 s: the short sound has ended
    const auto sourcesOnPlayer = [&] {
        return player().gameObject().GetComponents<engine::AudioSource>().size();
    };
    // The sound has ended but its source is still there, because the clean-up waits for the next
    // PlaySound.
    EXPECT_EQ(sourcesOnPlayer(), 1u);
    player().PlaySound(Beep(1.0f));
    Frame();
    EXPECT_EQ(sourcesOnPlayer(), 1u) << "the finished source went, the new one plays";
}

TEST_F(AudioPlayersTest, ASecondMasterRemovesItself) {
    // Only the address is compared later; the component removes itself, so the pointer must not be
    // dereferenced.
    SoundPlayer* second = nullptr;
    Start([&](engine::Scene& s) { second = &s.CreateObject("Other").AddComponent<SoundPlayer>(); });
    Frame();
    EXPECT_NE(SoundPlayer::Master(), second);
    // Matches the logged text word for word, so rewording the message breaks this test.
    EXPECT_TRUE(engine::Log::Contains("Error: Master Instance already set at Game"));
}

TEST_F(AudioPlayersTest, FocusSilencesEverything) {
    Start();
    app_->scene().BroadcastFocus(false);
    // Focus acts on the listener's volume, which is static, and not on the single sources. Ending
    // with focus regained also leaves it at 1 for later tests.
    EXPECT_EQ(engine::AudioListener::Volume(), 0.0f);
    app_->scene().BroadcastFocus(true);
    EXPECT_EQ(engine::AudioListener::Volume(), 1.0f);
}

class MusicPlayerTest : public SpineTest {
protected:
    // Replaces the built-in tracks while the scene is being built, so the tests know the number of
    // tracks and their titles. The last field of a track is its active flag.
    MusicPlayer& StartWithTracks(int count) {
        Start([count](engine::Scene& s) {
            auto& music = EnsureMusicPlayer(s);
            music.tracks.clear();
            for (int i = 0; i < count; ++i)
                music.tracks.push_back({"none", "Track " + std::to_string(i), "Halcyra", true});
        });
        return *MusicPlayer::instance;
    }
};

TEST_F(MusicPlayerTest, TrackNumberWrapsAndNegativeSelectsTheLast) {
    MusicPlayer& m = StartWithTracks(3);
    // With three tracks, -1 wraps to 2 and 3 wraps to 0.
    m.SetTrackNum(-1);
    EXPECT_EQ(m.TrackNum(), 2);
    m.SetTrackNum(3);
    EXPECT_EQ(m.TrackNum(), 0);
    EXPECT_EQ(m.TrackTitle(), "Track 0 - Halcyra");
}

TEST_F(MusicPlayerTest, InOrderPlaySkipsInactiveTracksUnlessSteppedByHand) {
    MusicPlayer& m = StartWithTracks(3);
    m.tracks[1].active = false;
    m.SetTrackNum(0);
    // The first argument is the direction, forward when true, and the second tells a step by hand
    // from an automatic one. Going forward from 0, the inactive track 1 is passed over and 2 is
    // chosen.
    m.TrackChange(true, false);
    EXPECT_EQ(m.TrackNum(), 2);
    m.SetTrackNum(0);
    m.TrackChange(true, true);
    EXPECT_EQ(m.TrackNum(), 1) << "a manual step moves exactly one track";
    m.TrackChange(false, false);
    EXPECT_EQ(m.TrackNum(), 0);
}

TEST_F(MusicPlayerTest, ShuffleAlternatesBetweenTwoActiveTracks) {
    MusicPlayer& m = StartWithTracks(3);
    m.tracks[0].active = false;
    m.SetCurrentPlayState(PlayState::shuffling);
    m.SetTrackNum(1);
    // Repeated because a single random pick could be right by luck. With track 0 inactive and the
    // current track barred, 1 and 2 have to take turns.
    for (int i = 0; i < 10; ++i) {
        const int before = m.TrackNum();
        m.TrackChange(true, false);
        EXPECT_NE(m.TrackNum(), before);
        EXPECT_NE(m.TrackNum(), 0);
    }
}

TEST_F(MusicPlayerTest, LoopingKeepsTheTrackAndNoActiveTrackPauses) {
    MusicPlayer& m = StartWithTracks(2);
    m.SetCurrentPlayState(PlayState::looping);
    m.SetTrackNum(1);
    m.TrackChange(true, false);
    EXPECT_EQ(m.TrackNum(), 1);
    EXPECT_TRUE(m.aSource()->Loop()) << "the source loops the track itself, without a gap";
    m.SetCurrentPlayState(PlayState::playing);
    EXPECT_FALSE(m.aSource()->Loop()) << "playing on moves to the next track at the end";
    m.SetCurrentPlayState(PlayState::looping);
    // Even looping gives way when no track is active: the change ends in the paused state instead
    // of searching on.
    for (auto& t : m.tracks) t.active = false;
    m.TrackChange(true, false);
    EXPECT_EQ(m.CurrentPlayState(), PlayState::paused);
    EXPECT_TRUE(m.musicPaused);
}

TEST_F(MusicPlayerTest, AutoPlayFlagsAndPlayStateAreSaved) {
    // One flag per track of the game's four.
    MusicPlayer& m = StartWithTracks(4);
    m.tracks[1].active = false;
    m.SetCurrentPlayState(PlayState::shuffling);
    data().Save("Settings menu closed");
    // The new player starts with all four flags true, so the false one can only come from the
    // save. The reference m belongs to the first start and is not used from here on.
    MusicPlayer& again = StartWithTracks(4);
    EXPECT_EQ(again.TrackStates(), (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(again.CurrentPlayState(), PlayState::shuffling);
}

}  // namespace
}  // namespace game::testing
