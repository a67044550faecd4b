#pragma once
// Enemy: everything hostile that can be shot. It owns the health (which grows with the
// level it was made for), takes damage, pays for a kill (money, coins, minerals, powerups,
// augment orbs), breaks into fading debris when it dies and flashes white while a boss is
// invulnerable. It also builds the collision box of an assembled ship from its meshes.
//
// The spawner creates an enemy, sets EnemiesManInstance and calls CustomAwake right away;
// an assembled ship then has its wing and tail set up and GenerateCollider(true) called.
#include <string>
#include <vector>

#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/enemies/named_part.hpp"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class EnemiesMan;

class Enemy : public NamedPart {
public:
    // Size multiplier; also multiplies the health.
    float scaleFactor = 1.0f;
    MegaInt maxHealth;
    MegaInt health;
    // Every object of the enemy that carries a mesh, its own object first; filled by
    // GenerateCollider and turned into debris on death.
    std::vector<engine::Ref<engine::GameObject>> meshObjects;
    bool alive = true;
    // The spawner that made this enemy, set before CustomAwake.
    engine::Ref<EnemiesMan> EnemiesManInstance;
    // Set once the enemy has reached its fighting distance; weapons fire only while set.
    bool inOrbit = false;
    // Owns the boss health bar and pays boss loot.
    bool isBoss = false;
    engine::RoutineHandle whiteoutCoroutine;
    // The level the enemy was made for.
    int level = 0;

    // Health 54 × 1.53^level × scale (× 0.45 for a boss), layer 9, tag "Enemy", the
    // spawn effect; a boss also fades in its health bar.
    virtual void CustomAwake(int _level, float _scaleFactor, bool setAsBoss);
    // Collects the mesh objects and, with `makeCols`, adds one trigger box per mesh to
    // this object (wings mirrored) and a kinematic body.
    virtual void GenerateCollider(bool makeCols);
    // Scaled by the reactor's attack; damage reaching the health kills with credit.
    virtual void TakeDamage(MegaInt d);
    // Money for the kill, loot, and now and then an augment orb.
    virtual void CreditKill(float coinFactor, float minFactor, float powFactor);
    // The death of the enemy: credit only for a kill by damage.
    virtual void DestroyEffect(bool credit);

    void SpawnLoot(float coinFactor, float mineralFactor, float powerupFactor);
    // Fades the white flash of every renderer (but effects) to `_val` over `timeTaken`.
    void SetWhiteout(float _val, float timeTaken);

    // Player bullets (layer 8) hurt; the planet's body (layer 10) destroys without credit.
    void OnTriggerEnter(engine::Collider& col) override;

protected:
    engine::Routine SetWhiteoutCroute(float _val, float timeTaken);
    // With the fleet's burst-on-kill augment running, six shots leave the wreck all round.
    void BurstOnKill();
    // The random pitch every enemy sound is played at.
    static float EffectPitch();
};

}  // namespace game
