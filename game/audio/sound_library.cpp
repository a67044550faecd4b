/*
 * Keeps one entry per sound, each with a render function and a state that moves from Waiting to
 * Rendering to Ready. The constructor fixes the list, and the worker and RenderAll then both run
 * RenderPending, which claims an entry under the mutex, lets Produce fetch or render it without
 * the mutex, and publishes the clip under it again. Lookups by name use an index that no longer
 * changes, so only states, clips, counters and the set of reported names need the lock. UseCache
 * has to come before either way of rendering.
 */
#include "game/audio/sound_library.hpp"

#include <algorithm>
#include <cctype>
#include <cstdio>

#if defined(__linux__)
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include "engine/audio/synth/fingerprint.hpp"
#include "engine/audio/synth/sequencer.hpp"
#include "engine/core/log.hpp"
#include "game/audio/effect_presets.hpp"
#include "game/audio/music_tracks.hpp"

namespace game {
namespace {

// "Ark of Embers" -> "music_ark_of_embers".
std::string TrackClipName(const std::string& title) {
    std::string name = "music_";
    // A run of other characters is only remembered here and written as one '_' before the next
    // letter or digit, so a title's trailing punctuation leaves nothing behind.
    bool gap = false;
    for (const unsigned char c : title) {
        if (std::isalnum(c)) {
            if (gap && name.back() != '_') name += '_';
            name += static_cast<char>(std::tolower(c));
            gap = false;
        } else {
            gap = true;
        }
    }
    return name;
}

// The worker yields to the game: on a busy machine the first frames would otherwise share
// their core with it. Ten steps of niceness leave it about a tenth of a contended core and
// all of an idle one.
void LowerThisThreadsPriority() {
#if defined(__linux__)
    // Linux keeps niceness per thread, so passing the thread's own id leaves the rest of the game
    // at its old priority.
    const auto self = static_cast<id_t>(syscall(SYS_gettid));
    if (setpriority(PRIO_PROCESS, self, getpriority(PRIO_PROCESS, self) + 10) != 0)
        engine::Log::Info("sound library: the sound worker runs at normal priority");
#endif
}

}  // namespace

SoundLibrary::SoundLibrary() : SoundLibrary(audio::AllEffects(), audio::MusicSongs()) {}

SoundLibrary::SoundLibrary(std::vector<engine::synth::SoundPreset> effects,
                           std::vector<engine::synth::Song> songs) {
    for (engine::synth::SoundPreset& preset : effects) {
        // The name and the fingerprint are taken before the preset is moved into the render
        // function below; afterwards it would be empty.
        effectNames_.push_back(preset.name);
        Entry entry;
        entry.name = preset.name;
        entry.key = engine::synth::Fingerprint(preset);
        entry.render = [p = std::move(preset)](std::stop_token) {
            return engine::synth::RenderPresetClip(p);
        };
        entries_.push_back(std::move(entry));
    }
    for (engine::synth::Song& song : songs) {
        // Title, artist and length are read here, while the song still owns them; it is moved away
        // further down.
        MusicTrackInfo info{song.title, song.artist, TrackClipName(song.title),
                            engine::synth::SongLength(song)};
        Entry entry;
        entry.name = info.clipName;
        entry.key = engine::synth::Fingerprint(song);
        entry.streamed = true;
        entry.render = [s = std::move(song)](std::stop_token stop) {
            return engine::synth::RenderSongClip(s, engine::synth::kSampleRate, stop);
        };
        tracks_.push_back(std::move(info));
        entries_.push_back(std::move(entry));
    }
    // The index is built once the list is complete and stores positions. A repeated name keeps its
    // first position.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!byName_.emplace(entries_[i].name, i).second)
            engine::Log::Error("sound library: two sounds are named '", entries_[i].name,
                               "'; the second is unreachable");
    }
    // A second library made while one is registered leaves the pointer alone, and the destructor
    // clears it only if it points to itself.
    if (!instance) instance = this;
}

