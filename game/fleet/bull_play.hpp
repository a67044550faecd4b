#pragma once
// The four looks of the fleet's bullets. They fly like any fleet bullet and differ only
// in how their visuals move: a tumbling shard, a trail that corkscrews, a slug that
// wobbles on noise, and a plasma bolt that now and then wanders off its line.
#include "engine/core/math.hpp"
#include "game/fleet/bullet_player.hpp"

namespace engine {
class TrailRenderer;
}

namespace game {

// The body spins about a random axis at a random speed.
class BullPlay01 : public BulletPlayer {
public:
    engine::Vec3 rotDir{0.0f};  // degrees per second about each axis

    using BulletPlayer::Activate;
    void Activate(engine::Transform& _t, float _rotate) override;
    void ActiveUpdate() override;
};

// The trail starts at a random angle about the bullet's axis and corkscrews around it.
class BullPlay02 : public BulletPlayer {
public:
    static constexpr float kTwistSpeed = 400.0f;  // degrees per second

    using BulletPlayer::Activate;
    void Activate(engine::Transform& _t, float _rotate) override;
    void ActiveUpdate() override;
};

// The body turns a little every frame by a noise vector, each component in [0, 1] degrees.
class BullPlay03 : public BulletPlayer {
public:
    void ActiveUpdate() override;
};

// A bolt launched a few degrees off line; one in about five also wanders as it flies.
class BullPlay4 : public BulletPlayer {
public:
    static constexpr float kWanderChance = 0.18f;
    static constexpr float kWanderDegrees = 3.0f;  // at most, per frame

    float seed = 0.0f;
    engine::Ref<engine::TrailRenderer> trailRend;
    bool turn = false;

    using BulletPlayer::Activate;
    void Activate(engine::Transform& _t, float _rotate) override;
    void ActiveUpdate() override;
};

}  // namespace game
