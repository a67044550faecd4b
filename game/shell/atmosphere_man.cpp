#include "game/shell/atmosphere_man.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace game {

void AtmosphereMan::Awake() {
    instance = this;
}

void AtmosphereMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AtmosphereMan::ChangeColour(engine::Color colour) {
    if (auto* sprite = GetComponent<engine::SpriteRenderer>())
        sprite->color = engine::Color{colour.r, colour.g, colour.b, kAlpha};
}

// After the camera has moved for the frame, so the halo never lags a close-up.
void AtmosphereMan::LateUpdate() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const engine::Vec3 away = transform().Position() - camera->transform().Position();
    if (glm::dot(away, away) > 0.0f)
        transform().SetRotation(engine::LookRotation(away, camera->transform().Up()));
}

AtmosphereMan& AttachAtmosphere(engine::GameObject& halo) {
    auto& atmosphere = halo.AddComponent<AtmosphereMan>();
    if (auto* sprite = halo.GetComponent<engine::SpriteRenderer>()) {
        // The manager turns the halo itself; the additive glow is scaled so the fixed
        // opacity gives the halo the brightness it was built with.
        sprite->faceCamera = false;
        if (sprite->color.a > 0.0f) {
            engine::Material& glow = sprite->GetMaterial();
            const float intensity =
                glow.HasProperty("_Intensity") ? glow.GetFloat("_Intensity") : 1.0f;
            glow.SetFloat("_Intensity", intensity * sprite->color.a / AtmosphereMan::kAlpha);
        }
        atmosphere.ChangeColour(sprite->color);
    }
    return atmosphere;
}

}  // namespace game