SoundLibrary::~SoundLibrary() {
    // Joinable only if StartRendering was called. The join matters because the worker uses this
    // object's members.
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    if (instance == this) instance = nullptr;
}

void SoundLibrary::UseCache(engine::ClipCache cache) {
    std::lock_guard lock(mutex_);
    cache_ = std::move(cache);
}

void SoundLibrary::StartRendering() {
    // A worker that has finished is still joinable, so later calls do nothing, not even after all
    // is rendered.
    if (worker_.joinable()) return;
    worker_ = std::jthread([this](std::stop_token stop) {
        LowerThisThreadsPriority();
        if (!RenderPending(stop)) return;
        char held[32];
        // Divided by 1 << 20, so 3,145,728 bytes print as "3.0".
        std::snprintf(held, sizeof held, "%.1f", static_cast<double>(HeldBytes()) / (1 << 20));
        engine::Log::Info("sound library: ", entries_.size(), " sounds ready, ", CachedCount(),
                          " of them from the cache, ", held, " MiB held in memory");
    });
}

// Runs without the mutex on an entry its caller has claimed, and takes the lock only for the
// shared counter and flag. The fields it reads (name, key, streamed, render) stay fixed after
// construction.
engine::ClipPtr SoundLibrary::Produce(const Entry& entry, std::stop_token stop) {
    // The cache is set before rendering starts and never changes during it.
    if (cache_) {
        engine::ClipCache::Result stored = entry.streamed ? cache_->Stream(entry.name, entry.key)
                                                          : cache_->Load(entry.name, entry.key);
        if (stored.clip) {
            std::lock_guard lock(mutex_);
            ++cachedCount_;
            return stored.clip;
        }
        if (!stored.error.empty())
            engine::Log::Info("sound cache: ", stored.error, "; rendering it again");
    }
    // Effects ignore the stop token and run to their end; songs are handed it and can return null.
    engine::ClipPtr clip = entry.render(stop);
    // A null clip must not reach the store, which dereferences it.
    if (!clip || !cache_) return clip;
    std::string error;
    if (!cache_->Store(entry.name, *clip, entry.key, error)) {
        // The worker and a RenderAll caller can both fail to store at the same moment, so the flag
        // is tested and set under the lock.
        std::lock_guard lock(mutex_);
        // Once: a read-only cache would otherwise say it for every sound.
        if (!reportedStoreFailure_)
            engine::Log::Info("sound cache: not kept (", error,
                              "); sounds are rendered each start");
        reportedStoreFailure_ = true;
        return clip;
    }
    // Music plays from the file just written rather than from memory.
    if (entry.streamed)
        if (engine::ClipPtr fromFile = cache_->Stream(entry.name, entry.key).clip) return fromFile;
    // Effects end here, and so does music whose new file could not be opened: the rendered clip is
    // used from memory.
    return clip;
}

bool SoundLibrary::RenderPending(std::stop_token stop) {
    for (;;) {
        std::size_t index = 0;
        {
            // Finding a waiting entry and marking it happen under one lock, so two threads never
            // render the same sound. The search starts at the front each time, which gives the
            // list's order and also finds entries that were handed back.
            std::lock_guard lock(mutex_);
            const auto it = std::find_if(entries_.begin(), entries_.end(),
                                         [](const Entry& e) { return e.state == State::Waiting; });
            if (it == entries_.end()) return true;
            it->state = State::Rendering;
            index = static_cast<std::size_t>(it - entries_.begin());
        }
        // Entries are never added or removed after construction, so the function can run
        // without the lock; only the state and the clip are shared.
        engine::ClipPtr clip = Produce(entries_[index], stop);
        std::lock_guard lock(mutex_);
        Entry& entry = entries_[index];
        // Both conditions count. A clip that was finished despite the stop is kept, and a null
        // without a stop is marked Ready below, so it is not tried again for ever.
        if (!clip && stop.stop_requested()) {  // left half-way: whoever renders next redoes it
            entry.state = State::Waiting;
            // Handing an entry back must wake RenderAll as well, since it waits until none is
            // Rendering and would otherwise sleep on.
            allReady_.notify_all();
            return false;
        }
        entry.clip = std::move(clip);
        entry.state = State::Ready;
        allReady_.notify_all();
    }
}

