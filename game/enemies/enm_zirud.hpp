#pragma once
// Enm_Zirud, the second story boss. In orbit it releases rods that settle on a ring around
// the planet; one rod is lit at a time and Zirud stays invulnerable until a player bullet
// destroys the lit rod. Each fifth of its health lost brings a new release (1, 2, 3, then 4
// rods) and a new lit rod; from the fifth stage on it fights to the end. Only player bullets
// hurt it, a fortieth of its health each. Its main laser burns the planet every 26 ticks
// throughout; its gun fires every 5 ticks while it is vulnerable. Counting ticks, both
// speed up with the game's tick.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/enemies/enemy_boss.hpp"

namespace engine {
class Collider;
class LineRenderer;
}  // namespace engine

namespace game {

class ZirudRod;
class ZirudWing;

class Enm_Zirud : public EnemyBoss {
public:
    // Rods released when it enters orbit.
    static constexpr int kFirstRelease = 4;
    // The last stage: its threshold is zero, so the fight runs to the end.
    static constexpr int kLastStage = 5;

    engine::Prefab rodPrefab;
    std::vector<engine::Ref<ZirudRod>> rods;
    engine::Ref<engine::GameObject> rodHolder;
    // Where rods are released.
    engine::Ref<engine::GameObject> rodFirePoint;
    std::string sfxRodRelease, sfxRodActive;
    engine::Ref<ZirudWing> wingMan;
    // The main laser's beam; its points are set by the template.
    engine::Ref<engine::LineRenderer> fireEffect;
    std::string fxLaserFire;
    // +1 each time a rod is lit.
    int stage = 0;
    int tickCount = 1;

    // Boss set-up, the rod holder, skin 5, the gun's pool and the main laser at rest.
    void CustomAwake(int _level, float _scaleFactor, bool setAsBoss) override;
    // In orbit: the first release of rods.
    void EnterOrbit() override;
    // Structures, powerups and clean-up cannot hurt it: only its own bullet contacts do.
    void TakeDamage(MegaInt d) override;
    // The damage of a player bullet; past the current stage's threshold the next begins.
    void TakeDamageActual(MegaInt d);
    // Invulnerable again while `stage` more rods are released and one is lit.
    void NextStage();
    void SpawnRod();
    // The lit rod was shot: Zirud opens up.
    void DestroyRod(ZirudRod& r);
    // The rods and the bullets go with it, without credit; the boss's death pays as ever.
    void DestroyEffect(bool credit) override;
    // While shielded, shoot the lit rod; always keep out of the settled rods' beams.
    void FightHints(BossFightHints& hints) const override;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& col) override;

private:
    void OnTick();
    engine::Routine SpawnRodsCroute(int _count);
    engine::Routine FireCroute();

    engine::EventToken tickToken_ = 0;
    engine::Ref<engine::Collider> lastBullet_;
    std::int64_t lastBulletFrame_ = -1;
};

}  // namespace game
