// The sound library with a cache: the first start renders and keeps every clip, the next
// loads them sample for sample as a fresh render would make them (music streamed from its
// file), a damaged or outdated file is rendered again, and a cache that cannot be written
// costs only a log line.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/synth/sequencer.hpp"
#include "engine/core/log.hpp"
#include "game/audio/sound_library.hpp"
#include "small_catalogue.hpp"
#include "support/scratch_folder.hpp"

namespace {

using engine::ClipCache;

using game::testing::Small;
using Catalogue = game::testing::SmallCatalogue;

std::vector<std::int16_t> AllSamples(const engine::ClipPtr& clip) {
    if (!clip) return {};
    std::vector<std::int16_t> out(clip->Frames() * static_cast<std::size_t>(clip->Channels()));
    out.resize(clip->ReadFrames(0, out) * static_cast<std::size_t>(clip->Channels()));
    return out;
}

class SoundCacheTest : public testing::Test {
protected:
    // Renders (or loads) the catalogue through the cache and returns the library.
    std::unique_ptr<game::SoundLibrary> Start(const Catalogue& c, const ClipCache& cache) {
        auto library = std::make_unique<game::SoundLibrary>(c.effects, c.songs);
        library->UseCache(cache);
        library->RenderAll();
        return library;
    }

    game::testing::ScratchFolder scratch_{"sound-cache"};
    ClipCache cache_{scratch_.path() / "sounds"};
    Catalogue catalogue_ = Small();
};

TEST_F(SoundCacheTest, TheSecondStartLoadsWhatTheFirstRenderedSampleForSample) {
    const auto first = Start(catalogue_, cache_);
    EXPECT_EQ(first->CachedCount(), 0u);
    for (const std::string& name : first->AllNames())
        EXPECT_TRUE(std::filesystem::is_regular_file(cache_.PathFor(name))) << name;

    const auto second = Start(catalogue_, cache_);
    EXPECT_EQ(second->CachedCount(), second->Count());
    std::size_t effectBytes = 0;
    for (const auto& effect : catalogue_.effects)
        effectBytes += second->Clip(effect.name)->Samples().size() * sizeof(std::int16_t);
    EXPECT_EQ(second->HeldBytes(), effectBytes);  // the music holds nothing
    for (const auto& effect : catalogue_.effects) {
        const engine::ClipPtr clip = second->Clip(effect.name);
        ASSERT_TRUE(clip) << effect.name;
        EXPECT_FALSE(clip->Streamed());
        EXPECT_EQ(clip->Samples(), engine::synth::RenderPresetClip(effect)->Samples())
            << effect.name;
    }
    for (std::size_t i = 0; i < catalogue_.songs.size(); ++i) {
        const engine::ClipPtr clip = second->TrackClip(i);
        ASSERT_TRUE(clip);
        EXPECT_TRUE(clip->Streamed());  // played from its file, not held in memory
        EXPECT_EQ(AllSamples(clip), engine::synth::RenderSongClip(catalogue_.songs[i])->Samples());
        // The first start, having kept the track, plays it from the file too.
        EXPECT_TRUE(first->TrackClip(i)->Streamed());
    }
}

TEST_F(SoundCacheTest, ADamagedOrOutdatedFileIsRenderedAgainAndReplaced) {
    Start(catalogue_, cache_);
    const std::string damaged = catalogue_.effects[0].name;
    {
        std::fstream file(cache_.PathFor(damaged), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(100);
        file.put('\x55');
    }
    Catalogue changed = catalogue_;
    changed.effects[1].level *= 0.5f;  // a sound tuned since the last start
    changed.songs[1].bpm += 1.0f;

    engine::Log::Clear();
    const auto second = Start(changed, cache_);
    EXPECT_EQ(second->CachedCount(), second->Count() - 3);
    EXPECT_EQ(engine::Log::Count("rendering it again"), 3u);
    EXPECT_EQ(second->Clip(changed.effects[1].name)->Samples(),
              engine::synth::RenderPresetClip(changed.effects[1])->Samples());
    EXPECT_EQ(AllSamples(second->TrackClip(1)),
              engine::synth::RenderSongClip(changed.songs[1])->Samples());

    const auto third = Start(changed, cache_);
    EXPECT_EQ(third->CachedCount(), third->Count());
}

TEST_F(SoundCacheTest, ACacheThatCannotBeWrittenStillGivesEveryClipAndSaysSoOnce) {
    std::ofstream(scratch_.path() / "blocked") << "a file where the folder would go";
    engine::Log::Clear();
    const auto library = Start(catalogue_, ClipCache(scratch_.path() / "blocked" / "sounds"));
    EXPECT_TRUE(library->AllRendered());
    for (const std::string& name : library->AllNames()) EXPECT_TRUE(library->Clip(name)) << name;
    EXPECT_FALSE(library->TrackClip(0)->Streamed());  // kept in memory instead
    EXPECT_GE(library->HeldBytes(), library->TrackClip(0)->Frames() * 2 * sizeof(std::int16_t));
    EXPECT_EQ(engine::Log::Count("sound cache: not kept"), 1u);
}

}  // namespace
