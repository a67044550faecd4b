/*
 * Runs an orb's life as one coroutine, begun in Start, that grows, waits and shrinks on a single
 * timer. The trigger callback reaches it only through `active`: clearing that flag ends the wait
 * and lets the shrink begin when the coroutine next resumes. An orb stays listed in `all_` from
 * Awake to OnDestroy.
 */
#include "game/loot/augment_orb.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/loot/loot_models.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

void AugmentOrb::Awake() {
    all_.push_back(this);
    SetSize(0.0f);  // it grows from nothing
}

void AugmentOrb::OnDestroy() {
    std::erase(all_, this);
}

void AugmentOrb::Start() {
    // The skin is the spawner's; the halo tells the augment apart at a glance.
    if (engine::GameObject* halo = gameObject().FindChild("Halo"))
        if (auto* ring = halo->GetComponent<engine::Renderer>())
            ring->GetMaterial().SetColor(loot_models::AugmentColour(augIndex));
    StartCoroutine(LifespanCroute());
}

void AugmentOrb::SetSize(float t) {
    // `t` is in seconds of growth: 0.35 of the 0.7 s gives half of kFullScale, 2.5.
    transform().SetLocalScale(engine::Vec3{1.0f} * (t * kFullScale / kGrowTime));
}

engine::Routine AugmentOrb::LifespanCroute() {
    while (timer < kGrowTime) {
        timer += engine::Time::deltaTime;
        SetSize(std::min(timer, kGrowTime));
        co_await engine::NextFrame();
    }
    active = true;
    timer = BalanceVars::enmDrop_AugDropTime;
    do {
        co_await engine::NextFrame();
        timer -= engine::Time::deltaTime;
    } while (active && timer > 0.0f);
    // If the time ran out with no hit, this bars collection during the shrink.
    active = false;
    timer = kGrowTime;
    while (timer > 0.0f) {
        timer -= engine::Time::deltaTime;
        SetSize(std::max(timer, 0.0f));
        co_await engine::NextFrame();
    }
    scene().Destroy(gameObject());
}

void AugmentOrb::OnTriggerEnter(engine::Collider& col) {
    if (!active || col.gameObject().layer != kLayerPlayerBullets) return;
    // Cleared at the first hit, so a second bullet cannot grant the augment again.
    active = false;
    if (WeaponMan* weapon = wMan.Get()) weapon->ActivateAugment(augIndex);
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(shotSound, SoundPlayer::effect, engine::Random::Range(0.9f, 1.1f), 1.0f);
}

}  // namespace game
