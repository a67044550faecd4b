/*
 * Runs an enemy from set-up to wreck. CustomAwake derives health from level and scale, and
 * GenerateCollider records the mesh objects that DestroyEffect later turns into debris. Hits
 * arrive through OnTriggerEnter: bullets go through TakeDamage, which ends in a credited
 * DestroyEffect, while the planet's body calls DestroyEffect directly without credit. `alive`
 * gates both entrances, so a dying enemy is neither hurt nor paid for again. Prefabs, sounds, the
 * boss bar and the attack multiplier come from the spawner, and most steps are skipped when it is
 * absent.
 */
#include "game/enemies/enemy_base.hpp"

#include <cmath>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/destroy_effect.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/flash_comfort.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/ui_bar.hpp"
#include "game/shops/ark_upgrade_man.hpp"

namespace game {

namespace {

// GenerateCollider dereferences the renderer and its mesh unchecked, relying on this test having
// filtered the list.
bool HasMesh(const engine::GameObject& o) {
    const auto* r = o.GetComponent<engine::MeshRenderer>();
    return r && r->mesh;
}

// This object first, then its descendants depth-first in child order.
void CollectMeshObjects(engine::GameObject& o, std::vector<engine::Ref<engine::GameObject>>& out) {
    // Parents come before children and siblings keep their order; GenerateCollider depends on this
    // to tell the first wing from the second.
    if (HasMesh(o)) out.emplace_back(o);
    for (engine::Transform* child : o.transform().Children())
        CollectMeshObjects(child->gameObject(), out);
}

void PlayRandomNamed(const std::vector<std::string>& names, float pitch) {
    SoundPlayer* player = SoundPlayer::Master();
    if (!player || names.empty()) return;
    // The upper bound is exclusive, so the index stays inside the list; an empty list has already
    // returned.
    const auto i =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(names.size())));
    player->PlayNamed(names[i], SoundPlayer::effect, pitch, 1.0f);
}

// `count` copies of a loot template at `at` under the pickup holder, each filled in by
// `fill` before its first frame.
template <typename Kind, typename Fill>
void DropLoot(engine::Scene& scene, const engine::Prefab& prefab, int count, engine::Vec3 at,
              Fill fill) {
    if (!prefab) return;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& o =
            scene.Instantiate(prefab, at, engine::kIdentity, LevelMan::PickupHolder);
        // A copy without the expected component stays in the scene, just not filled in.
        if (auto* kind = o.GetComponent<Kind>()) fill(*kind);
    }
}

}  // namespace

float Enemy::EffectPitch() {
    return engine::Random::Range(0.8f, 1.2f);
}

void Enemy::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    level = _level;
    scaleFactor = _scaleFactor;
    isBoss = setAsBoss;

    // With the header's figures, level 2 and scale 1.32 give 54 × 1.53² × 1.32, about 167; the
    // boss factor 0.45 lowers that to about 75. `health` is copied only after the boss factor, so
    // the enemy starts full.
    maxHealth = MegaInt::PowerMult(MegaInt(BalanceVars::enmHealth_Base), BalanceVars::enmHealth_Pow,
                                   level) *
                MegaInt(scaleFactor);
    if (isBoss) maxHealth = maxHealth * MegaInt(BalanceVars::enmHealth_BossMult);
    health = maxHealth;

    transform().SetLocalScale(engine::Vec3{1.0f} * scaleFactor);
    // EnemyBoss replaces this layer after calling the base version, so the base call has to come
    // first there.
    gameObject().layer = 9;
    gameObject().tag = "Enemy";

    EnemiesMan* spawner = EnemiesManInstance.Get();
    if (isBoss && spawner) {
        spawner->FadeBossBar(true);
        if (spawner->bossHealthBar) spawner->bossHealthBar->SetBarValue(1.0f);
    }
    if (spawner && spawner->spawnEffectParticle)
        scene().Instantiate(spawner->spawnEffectParticle, transform().Position(), engine::kIdentity,
                            LevelMan::BulletHolder);
}

