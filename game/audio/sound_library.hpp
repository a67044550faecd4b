#pragma once
// Every sound effect and music track of the game, rendered by the synthesiser on a worker
// thread at start-up so the first frame never waits for it. Game code asks for a clip by
// name; a clip that is not ready yet comes back empty and the sound is simply skipped
// (an audio source without a clip plays nothing). Headless runs never render: their clips
// stay empty the same way.
//
// With a cache, each clip is first looked for on disk under a fingerprint of what shapes
// it, and what had to be rendered is stored there for the next start. Music from the cache
// plays straight from its file, so the soundtrack is not held in memory.
//
// One library lives for the whole program (made in main before the first scene) and is
// reached through SoundLibrary::instance; scenes come and go around it.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_cache.hpp"
#include "engine/audio/synth/song.hpp"
#include "engine/audio/synth/sound_preset.hpp"

namespace game {

struct MusicTrackInfo {
    std::string title;
    std::string artist;
    std::string clipName;  // the name to ask the library for
    double seconds = 0.0;  // one pass of the loop
    // What the music player shows: title + " - " + artist.
    std::string DisplayName() const { return title + " - " + artist; }
};

class SoundLibrary {
public:
    // The game's own effects and music; nothing is rendered until StartRendering or
    // RenderAll.
    SoundLibrary();
    // Any set of effects and songs, rendered in this order (effects first).
    SoundLibrary(std::vector<engine::synth::SoundPreset> effects,
                 std::vector<engine::synth::Song> songs);
    // Asks the worker to stop and waits for it (a track in the middle stops promptly).
    ~SoundLibrary();
    SoundLibrary(const SoundLibrary&) = delete;
    SoundLibrary& operator=(const SoundLibrary&) = delete;

    // The program's library; the first one made, cleared when it goes.
    static inline SoundLibrary* instance = nullptr;

    // Where clips are looked for before rendering and kept after it. Call before rendering
    // starts.
    void UseCache(engine::ClipCache cache);

    // Renders on a worker thread and returns at once: effects first (they are short and
    // needed from the first level), then the music in play order.
    void StartRendering();
    // Renders whatever is left on this thread, alongside the worker if it runs, and
    // returns when everything is ready (the sound export, tests).
    void RenderAll();
    bool AllRendered() const;
    std::size_t ReadyCount() const;
    // Clips taken from the cache instead of rendered, so far.
    std::size_t CachedCount() const;
    // Bytes of samples the ready clips hold in memory (streamed music holds none).
    std::size_t HeldBytes() const;
    std::size_t Count() const { return entries_.size(); }

    // The clip of an effect or a track; empty while it is being rendered. An unknown name
    // is a mistake in game code: it is logged once and gives an empty clip.
    engine::ClipPtr Clip(std::string_view name) const;
    bool Has(std::string_view name) const;
    bool IsReady(std::string_view name) const;

    // Effect names in catalogue order.
    const std::vector<std::string>& EffectNames() const { return effectNames_; }
    const std::vector<MusicTrackInfo>& Tracks() const { return tracks_; }
    engine::ClipPtr TrackClip(std::size_t index) const;
    // Effects then tracks: every name the library answers to.
    std::vector<std::string> AllNames() const;

private:
    enum class State { Waiting, Rendering, Ready };
    struct Entry {
        std::string name;
        std::function<engine::ClipPtr(std::stop_token)> render;
        std::uint64_t key = 0;  // fingerprint of everything that shapes the clip
        bool streamed = false;  // music: played from its cache file when it has one
        State state = State::Waiting;
        engine::ClipPtr clip;
    };

    // Claims and renders entries until none is waiting; false when asked to stop.
    bool RenderPending(std::stop_token stop);
    // The entry's clip from the cache, else rendered (and stored); null when stopped.
    engine::ClipPtr Produce(const Entry& entry, std::stop_token stop);
    const Entry* Find(std::string_view name) const;

    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> byName_;
    std::vector<std::string> effectNames_;
    std::vector<MusicTrackInfo> tracks_;

    mutable std::mutex mutex_;
    std::condition_variable allReady_;
    std::optional<engine::ClipCache> cache_;
    std::size_t cachedCount_ = 0;
    bool reportedStoreFailure_ = false;
    mutable std::set<std::string, std::less<>> reportedUnknown_;
    // Last, so it is stopped and joined before anything it uses goes.
    std::jthread worker_;
};

// A sound kept by name in a scene object's fields: templates are built before the clips
// are rendered, so the clip is looked up when it is played. Empty name: no sound.
class SoundRef {
public:
    SoundRef() = default;
    explicit SoundRef(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // The clip, or empty while it is not ready or when there is no library.
    engine::ClipPtr Get() const;
    bool Ready() const;

private:
    std::string name_;
};

}  // namespace game
