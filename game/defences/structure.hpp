#pragma once
// Structure: a defence building on one of the planet's slots. It counts its reload down on
// the level controller's 10 Hz tick and, when ready, looks for the nearest enemy above its
// horizon and fires at it. Its level decides its damage (through the planet's structure
// economy), which of its model parts show and what its payout bar earns. The kinds differ
// only in how they fire (and two of them in how they choose a target).
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class Enemy;
class PayoutMan;
class PlanetMan;
struct SpeechScptObj;

class Structure : public engine::Component {
public:
    // Ticks an idle structure waits between two searches.
    static constexpr int kIdleSearchTicks = 5;
    // Structures only engage enemies nearer than this, within a search sphere of radius 10.
    static constexpr float kTargetDistance = 9.0f;
    static constexpr float kSearchRadius = 10.0f;

    int level = 0;
    int matIndex = 0;
    int structIndex = 0;
    MegaInt damagePerTick;
    float stuctureUpgradeMult = 1.0f;
    float reloadTime = 5.0f;   // in ticks; also scales the damage of a shot
    float payoutTime = 10.0f;  // seconds between two payouts
    int reloadTickCount = 0;
    std::string structureName = "structureName Lorum";
    std::string structureDesc = "structureDesc Lorum";
    engine::Ref<Enemy> currentTarget;
    engine::Ref<engine::GameObject> structureBase;
    std::vector<engine::Ref<engine::GameObject>> modelLevels;
    engine::TexturePtr thumbnail;
    engine::Ref<PayoutMan> payoutMan;
    // Entry 0: the kind's speech on a level change; the achievement unlocked with it.
    std::vector<const SpeechScptObj*> levelUpSpeeches;
    std::vector<int> levelUpAchis;

    int Level() const { return level; }
    // The level change: model parts, damage, the planet's records, the payout, the hook.
    void SetLevel(int v);
    // damagePerTick × reloadTime × LevelMan::totalDmgMult × 5.
    MegaInt DamagePerShot() const;
    void SetDamage();

    virtual int MatIndex() const { return matIndex; }
    // Clamped to the last upgrade texture; re-textures every renderer under the slot that
    // is not tagged "Effect".
    virtual void SetMatIndex(int v);
    // damagePerTick × 10.
    virtual MegaInt DamagePerSecond() const;
    virtual void Deactivate() {}
    virtual void Activate() {}
    // Called once by the planet right after the structure is placed on its slot.
    virtual void Init(int _level, int _structureIndex, PlanetMan& p);
    // The tick handler: reload, search, fire.
    virtual void StructureTick();
    virtual void OnLevelUp();
    // The nearest enemy (layer 9) strictly nearer than `targetDistance` and strictly above
    // the horizon plane (lowered by `unitsBelow`); sets currentTarget.
    virtual bool FindTarget(float unitsBelow, float targetDistance);
    virtual void FireStructure() {}

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The slot this structure stands on (its parent), or its own object before placing.
    engine::GameObject& Slot() const;
    // The rotation that looks from `from` at the current target with the base plate's up.
    engine::Quat AimFrom(const engine::Vec3& from) const;
    // The up direction of the base plate (the structure's own up before it has one).
    engine::Vec3 BaseUp() const;

private:
    engine::EventToken tickToken_ = 0;
};

}  // namespace game
