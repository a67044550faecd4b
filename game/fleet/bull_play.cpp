/*
 * Adds each bullet type's own motion on top of BulletPlayer. Every override calls the base version
 * first, which places or moves the bullet, and then turns something: a child in the first three
 * types, the bullet itself in BullPlay4, whose flight path bends with it.
 */
#include "game/fleet/bull_play.hpp"

#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/trail_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/tovik_library.hpp"

namespace game {

void BullPlay01::Activate(engine::Transform& _t, float _rotate) {
    BulletPlayer::Activate(_t, _rotate);
    // Drawn anew at each launch, since bullets are reused from a pool.
    rotDir.x = engine::Random::Range(-180.0f, 180.0f);
    rotDir.y = engine::Random::Range(-180.0f, 180.0f);
    rotDir.z = engine::Random::Range(-180.0f, 180.0f);
}

void BullPlay01::ActiveUpdate() {
    BulletPlayer::ActiveUpdate();
    if (body) body->transform().Rotate(rotDir * engine::Time::deltaTime);
}

void BullPlay02::Activate(engine::Transform& _t, float _rotate) {
    BulletPlayer::Activate(_t, _rotate);
    if (prtTrail)
        prtTrail->transform().Rotate(engine::Vec3{engine::Random::Range(0.0f, 360.0f), 0.0f, 0.0f});
}

void BullPlay02::ActiveUpdate() {
    BulletPlayer::ActiveUpdate();
    if (prtTrail)
        prtTrail->transform().Rotate(
            engine::Vec3{kTwistSpeed * engine::Time::deltaTime, 0.0f, 0.0f});
}

void BullPlay03::ActiveUpdate() {
    BulletPlayer::ActiveUpdate();
    if (body) TovikLibrary::RotateRandomPerlin(body->transform(), 0.0f, 1.0f);
}

void BullPlay4::Activate(engine::Transform& _t, float _rotate) {
    BulletPlayer::Activate(_t, _rotate);
    // Has to follow the base call, which overwrites the rotation.
    transform().Rotate(engine::Vec3{0.0f, engine::Random::Range(-5.0f, 5.0f), 0.0f});
    seed = static_cast<float>(engine::Time::time);
    if (trailRend) trailRend->Clear();
    turn = engine::Random::Range(0.0f, 1.0f) < kWanderChance;
}

void BullPlay4::ActiveUpdate() {
    BulletPlayer::ActiveUpdate();
    if (!turn) return;
    // Noise around 0 to 1 becomes a turn of about -3 to 3 degrees: 0.75 gives 1.5. The seed is the
    // launch time, so bolts fired at different moments wander differently.
    const float n = engine::PerlinNoise(seed, seed + static_cast<float>(engine::Time::time));
    transform().Rotate(engine::Vec3{0.0f, (n - 0.5f) * 2.0f * kWanderDegrees, 0.0f});
}

}  // namespace game
