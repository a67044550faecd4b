#pragma once
// WeaponMan is the fleet's gun. While the controls say "fire" every living ship fires one
// bullet (three during the triple shot) at the current weapon's rate; the weapon is picked
// by the ships' damage level. The bullets come from one fixed pool, re-launched in turn.
// Augments picked up from augment orbs change what the bullets do for a while.
#include <string>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BulletPlayer;
class ShipMan;
class TemporaryMessage;

class WeaponMan : public engine::Component {
public:
    static inline WeaponMan* instance = nullptr;

    // The pool's size; one bullet is launched per shot, the oldest first.
    static constexpr int kPoolSize = 110;
    // A trigger box of this edge length on every bullet.
    static constexpr float kBulletBox = 0.2f;
    // How long the augment message holds, in seconds.
    static constexpr float kAugmentMessageTime = 1.4f;

    struct Weapon {
        engine::Prefab bullet;  // a BulletPlayer template
        float fireRate = 1.0f;  // volleys per second
    };

    struct BulletAugment {
        std::string name;
        bool active = false;
        float timer = 0.0f;     // seconds left
        float timerMax = 0.0f;  // seconds added per pickup
    };

    // The augments by index.
    enum Augments { pierce = 0, split = 1, tripleShot = 2, burstOnKill = 3 };

    std::vector<BulletAugment> bulletAugments;
    SoundRef augmentActiveSound;
    engine::Ref<TemporaryMessage> augmentMessage;
    engine::Ref<engine::GameObject> bulletHolder;
    std::vector<engine::Ref<BulletPlayer>> allBullets;
    int currentActiveBullet = 0;
    // One weapon per damage level.
    std::vector<Weapon> weapons;
    // Set by the controls.
    bool firing = false;
    float reloadTimer = 0.0f;

    // The weapon of the current damage level; null without weapons.
    const Weapon* CurrentWeapon() const;
    // Its volleys per second (1 without weapons).
    float FireRate() const;
    // Rebuilds the pool for the current weapon.
    void InitBullets();
    void AddBullet(int _index);
    // Launches the next pool bullet from `_t`, turned by `_r` degrees in the play plane;
    // it passes through the object of `_immuneCol`.
    void FireActual(engine::Transform& _t, float _r, engine::Collider* _immuneCol);
    // One volley from every living ship.
    void Fire();
    void ActivateAugment(int _index);
    void TickDownAugment();
    bool AugmentActive(int index) const;
    // A level's end stops the fleet firing.
    void StopFiring() { firing = false; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    engine::Ref<ShipMan> shipMan_;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
