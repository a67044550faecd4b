/*
 * Holds two static multipliers of LevelMan and the planet's spin at raised values while the buff
 * lasts, then sets them back to 1. PlanetRotate finds the part to spin, and SetSpin does nothing
 * when there is none. The coroutine counts down in frame time, not in game ticks.
 */
#include "game/loot/pow_dam_buff.hpp"

#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/planet_model_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/constant_rotate.hpp"
#include "game/shell/post_pos_man.hpp"

namespace game {

ConstantRotate* pow_DamBuff::PlanetRotate() {
    engine::GameObject* model = PlanetMan::instance ? PlanetMan::instance->planet.Get() : nullptr;
    if (!model) return nullptr;
    // The dressing names the part that turns; the clouds turn on their own and stay as they are.
    if (auto* dress = model->GetComponent<PlanetModelMan>(); dress && dress->globe)
        return dress->globe->GetComponent<ConstantRotate>();
    // A model without a dressing or a named globe turns as a whole.
    return model->GetComponent<ConstantRotate>();
}

namespace {

void SetSpin(float mult) {
    if (ConstantRotate* spin = pow_DamBuff::PlanetRotate()) spin->mult = mult;
}

}  // namespace

engine::Routine pow_DamBuff::ActionCroute() {
    SetActive(true);
    PlayEffect(soundStart);
    if (prtStart) prtStart->Play();
    LevelMan::totalDmgMult = kDamageMult;
    SetSpin(kSpinMult);
    timer = kSeconds;
    if (PostPosMan* post = PostPosMan::instance) post->SetValue(PostPosMan::cab, 0.5f, 0.5f);
    LevelMan::tickMult = kTickMult;
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    LevelMan::tickMult = 1.0f;
    if (PostPosMan* post = PostPosMan::instance) post->SetDefault(PostPosMan::cab, 0.5f);
    LevelMan::totalDmgMult = 1.0f;
    // Looks the planet up again, so a model that replaced the first during the buff is the one set
    // to 1.
    SetSpin(1.0f);
    SetActive(false);
    PlayEffect(soundEnd);
    if (prtEnd) prtEnd->Play();
}

}  // namespace game
