// The game's sound library: every sound the game plays is in it, every effect renders the
// same way each time at a sensible loudness, every track is long, credited and loops
// cleanly, and clips that are not ready yet are skipped without a fuss.
#include "game/audio/sound_library.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <set>
#include <thread>

#include "engine/audio/synth/sequencer.hpp"
#include "engine/core/log.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/music_tracks.hpp"
#include "game/audio/sound_export.hpp"
#include "small_catalogue.hpp"

namespace engine::synth {
// Test names already say which sound; keep the byte dump of the parameter out of reports.
void PrintTo(const SoundPreset& preset, std::ostream* out) {
    *out << preset.name;
}
// googletest finds PrintTo through the namespace of the argument's type, so these functions have
// to stay in engine::synth and not move into the unnamed namespace below.
void PrintTo(const Song& song, std::ostream* out) {
    *out << song.title;
}
}  // namespace engine::synth

namespace {

using engine::synth::kPeakCeiling;

// Looks names up in the full catalogue without rendering anything. The list is kept by hand, so a
// sound the game starts to play is covered only once its name is added here.
TEST(SoundLibrary, HasASoundForEverythingTheGamePlays) {
    const game::SoundLibrary library;
    const char* required[] = {"fleet_shot_light",
                              "fleet_shot_twin",
                              "fleet_shot_heavy",
                              "fleet_shot_plasma",
                              "fleet_hit",
                              "machine_gun_shot",
                              "projectile_hit",
                              "photon_shot",
                              "photon_hum",
                              "photon_hit",
                              "tesla_shot",
                              "tesla_hit",
                              "flak_shot",
                              "flak_hit",
                              "missile_launch",
                              "missile_hum",
                              "missile_hit",
                              "hive_launch",
                              "hive_zap",
                              "laser_relay_loop",
                              "tri_beam_fire",
                              "tri_beam_hit",
                              "enemy_shot",
                              "enemy_gatling_shot",
                              "enemy_shotgun_shot",
                              "enemy_missile_shot",
                              "enemy_bullet_hit",
                              "enemy_missile_hit",
                              "orb_shot",
                              "laser_charge",
                              "laser_fire",
                              "ship_hit_1",
                              "ship_hit_2",
                              "explosion_small_1",
                              "explosion_small_2",
                              "explosion_small_3",
                              "explosion_large_1",
                              "explosion_large_2",
                              "debris",
                              "coin",
                              "mineral",
                              "powerup_pickup",
                              "augment_orb_burst",
                              "augment_start",
                              "shield_clang",
                              "shield_clang_1",
                              "shield_clang_2",
                              "shield_clang_3",
                              "shield_start",
                              "shield_end",
                              "damage_buff_start",
                              "damage_buff_end",
                              "gamma_bomb",
                              "bolt_charge",
                              "bolt_hit",
                              "teleport",
                              "rod_release",
                              "rod_active",
                              "drone_release",
                              "drone_attack",
                              "vivoz_burn_loop",
                              "vivoz_orb_ring",
                              "orb_bullet_pop",
                              "asteroid_rumble",
                              "asteroid_crack",
                              "invulnerable_on",
                              "invulnerable_off",
                              "planet_explosion",
                              "respawn",
                              "field_clear_blast",
                              "level_won",
                              "level_beacon",
                              "satellite_explosion",
                              "ark_launch_start",
                              "ark_launch_flash",
                              "ui_select",
                              "ui_success",
                              "ui_success_build",
                              "ui_fail",
                              "ui_slider_click",
                              "ui_return",
                              "ui_level_skip",
                              "ui_repair",
                              "ui_level_down",
                              "upgrade_select",
                              "upgrade_success",
                              "upgrade_fail",
                              "planet_main_select",
                              "planet_select",
                              "dialogue_open",
                              "dialogue_next",
                              "cargo_full",
                              "cargo_pickup",
                              "cargo_sell",
                              "cargo_no_sell",
                              "slot_select"};
    for (const char* name : required) EXPECT_TRUE(library.Has(name)) << name;
    EXPECT_GE(library.EffectNames().size(), 30u);
}

// Each name has to come through SoundFileName unchanged. As the names are also unique, no two
// sounds can end up with the same exported file name.
TEST(SoundLibrary, NamesAreUniqueAndSafeAsFileNames) {
    const game::SoundLibrary library;
    std::set<std::string> seen;
    for (const std::string& name : library.AllNames()) {
        EXPECT_TRUE(seen.insert(name).second) << "twice: " << name;
        EXPECT_EQ(game::SoundFileName(name), name) << name;
    }
    // Ties the count to the list of names, so that neither may include a sound the other lacks.
    EXPECT_EQ(seen.size(), library.Count());
}

// Nothing is rendered here: the lengths, titles and clip names are there as soon as the library is
// built.
TEST(SoundLibrary, FourOrMoreTracksOfTwoMinutesCreditedToHalcyra) {
    const game::SoundLibrary library;
    ASSERT_GE(library.Tracks().size(), 4u);
    std::set<std::string> titles;
    for (const game::MusicTrackInfo& track : library.Tracks()) {
        EXPECT_FALSE(track.title.empty());
        EXPECT_TRUE(titles.insert(track.title).second) << track.title;
        EXPECT_EQ(track.artist, "Halcyra");
        EXPECT_GE(track.seconds, 120.0) << track.title;
        EXPECT_TRUE(library.Has(track.clipName)) << track.clipName;
        EXPECT_EQ(track.DisplayName(), track.title + " - Halcyra");
    }
}

// A known sound that is still to be rendered and an unknown name both give null, but only the
// unknown one is logged, with one line for the two calls. That lets a caller keep asking for a
// sound without filling the log.
TEST(SoundLibrary, AClipNotReadyIsEmptyAndUnknownNamesAreLoggedOnce) {
    engine::Log::Clear();
    const game::SoundLibrary library;
    EXPECT_FALSE(library.IsReady("coin"));
    EXPECT_EQ(library.Clip("coin"), nullptr);
    EXPECT_TRUE(engine::Log::Lines().empty());
    EXPECT_EQ(library.Clip("no_such_sound"), nullptr);
    EXPECT_EQ(library.Clip("no_such_sound"), nullptr);
    EXPECT_EQ(engine::Log::Count("no sound named 'no_such_sound'"), 1u);
    EXPECT_EQ(library.TrackClip(99), nullptr);
}

TEST(SoundLibrary, TheFirstLibraryIsTheInstanceAndSoundRefsFindItsClips) {
    // instance is shared by the whole program, so this holds only if the libraries of earlier
    // tests cleared it when they were destroyed.
    ASSERT_EQ(game::SoundLibrary::instance, nullptr);
    const game::SoundRef coin("coin");
    EXPECT_EQ(coin.Get(), nullptr);  // no library at all: silence, no crash
    {
        game::SoundLibrary library;
        // A second library leaves instance on the first. Locals are destroyed in reverse order, so
        // second goes first and library last, after which instance is null again.
        game::SoundLibrary second;
        EXPECT_EQ(game::SoundLibrary::instance, &library);
        EXPECT_FALSE(coin.Ready());
        EXPECT_EQ(game::SoundRef().Get(), nullptr);
    }
    EXPECT_EQ(game::SoundLibrary::instance, nullptr);
}

TEST(SoundLibrary, QuittingWhileTheWorkerRendersStopsItCleanly) {
    auto library = std::make_unique<game::SoundLibrary>();
    library->StartRendering();
    library->StartRendering();  // a second call does not start a second worker
    library.reset();            // joins; a track cut short is simply dropped
    // Getting here is the whole check: a worker that did not stop would keep reset waiting.
    SUCCEED();
}

using game::testing::Small;
using game::testing::SmallCatalogue;

// Polls about once a millisecond with no time limit, so the name must be one that a running worker
// will get to.
void WaitUntilReady(const game::SoundLibrary& library, const std::string& name) {
    while (!library.IsReady(name)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// This thread renders nothing until the first track is ready, so the effects found ready at that
// moment can only come from the worker. The catalogue holds 8 effects and 2 short songs.
TEST(SoundLibrary, TheWorkerRendersEveryEffectBeforeAnyMusic) {
    SmallCatalogue c = Small();
    game::SoundLibrary library(c.effects, c.songs);
    ASSERT_EQ(library.Count(), c.effects.size() + c.songs.size());
    EXPECT_EQ(library.ReadyCount(), 0u);
    library.StartRendering();
    WaitUntilReady(library, library.Tracks().front().clipName);
    for (const auto& effect : c.effects) EXPECT_TRUE(library.IsReady(effect.name)) << effect.name;
    // The second song may still be missing here; RenderAll sees to it before the last check.
    library.RenderAll();
    EXPECT_TRUE(library.AllRendered());
}

// The worker and this thread render from one catalogue at the same time. Each effect is then
// compared with a fresh render made here alone, so a clip mixed up or written by both at once
// would show as different samples.
TEST(SoundLibrary, RenderingAlongsideTheWorkerGivesEachClipOnceAndTheSame) {
    SmallCatalogue c = Small();
    game::SoundLibrary library(c.effects, c.songs);
    library.StartRendering();
    library.RenderAll();
    ASSERT_TRUE(library.AllRendered());
    for (const auto& effect : c.effects) {
        const engine::ClipPtr clip = library.Clip(effect.name);
        ASSERT_TRUE(clip) << effect.name;
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Samples(), engine::synth::RenderPresetClip(effect)->Samples())
            << effect.name;
    }
    for (std::size_t i = 0; i < c.songs.size(); ++i) {
        const engine::ClipPtr clip = library.TrackClip(i);
        ASSERT_TRUE(clip) << c.songs[i].title;
        EXPECT_EQ(clip->Channels(), 2);
        EXPECT_EQ(clip->Frames(), static_cast<std::size_t>(std::llround(
                                      library.Tracks()[i].seconds * engine::synth::kSampleRate)));
    }
}

// Every effect, rendered twice: the same samples, heard at once, neither silent nor clipped.
class EffectRender : public testing::TestWithParam<engine::synth::SoundPreset> {};

// Checks one effect in three steps: two renders must agree, one pass over the samples collects
// peak, power and first audible sample for the limits, and the ends are checked according to
// whether the sound loops.
TEST_P(EffectRender, IsDeterministicAudibleAndUnclipped) {
    const engine::synth::SoundPreset& preset = GetParam();
    engine::Log::Clear();
    const std::vector<float> a = engine::synth::RenderPreset(preset);
    ASSERT_FALSE(a.empty());
    // Compared exactly, with no tolerance, so noise in a preset has to come out the same on each
    // render.
    EXPECT_EQ(a, engine::synth::RenderPreset(preset));
    EXPECT_TRUE(engine::Log::Lines().empty());

    float peak = 0.0f;
    double power = 0.0;
    // The length stands for "nothing heard yet"; a clip that stays within 0.01 keeps it, and only
    // the first louder sample replaces it.
    std::size_t firstSound = a.size();
    for (std::size_t i = 0; i < a.size(); ++i) {
        peak = std::max(peak, std::fabs(a[i]));
        power += static_cast<double>(a[i]) * a[i];
        if (firstSound == a.size() && std::fabs(a[i]) > 0.01f) firstSound = i;
    }
    const double rms = std::sqrt(power / static_cast<double>(a.size()));
    const double seconds = static_cast<double>(a.size()) / engine::synth::kSampleRate;
    EXPECT_LE(peak, kPeakCeiling + 1e-4f);
    EXPECT_GE(peak, 0.2f);
    EXPECT_GE(rms, 0.03);  // about -30 dBFS: not a whisper
    EXPECT_LE(rms, 0.4);   // about -8 dBFS: not a wall of noise
    EXPECT_GE(seconds, 0.01);
    EXPECT_LE(seconds, 8.0);
    // A game sound answers its cause at once; even the charge-ups that swell are heard
    // within a tenth of a second.
    EXPECT_LT(static_cast<double>(firstSound) / engine::synth::kSampleRate, 0.1);

    if (preset.loop > 0.0f) {
        // Hums and beams play on repeat: exactly their loop, no seam, no click on starting.
        const double loopFrames = preset.loop * engine::synth::kSampleRate;
        EXPECT_EQ(a.size(), static_cast<std::size_t>(std::lround(loopFrames)));
        // On repeat the last sample is followed by the first, so that jump may be no larger than
        // the largest step inside the clip. With inner steps up to 0.08, ends of 0.05 and -0.02
        // differ by 0.07 and pass.
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < a.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(a[i] - a[i - 1]));
        EXPECT_LE(std::fabs(a.back() - a.front()), largestStep);
        // With a peak of 0.5 the first sample may be at most 0.05, which keeps the start from
        // silence small.
        EXPECT_LE(std::fabs(a.front()), 0.1f * peak);
    } else {
        EXPECT_FLOAT_EQ(a.back(), 0.0f);  // faded out: no click at the end
    }
}

// Makes one test per effect, named after it, which needs unique names of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(AllEffects, EffectRender, testing::ValuesIn(game::audio::AllEffects()),
                         [](const auto& info) { return info.param.name; });