// Each round renders what is waiting, sleeps until no other thread is rendering, then checks the
// result. If the worker was stopped during a song, that song is Waiting again, so the check fails
// and the next round renders it here. The empty token passed along never asks for a stop.
void SoundLibrary::RenderAll() {
    for (;;) {
        RenderPending({});
        // Wait for what the worker has in hand; if it was stopped, take its entry over.
        std::unique_lock lock(mutex_);
        // The wait releases the mutex, which the worker needs to publish its clip. The lock is
        // held again for the check that follows, so no state changes in between.
        allReady_.wait(lock, [this] {
            return std::none_of(entries_.begin(), entries_.end(),
                                [](const Entry& e) { return e.state == State::Rendering; });
        });
        if (std::all_of(entries_.begin(), entries_.end(),
                        [](const Entry& e) { return e.state == State::Ready; }))
            return;
    }
}

bool SoundLibrary::AllRendered() const {
    // The number of entries is fixed, so it is read without the lock; an empty library counts as
    // rendered at once.
    return ReadyCount() == entries_.size();
}

std::size_t SoundLibrary::ReadyCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(), [](const Entry& e) { return e.state == State::Ready; }));
}

std::size_t SoundLibrary::CachedCount() const {
    std::lock_guard lock(mutex_);
    return cachedCount_;
}

std::size_t SoundLibrary::HeldBytes() const {
    std::lock_guard lock(mutex_);
    std::size_t bytes = 0;
    // Samples are 16-bit, so 48,000 of them count as 96,000 bytes.
    for (const Entry& e : entries_)
        if (e.clip) bytes += e.clip->Samples().size() * sizeof(std::int16_t);
    return bytes;
}

// Needs no lock, and the pointer stays valid, because neither the index nor the list changes size
// after construction.
const SoundLibrary::Entry* SoundLibrary::Find(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &entries_[it->second];
}

engine::ClipPtr SoundLibrary::Clip(std::string_view name) const {
    const Entry* entry = Find(name);
    // Taken before the null test because the set of reported names is shared too, and this const
    // method may add to it.
    std::lock_guard lock(mutex_);
    if (!entry) {
        // The insertion succeeds only the first time a name is seen, which limits the warning to
        // one per name.
        if (reportedUnknown_.emplace(name).second)
            engine::Log::Warning("sound library: no sound named '", name, "'");
        return nullptr;
    }
    return entry->clip;
}

bool SoundLibrary::Has(std::string_view name) const {
    return Find(name) != nullptr;
}

// An unknown name is simply not ready and, unlike in Clip, logs nothing.
bool SoundLibrary::IsReady(std::string_view name) const {
    const Entry* entry = Find(name);
    std::lock_guard lock(mutex_);
    return entry && entry->state == State::Ready;
}

engine::ClipPtr SoundLibrary::TrackClip(std::size_t index) const {
    // An index past the last track gives null without a warning.
    if (index >= tracks_.size()) return nullptr;
    return Clip(tracks_[index].clipName);
}

std::vector<std::string> SoundLibrary::AllNames() const {
    std::vector<std::string> names;
    names.reserve(entries_.size());
    for (const Entry& e : entries_) names.push_back(e.name);
    return names;
}

engine::ClipPtr SoundRef::Get() const {
    // Stops an empty name here, so a field without a sound never triggers the unknown-name
    // warning. Nothing is remembered between calls: a reference that gave null starts to work once
    // its clip is ready.
    if (name_.empty() || !SoundLibrary::instance) return nullptr;
    return SoundLibrary::instance->Clip(name_);
}

bool SoundRef::Ready() const {
    return !name_.empty() && SoundLibrary::instance && SoundLibrary::instance->IsReady(name_);
}

}  // namespace game
