/*
 * Shows a satellite's upgrade state through its models and hull texture, and plays its destruction
 * and return. Levels become a step from 0 to 6, which picks a texture tier and a model index.
 * Break starts a coroutine that shakes the satellite apart, takes it off its orbit and then waits;
 * Release lets it return, and the white-out fades away. The flags breaking_, respawnDue_ and
 * waitingToRespawn carry the state between the two.
 */
#include "game/progression/satellite.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/basic_orbit.hpp"
#include "game/shell/flash_comfort.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// Progress step 0..6 to texture tier and model index.
constexpr std::array<int, 7> kStepTier{0, 0, 1, 1, 2, 2, 3};
// Read together with kStepTier, each step raises either the tier or the model, never both: step 2
// is tier 1 with model 1, step 3 is tier 1 with model 2.
constexpr std::array<int, 7> kStepModel{0, 1, 1, 2, 2, 3, 3};

// The hull of a part: every renderer below it, hidden ones too, that is not an effect.
template <typename F>
void ForEachHull(engine::GameObject& part, F&& apply) {
    for (engine::Renderer* r : part.GetComponentsInChildren<engine::Renderer>(true))
        if (!r->gameObject().CompareTag("Effect")) apply(*r);
}

}  // namespace

void Satellite::Awake() {
    basicOrbit = gameObject().GetComponent<BasicOrbit>();
    SetMatLevel(0);
    SetModelLevel(0);
}

void Satellite::SetLevel(int level) {
    if (level < 0 || level >= static_cast<int>(kStepTier.size())) return;
    const auto step = static_cast<std::size_t>(level);
    SetMatLevel(kStepTier[step]);
    SetModelLevel(kStepModel[step]);
}

// Scales a level out of sigmaUpgrades to the seven steps, rounding down: level 5 of 12 gives 2.5,
// so step 2.
void Satellite::SetLevel(int level, int sigmaUpgrades) {
    const float step =
        std::floor(6.0f / static_cast<float>(sigmaUpgrades) * static_cast<float>(level));
    // A menu without upgrades (or a level far out of range) has no step to show; checked in
    // float so nothing out of an int's range is ever converted.
    if (!(step >= 0.0f && step <= 6.0f)) return;
    SetLevel(static_cast<int>(step));
}

void Satellite::SetMatLevel(int index) {
    const LevelMan* lm = LevelMan::instance;
    if (!lm || lm->upgradeMats.empty()) {
        // With no textures to apply, the tier is only remembered. The SetMatLevel call ending
        // SetModelLevel clamps and applies it once they are there.
        CurrentMatLevel = std::max(0, index);
        return;
    }
    CurrentMatLevel = std::clamp(index, 0, static_cast<int>(lm->upgradeMats.size()) - 1);
    const engine::TexturePtr& texture = lm->upgradeMats[static_cast<std::size_t>(CurrentMatLevel)];
    ForEachHull(gameObject(),
                [&](engine::Renderer& r) { r.GetMaterial().SetMainTexture(texture); });
}

void Satellite::SetModelLevel(int index) {
    for (auto& part : models)
        if (part) part->SetActive(false);
    // Models add up rather than replace one another: index 2 shows parts 0, 1 and 2. An index
    // outside 0 to 3 leaves them all hidden.
    if (index >= 0 && index <= 3)
        for (std::size_t i = 0; i < models.size() && i <= static_cast<std::size_t>(index); ++i)
            if (models[i]) models[i]->SetActive(true);
    SetMatLevel(CurrentMatLevel);
}

void Satellite::Drift(float seed, float noiseTime, float scale) {
    transform().SetPosition(transform().Position() +
                            TovikLibrary::RandomPerlinVec3Balanced(seed, noiseTime) * scale);
}

void Satellite::SetWhiteout(float position) {
    const LevelMan* lm = LevelMan::instance;
    if (!lm) return;
    const engine::Color c = lm->planetDeathGradient.Evaluate(FlashComfort::Scale(position));
    for (auto& part : models)
        if (part)
            ForEachHull(*part,
                        [&](engine::Renderer& r) { r.GetMaterial().SetColor("_WhiteOut", c); });
}

// --- Breaking and coming back
// ---------------------------------------------------------------------------

void Satellite::Break(float delay, std::string explodeSound) {
    // Stops an earlier break first, so two runs never move the satellite or change the flags at
    // the same time.
    StopCoroutine(routine_);
    routine_ = StartCoroutine(BreakCroute(delay, std::move(explodeSound)));
}

void Satellite::Release() {
    // The planet is back before this one has finished breaking apart: it comes back as
    // soon as it has, rather than waiting out of view for the next death.
    if (breaking_) respawnDue_ = true;
    // Ends the waiting loop in BreakCroute if the satellite is already out of view; during the
    // break it is false anyway and respawnDue_ does the work.
    waitingToRespawn = false;
}

engine::Routine Satellite::BreakCroute(float delay, std::string explodeSound) {
    breaking_ = true;
    respawnDue_ = false;
    waitingToRespawn = false;
    co_await engine::WaitSeconds(delay);

    float t = 0.0f;
    const float duration = engine::Random::Range(1.0f, 2.5f);
    const auto seed = static_cast<float>(engine::Random::Range(0, 100));
    while (t < duration) {
        t += engine::Time::deltaTime;
        // The offset adds to the current position, so the drift accumulates, and its scale grows
        // from about 0.1 to a little over 0.16 in the longest break of 2.5 seconds.
        Drift(seed, t / duration, t / 40.0f + 0.1f);
        transform().Rotate(TovikLibrary::RandomPerlinVec3Balanced(seed, t / (duration * 2.0f)) *
                           (t + 2.0f));
        SetWhiteout(t / duration);
        co_await engine::NextFrame();
    }

    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(explodeSound, SoundPlayer::effect, engine::Random::Range(0.85f, 1.15f),
                          1.0f);
    if (deathParticle) deathParticle->Play();
    co_await engine::WaitSeconds(0.2f);

    if (basicOrbit) basicOrbit->OrbitActive(false);
    breaking_ = false;
    // No co_await separates this from clearing breaking_, so a Release falls either before,
    // recorded in respawnDue_, or after, clearing the wait. If it came before, the loop is
    // skipped.
    waitingToRespawn = !respawnDue_;
    while (waitingToRespawn) co_await engine::NextFrame();

    if (basicOrbit) basicOrbit->OrbitActive(true);
    co_await FadeBackCroute();
}

void Satellite::FadeBack() {
    StartCoroutine(FadeBackCroute());
}

engine::Routine Satellite::FadeBackCroute() {
    float t = 0.0f;
    while (t < 2.0f) {
        t += engine::Time::deltaTime;
        // Runs the white-out backwards from 1 to 0 over two seconds: 0.5 seconds in it is 0.75.
        // Capping t makes the last frame land exactly on 0 even when it overshoots.
        SetWhiteout(1.0f - std::min(t, 2.0f) * 0.5f);
        co_await engine::NextFrame();
    }
}

}  // namespace game
