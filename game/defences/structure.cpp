/*
 * Runs the shared life of a defence building. Init sets up its payout, base plate, level and
 * damage, then calls Activate. While enabled, it runs StructureTick on the level controller's
 * tick; that waits out the reload, asks FindTarget for an enemy and, if there is one, calls
 * FireStructure, which is empty here for derived kinds to fill. currentTarget carries the search
 * result to AimFrom, while level and structIndex feed SetDamage, whose damagePerTick the other
 * damage figures build on.
 */
#include "game/defences/structure.hpp"

#include <algorithm>

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/defences/planet_man.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/progression/achi_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/payout_ui_man.hpp"
#include "game/progression/speech_manager.hpp"

namespace game {

void Structure::OnEnable() {
    // The handler captures this, so OnDisable has to take it back before the structure goes. The
    // call is virtual, so a derived StructureTick runs.
    tickToken_ = LevelMan::Tick.Subscribe([this] { StructureTick(); });
}

void Structure::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
    tickToken_ = 0;
}

engine::GameObject& Structure::Slot() const {
    engine::Transform* parent = transform().Parent();
    return parent ? parent->gameObject() : gameObject();
}

engine::Vec3 Structure::BaseUp() const {
    if (engine::GameObject* base = structureBase.Get()) return base->transform().Up();
    return transform().Up();
}

engine::Quat Structure::AimFrom(const engine::Vec3& from) const {
    const Enemy* target = currentTarget.Get();
    if (!target) return transform().Rotation();
    return engine::LookRotation(target->transform().Position() - from, BaseUp());
}

// --- Level, damage and looks ---------------------------------------------------------------

void Structure::SetLevel(int v) {
    const int n = static_cast<int>(modelLevels.size());
    // Level 25 gives 25 / 10 = 2, so entries 0 and 1 are switched on. Below level 10 none is, and
    // nothing here switches a part off.
    const int shown = n > 0 ? std::clamp(v / 10, 0, n - 1) : 0;
    for (int k = 0; k < shown; ++k) {
        if (engine::GameObject* part = modelLevels[static_cast<std::size_t>(k)].Get())
            part->SetActive(true);
        SetMatIndex(matIndex);
    }
    // SetDamage reads level, so the new value is stored first.
    level = v;
    SetDamage();
    if (PlanetMan::instance) PlanetMan::instance->SetStructureLevels();
    if (PayoutMan* payout = payoutMan.Get()) payout->SetPayout();
    OnLevelUp();
}

// A shot carries a whole reload's damage: with reloadTime 5 it holds five times damagePerTick
// before the multipliers.
MegaInt Structure::DamagePerShot() const {
    return damagePerTick * MegaInt(reloadTime) * MegaInt(LevelMan::totalDmgMult) *
           MegaInt(BalanceVars::playerStruct_DamageToActualMult);
}

void Structure::SetDamage() {
    damagePerTick = PlanetMan::StructDPTAtLv(level, structIndex) * MegaInt(stuctureUpgradeMult);
}

MegaInt Structure::DamagePerSecond() const {
    return damagePerTick * MegaInt(LevelMan::ticksPerSecond);
}

void Structure::SetMatIndex(int v) {
    const LevelMan* lm = LevelMan::instance;
    // Without textures to count, only the lower bound can be applied here.
    if (!lm || lm->upgradeMats.empty()) {
        matIndex = std::max(0, v);
        return;
    }
    const int last = static_cast<int>(lm->upgradeMats.size()) - 1;
    matIndex = std::clamp(v, 0, last);
    const engine::TexturePtr& texture = lm->upgradeMats[static_cast<std::size_t>(matIndex)];
    // Hidden parts are dressed too, so a part switched on later already wears the tier.
    for (engine::Renderer* r : Slot().GetComponentsInChildren<engine::Renderer>(true))
        if (!r->gameObject().CompareTag("Effect")) r->GetMaterial().SetMainTexture(texture);
}

void Structure::OnLevelUp() {
    if (level < 1) return;
    if (SpeechManager* speech = SpeechManager::instance;
        speech && !levelUpSpeeches.empty() && levelUpSpeeches[0])
        speech->PlaySpeech(*levelUpSpeeches[0]);
    if (AchiMan* achi = AchiMan::instance; achi && !levelUpAchis.empty())
        achi->UnlockAchi(levelUpAchis[0]);
}

// --- Placing ---------------------------------------------------------------------------

void Structure::Init(int _level, int _structureIndex, PlanetMan& p) {
    // The payout bar has to exist before SetLevel, which calls SetPayout on it.
    if (LevelMan* lm = LevelMan::instance)
        if (PayoutUIMan* panel = lm->payoutUIMan.Get()) payoutMan = panel->BuildNewPayout(*this);
    gameObject().name = structureName;
    engine::GameObject& slot = Slot();
    if (p.structureBase) {
        engine::GameObject& base = scene().Instantiate(p.structureBase, transform().Position(),
                                                       transform().Rotation(), &slot.transform());
        // The Find calls below look the plate up by this name.
        base.name = "Base";
        structureBase = base;
    }
    // The base plate's two stages grow with the first and third model levels.
    if (modelLevels.size() < 3) modelLevels.resize(3);
    modelLevels[0] = slot.Find("Base/Base01");
    modelLevels[2] = slot.Find("Base/Base02");
    // SetDamage, reached through SetLevel, reads this index, so it is stored before the level.
    structIndex = _structureIndex;
    SetLevel(_level);
    Activate();
}

// --- The tick and the search ---------------------------------------------------------------

void Structure::StructureTick() {
    // A count of 3 lets three ticks pass, and the fourth searches again.
    if (reloadTickCount >= 1) {
        --reloadTickCount;
        return;
    }
    if (FindTarget(0.0f, kTargetDistance)) {
        FireStructure();
        reloadTickCount = static_cast<int>(reloadTime);
    } else {
        reloadTickCount = kIdleSearchTicks;
    }
}

bool Structure::FindTarget(float unitsBelow, float targetDistance) {
    const engine::Vec3 position = transform().Position();
    const engine::Vec3 up = BaseUp();
    const engine::Vec3 horizon = position - transform().Up() * unitsBelow;
    float best = targetDistance;
    Enemy* chosen = nullptr;
    for (engine::Collider* col :
         engine::Physics::OverlapSphere(position, kSearchRadius, 1u << kLayerEnemies)) {
        engine::GameObject& o = col->gameObject();
        if (o.layer != kLayerEnemies) continue;
        const engine::Vec3 at = o.transform().Position();
        if (glm::dot(at - horizon, up) <= 0.0f) continue;
        const float d = glm::distance(position, at);
        // best starts at targetDistance and shrinks with each find, so an enemy exactly at the
        // limit is refused and the first of two equally near ones wins.
        if (!(d < best)) continue;
        // A collider on the enemy layer without an enemy is nothing to shoot at.
        Enemy* enemy = o.GetComponent<Enemy>();
        if (!enemy) continue;
        chosen = enemy;
        best = d;
    }
    // Written after a failed search too, so an old target is cleared.
    currentTarget = chosen;
    return chosen != nullptr;
}

}  // namespace game