// Call it once per ship with `makeCols`: the mesh list is rebuilt on a repeat call, but the boxes
// would be added a second time. Without `makeCols` it still refreshes the list and ensures the
// body.
void Enemy::GenerateCollider(bool makeCols) {
    engine::Transform& t = transform();
    const engine::Quat rotation = t.Rotation();
    const engine::Vec3 position = t.Position();
    // The pose is parked at the origin until the boxes are done and restored below; an early
    // return in between would leave the ship there.
    t.SetRotation(engine::kIdentity);
    t.SetPosition(engine::Vec3{0.0f});

    meshObjects.clear();
    CollectMeshObjects(gameObject(), meshObjects);

    if (makeCols) {
        bool mirrored = false;
        for (const auto& ref : meshObjects) {
            engine::GameObject& m = *ref;
            // The box a collider fitted to m's mesh gets, in m's own space.
            const engine::Bounds fitted = m.GetComponent<engine::MeshRenderer>()->mesh->Bounds();
            auto& b = gameObject().AddComponent<engine::BoxCollider>();
            // Wider and much taller than the mesh: 2 × 0.3 × 1 becomes a box of 2.4 × 1.5 × 1.
            b.size = engine::Vec3{fitted.size.x * 1.2f, fitted.size.y * 5.0f, fitted.size.z};
            const engine::Vec3 local = m.transform().LocalPosition();
            // The x offset is negated until a wing has been passed. Two wings, both with centre
            // 0.5 and local x 1.0, get boxes at -1.5 and +1.5.
            const float s = mirrored ? 1.0f : -1.0f;
            b.center = engine::Vec3{(fitted.center.x + local.x) * s, fitted.center.y + local.y,
                                    fitted.center.z + local.z};
            // Toggled after the box is placed, so a wing uses the side in force before it and the
            // meshes after it use the other, until the next wing.
            if (m.CompareTag("EnmWing")) mirrored = !mirrored;
            b.isTrigger = true;
        }
    }

    t.SetRotation(rotation);
    t.SetPosition(position);
    // An existing body is reused. Being kinematic and without gravity, it leaves movement to code
    // that sets the transform.
    auto* body = GetComponent<engine::Rigidbody>();
    if (!body) body = &gameObject().AddComponent<engine::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
}

void Enemy::TakeDamage(MegaInt d) {
    if (!alive) return;
    const EnemiesMan* spawner = EnemiesManInstance.Get();
    // A hit of 10 with a reactor attack of 1.5 counts as 15 and kills an enemy with exactly 15
    // health left. The comparison comes before the subtraction, so health stays above zero on a
    // living enemy.
    const MegaInt damage = d * MegaInt(spawner ? spawner->reactorAttack : 1.0f);
    if (health <= damage) {
        DestroyEffect(true);
        return;
    }
    health -= damage;
    if (isBoss && spawner && spawner->bossHealthBar)
        spawner->bossHealthBar->SetBarValue((health / maxHealth).ToFloat());
}

// Pays half the maximum health as money, however the damage was dealt. A boss trades minerals for
// more coins: its mineral factor is forced to 0.
void Enemy::CreditKill(float coinFactor, float minFactor, float powFactor) {
    if (LevelMan* lm = LevelMan::instance) lm->AddMoney(maxHealth / MegaInt(2));
    if (isBoss)
        SpawnLoot(coinFactor * BalanceVars::enmDrop_BossMult, 0.0f, powFactor);
    else
        SpawnLoot(coinFactor, minFactor, powFactor);
    if (engine::Random::Range(0.0f, 1.0f) < BalanceVars::enmDrop_AugChance)
        if (EnemiesMan* spawner = EnemiesManInstance.Get())
            spawner->SpawnAugmentOrb(transform().Position());
}

void Enemy::SpawnLoot(float coinFactor, float mineralFactor, float powerupFactor) {
    // The floor can leave nothing: a factor of 1 drops no coin on a roll of 0.9 and one on 1.2,
    // while a factor of 3 drops two to four.
    const int coins = static_cast<int>(std::floor(engine::Random::Range(0.8f, 1.5f) * coinFactor));
    const int minerals = static_cast<int>(std::floor(
        engine::Random::Range(0.8f, 1.5f) * mineralFactor * ArkUpgradeMan::ArkUpgrades[7]));
    const MegaInt coinValue = PickupCoin::CoinValue(DataMan::Data().damagePerTick, maxHealth);
    // The factor acts as a probability: 0.1 succeeds about one time in ten.
    const bool powerup = powerupFactor > engine::Random::Range(0.0f, 1.0f);

    EnemiesMan* spawner = EnemiesManInstance.Get();
    if (!spawner) return;
    const engine::Vec3 at = transform().Position();
    DropLoot<PickupCoin>(scene(), spawner->coinPrefab, coins, at, [&](PickupCoin& c) {
        c.enm = spawner;
        c.coinValue = coinValue;
    });
    DropLoot<PickupMineral>(scene(), spawner->mineralPrefab, minerals, at, [&](PickupMineral& m) {
        m.enm = spawner;
        m.minIndex = level;
    });
    // Charges go to the powerup bar; without one there is nothing to charge.
    if (powerup && PowerupMan::instance)
        DropLoot<PickupPower>(scene(), spawner->powerPrefab, 1, at,
                              [](PickupPower& p) { p.man = PowerupMan::instance; });
}

