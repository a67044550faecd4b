#include "game/shell/flash_particles.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/shell/flash_comfort.hpp"

namespace game {

void FlashParticles::Awake() {
    system_ = GetComponent<engine::ParticleSystem>();
    if (!system_) return;
    alphaA_ = system_->startColor.a;
    alphaB_ = system_->startColorB.a;
}

// Every frame: the setting can change while the flash waits to be played.
void FlashParticles::Update() {
    if (!system_) return;
    const float share = FlashComfort::Scale(1.0f);
    system_->startColor.a = alphaA_ * share;
    system_->startColorB.a = alphaB_ * share;
}

}  // namespace game