// Every track at a low sample rate (the loop join and the mix do not depend on it, and it
// keeps the test quick): no notation mistakes, a steady level and a seamless loop.
class TrackRender : public testing::TestWithParam<engine::synth::Song> {};

TEST_P(TrackRender, RendersCleanlyAndLoopsWithoutAJump) {
    const engine::synth::Song& song = GetParam();
    constexpr int kRate = 11025;
    engine::Log::Clear();
    const std::vector<float> out = engine::synth::RenderSong(song, kRate);
    // The message is built only when the check fails, so front() is not called on an empty log.
    EXPECT_TRUE(engine::Log::Lines().empty()) << engine::Log::Lines().front();
    // The two channels alternate in out, so frame i of channel ch is element 2 * i + ch: frame 3
    // of channel 1 is element 7.
    const std::size_t frames = out.size() / 2;
    // No tail may be added after the song: 120 s at this rate is exactly 1323000 frames.
    ASSERT_EQ(frames,
              static_cast<std::size_t>(std::llround(engine::synth::SongLength(song) * kRate)));

    // Each channel is measured against its own largest step, as a jump in one could be hidden by
    // larger steps in the other.
    for (std::size_t ch = 0; ch < 2; ++ch) {
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < frames; ++i)
            largestStep = std::max(largestStep, std::fabs(out[2 * i + ch] - out[2 * (i - 1) + ch]));
        EXPECT_LE(std::fabs(out[ch] - out[2 * (frames - 1) + ch]), largestStep) << ch;
    }
    // Loudness of each 10-second stretch: music all the way through, no dead air.
    const std::size_t stretch = 10 * kRate;
    // Only whole stretches are measured: a track of 125 s gives 12, and its last 5 s are left out.
    // The level is taken from channel 0.
    for (std::size_t start = 0; start + stretch <= frames; start += stretch) {
        double power = 0.0;
        for (std::size_t i = start; i < start + stretch; ++i)
            power += static_cast<double>(out[2 * i]) * out[2 * i];
        const double rms = std::sqrt(power / stretch);
        EXPECT_GT(rms, 0.02) << song.title << " at " << start / kRate << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(AllTracks, TrackRender, testing::ValuesIn(game::audio::MusicSongs()),
                         [](const auto& info) {
                             // Test names may not hold spaces or punctuation, so a title "Low
                             // Orbit" would become "LowOrbit". Titles must still differ after
                             // that.
                             std::string name;
                             // The cast is needed because isalnum is undefined for a negative
                             // char.
                             for (char c : info.param.title)
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

}  // namespace