void Enemy::DestroyEffect(bool credit) {
    // Cleared before anything else, so a trigger or hit arriving during the steps below finds the
    // enemy already dead.
    alive = false;
    if (credit)
        CreditKill(BalanceVars::enmDrop_CoinChance, BalanceVars::enmDrop_MineralChance,
                   BalanceVars::enmDrop_PowerupChance);
    EnemiesMan* spawner = EnemiesManInstance.Get();
    if (isBoss && spawner) {
        if (spawner->bossHealthBar) spawner->bossHealthBar->SetBarValue(0.0f);
        spawner->FadeBossBar(false);
        PlayRandomNamed(spawner->destroyBossEffectSounds, EffectPitch());
    }
    // The object may live on as debris, so it drops the tag and layer that mark it as an enemy.
    gameObject().tag = "EnmElse";
    gameObject().layer = 0;
    if (spawner) spawner->EnemyKilled(true);

    engine::Transform* parent = transform().Parent();
    for (const auto& ref : meshObjects) {
        engine::GameObject* piece = ref.Get();
        // A piece may have gone since GenerateCollider listed it, or be about to go. An enemy
        // whose list was never filled leaves no debris.
        if (!piece || piece->DestroyPending()) continue;
        // Pieces move up to the ship's own parent, keeping their world pose, so that each can
        // drift and vanish by itself.
        if (piece != &gameObject()) piece->transform().SetParent(parent, true);
        // The qualified name is needed: inside Enemy, plain DestroyEffect means the member
        // function.
        if (!piece->GetComponent<game::DestroyEffect>()) piece->AddComponent<game::DestroyEffect>();
        piece->layer = 18;
    }

    if (spawner) {
        if (spawner->destroyEffectParticle)
            scene().Instantiate(spawner->destroyEffectParticle, transform().Position(),
                                engine::kIdentity, LevelMan::BulletHolder);
        // A boss plays this on top of its own destruction sound above.
        PlayRandomNamed(spawner->destroyEffectSounds, EffectPitch());
    }
    BurstOnKill();
    // Destroys this component, not the object: the root's own mesh, if it has one, is debris too
    // and is removed by its DestroyEffect component. The burst above comes first because it fires
    // from this transform.
    scene().Destroy(*this);
}

void Enemy::BurstOnKill() {
    const EnemiesMan* spawner = EnemiesManInstance.Get();
    WeaponMan* weapon = spawner ? spawner->wMan.Get() : nullptr;
    // The size is checked before indexing, since the augment list may be shorter than this entry.
    if (!weapon || weapon->bulletAugments.size() <= WeaponMan::burstOnKill ||
        !weapon->bulletAugments[WeaponMan::burstOnKill].active)
        return;
    const int shots = static_cast<int>(BalanceVars::bullAug_SplitCount);
    // Six shots leave at 0, 60, 120, 180, 240 and 300 degrees. With a count of zero the loop, and
    // so the division, never runs.
    for (int i = 0; i < shots; ++i)
        weapon->FireActual(transform(), 360.0f / static_cast<float>(shots) * static_cast<float>(i),
                           nullptr);
}

void Enemy::SetWhiteout(float _val, float timeTaken) {
    // A fade still running would write the same colour towards another target, so it is stopped
    // first. The new one starts from the brightness reached so far.
    if (whiteoutCoroutine) StopCoroutine(whiteoutCoroutine);
    const FlashComfort::Flash toned = FlashComfort::Tone(0.0f, _val, timeTaken);
    whiteoutCoroutine = StartCoroutine(SetWhiteoutCroute(toned.peak, toned.rise));
}

engine::Routine Enemy::SetWhiteoutCroute(float _val, float timeTaken) {
    // Gathered once and held as references, because a renderer can be destroyed while the fade
    // waits between frames; the loop skips those.
    std::vector<engine::Ref<engine::Renderer>> renderers;
    for (engine::Renderer* r : gameObject().GetComponentsInChildren<engine::Renderer>())
        if (!r->gameObject().CompareTag("Effect")) renderers.emplace_back(r);
    if (renderers.empty()) co_return;

    // The first renderer's red channel stands for them all, so the others jump to its value on the
    // first step.
    const float s = renderers.front()->GetMaterial().GetColor("_WhiteOut").r;
    float c = s;
    float t = 0.0f;
    while (c != _val) {
        // From 0 to 0.7 in one second with frames of 0.25 s, the steps are 0.175, 0.35, 0.525 and
        // 0.7. The first is applied before any wait.
        t += engine::Time::deltaTime / timeTaken;
        // Lands exactly on the target at the end, so the loop always finishes.
        c = t >= 1.0f ? _val : s + (_val - s) * engine::Clamp01(t);
        for (const auto& r : renderers)
            if (r) r->GetMaterial().SetColor("_WhiteOut", engine::Color{c, c, c, 1.0f});
        co_await engine::NextFrame();
    }
}

void Enemy::OnTriggerEnter(engine::Collider& col) {
    if (!alive) return;
    const int layer = col.gameObject().layer;
    if (layer == 8) {
        // The damage of a player bullet is read from the spawner, not from the bullet, so without
        // a spawner the hit does nothing.
        if (const EnemiesMan* spawner = EnemiesManInstance.Get())
            TakeDamage(spawner->damagePerPlayerBullet);
    } else if (layer == 10) {
        DestroyEffect(false);
    }
}

}  // namespace game
