/*
 * Update adds its turn to the current rotation, so Init clears that first and a repeated call does
 * not pile one tilt on another.
 */
#include "game/shell/constant_rotate.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/transform.hpp"

namespace game {

void ConstantRotate::Init() {
    transform().SetLocalRotation(engine::kIdentity);
    transform().Rotate(m_start);
}

void ConstantRotate::Init(engine::Vec3 start, engine::Vec3 update) {
    m_start = start;
    m_update = update;
    Init();
}

void ConstantRotate::Update() {
    transform().Rotate(m_update * engine::Time::deltaTime * mult);
}

}  // namespace game
