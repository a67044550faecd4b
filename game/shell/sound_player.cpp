/*
 * Plays each clip on an audio source of its own, added to this object and listed in sources_,
 * which the playing, asking and clearing methods share. PlayNamed and PlayRandom only choose a
 * clip and then go through PlaySound. The saved volume is read once, as a sound starts; SetVolume
 * changes the saved value and not the sources already playing.
 */
#include "game/shell/sound_player.hpp"

#include <algorithm>

#include "engine/audio/audio_source.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/audio/sound_library.hpp"
#include "game/progression/data_man.hpp"

namespace game {

void SoundPlayer::Awake() {
    if (!masterPlayer) return;
    // The first master keeps the role. A later one removes its own component, and OnDestroy leaves
    // master_ alone because it points elsewhere.
    if (master_ && master_ != this) {
        engine::Log::Error("Error: Master Instance already set at ", master_->gameObject().name);
        scene().Destroy(*this);
        return;
    }
    master_ = this;
}

void SoundPlayer::OnDestroy() {
    if (master_ == this) master_ = nullptr;
}

float SoundPlayer::GetVolume(SoundTypes type) {
    const std::vector<float>& v = DataMan::Data().soundVolumes;
    // A type without a saved entry counts as full volume. With 0.5 saved for effect and 0.8 for
    // master, an effect plays at 0.4.
    const auto at = [&](int i) { return i >= 0 && static_cast<std::size_t>(i) < v.size() ? v[i] : 1.0f; };
    return at(type) * at(master);
}

void SoundPlayer::SetVolume(SoundTypes type, float v) {
    std::vector<float>& volumes = DataMan::Data().soundVolumes;
    // The saved list is not grown here: a type beyond its end is ignored.
    if (type < 0 || static_cast<std::size_t>(type) >= volumes.size()) return;
    volumes[static_cast<std::size_t>(type)] = std::clamp(v, 0.0f, 1.0f);
}

engine::AudioSource* SoundPlayer::PlaySound(const engine::ClipPtr& clip, SoundTypes type, float pitch,
                                           float volMult) {
    if (!clip) return nullptr;
    auto& source = gameObject().AddComponent<engine::AudioSource>();
    source.SetPitch(pitch);
    source.SetVolume(GetVolume(type) * volMult);
    source.SetClip(clip);
    source.Play();
    // Swept before the new source joins the list, so the sweep cannot remove the sound just
    // started.
    ClearSounds();
    sources_.emplace_back(&source);
    return &source;
}

engine::AudioSource* SoundPlayer::PlayNamed(std::string_view name, SoundTypes type, float pitch, float volMult) {
    const SoundLibrary* library = SoundLibrary::instance;
    return library ? PlaySound(library->Clip(name), type, pitch, volMult) : nullptr;
}

engine::AudioSource* SoundPlayer::PlayRandom(std::span<const engine::ClipPtr> clips, SoundTypes type, float pitch,
                                            float volMult) {
    if (clips.empty()) return nullptr;
    const int i = engine::Random::Range(0, static_cast<int>(clips.size()));
    return PlaySound(clips[static_cast<std::size_t>(i)], type, pitch, volMult);
}

bool SoundPlayer::IsPlaying() const {
    return std::any_of(sources_.begin(), sources_.end(), [](const auto& s) { return s && s->IsPlaying(); });
}

void SoundPlayer::ClearSounds() {
    // Dead references go first because the loop below dereferences each entry untested. The last
    // pass also asks IsPlaying, so it drops the sources just handed to Destroy even if their
    // references are not null yet.
    std::erase_if(sources_, [](const auto& s) { return !s; });
    for (auto& s : sources_)
        if (!s->IsPlaying()) scene().Destroy(*s);
    std::erase_if(sources_, [](const auto& s) { return !s || !s->IsPlaying(); });
}

void SoundPlayer::ClearAllSounds() {
    std::erase_if(sources_, [](const auto& s) { return !s; });
    for (auto& s : sources_) scene().Destroy(*s);
    sources_.clear();
}

// Mutes at the listener, so saved volumes and those of the sources stay as they are.
void SoundPlayer::OnApplicationFocus(bool focused) { engine::AudioListener::SetVolume(focused ? 1.0f : 0.0f); }

}  // namespace game
