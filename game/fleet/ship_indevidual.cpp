/*
 * Runs one ship's cycle of hits, knock-out and repair, and dresses its hull. TakeHit lowers the
 * health and starts a countdown, Update turns each finished countdown into a point, and both go
 * through SetAlive when the ship drops out or returns. SetAlive applies the state to collider,
 * effects and hull, then calls UpdateTexture; UpdateShipModel ends with it so that a new model
 * takes on the ship's present state. The firing squash runs apart from this as a coroutine on the
 * ship's scale.
 */
#include "game/fleet/ship_indevidual.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/control_man.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/ship_parts.hpp"
#include "game/fleet/thruster_man_player.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

void ShipIndevidual::Awake() {
    shipMan_ = gameObject().GetComponentInParent<ShipMan>();
    gameObject().tag = "Ship";
    gameObject().layer = kLayerShips;
    auto& sphere = gameObject().AddComponent<engine::SphereCollider>();
    sphere.radius = kHitRadius;
    // Set before UpdateShipModel runs, because that ends in SetAlive, which switches this
    // collider.
    spCollider = &sphere;
    auto& body = gameObject().AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    currentHealth = ShipUpgradeMan::TotalHealth();
    UpdateShipModel();
    startScale = transform().LocalScale();
    tweenTo = startScale.x * 1.25f;
}

float ShipIndevidual::TimeToRepair() const {
    const int fleetSize = shipMan_ ? shipMan_->FleetSize() : 1;
    // With a repair time of 5.2 s, a lone ship needs 5.2 * 0.7 = 3.64 s a point and a fleet of
    // four 5.2 * 2.8 = 14.56 s.
    return ShipyardUpgradeMan::repairTime * (static_cast<float>(fleetSize) * 0.7f);
}

void ShipIndevidual::TakeHit() {
    if (LevelMan::instance && LevelMan::instance->shieldActive) return;
    currentHealth -= 1;
    repairing = true;
    // Each hit starts the countdown afresh, so time already spent on the next point is lost.
    repairTimer = TimeToRepair();
    if (SoundPlayer* player = SoundPlayer::Master(); player && shipMan_) {
        std::vector<engine::ClipPtr> clips;
        for (const SoundRef& s : shipMan_->TakeHitSounds) clips.push_back(s.Get());
        player->PlayRandom(clips, SoundPlayer::effect, 1.0f, 1.0f);
    }
    if (currentHealth <= 0) SetAlive(false);
}

void ShipIndevidual::Update() {
    if (!repairing) return;
    repairTimer -= engine::Time::deltaTime;
    if (repairTimer > 0.0f) return;
    currentHealth += 1;
    // The first restored point brings the ship back; repair then goes on, one countdown a point,
    // until it is full.
    if (!alive) SetAlive(true);
    // At or above full: a smaller hits-taken level (a new planet) must not keep it
    // repairing forever.
    if (currentHealth >= ShipUpgradeMan::TotalHealth())
        repairing = false;
    else
        repairTimer = TimeToRepair();
}

// Also called with an unchanged state, to dress a new model or refresh the ship, so it must stay
// harmless to repeat.
void ShipIndevidual::SetAlive(bool a) {
    alive = a;
    if (spCollider) spCollider->SetEnabled(a);
    if (engine::GameObject* model = currentShip.Get()) {
        for (engine::Transform* child : model->transform().Children())
            if (child->gameObject().CompareTag("Effect")) child->gameObject().SetActive(a);
        if (auto* r = model->GetComponent<engine::Renderer>(); r && shipMan_) {
            const engine::MaterialPtr& m = shipMan_->materials[a ? 0 : 1];
            if (m) r->SetSharedMaterial(m);
        }
        // Must follow the material swap: the texture is set on the renderer's current material,
        // and one set earlier would go with the old material.
        UpdateTexture();
    }
    if (ControlMan::instance) ControlMan::instance->OnShipStateChange();
}

void ShipIndevidual::UpdateShipModel() {
    if (engine::GameObject* old = currentShip.Get()) DestroyShipPart(*old);
    // Cleared before the early return below, so that without prefabs the ship does not keep a
    // reference to the model being destroyed.
    currentShip.Reset();
    if (!shipMan_ || shipMan_->shipPrefabs.empty()) return;
    const int last = static_cast<int>(shipMan_->shipPrefabs.size()) - 1;
    // A level past the list takes the last model: level 5 with three prefabs gives index 2.
    const int level = engine::Clamp(ShipUpgradeMan::Level(ShipUpgradeMan::cargoSpace), 0, last);
    engine::GameObject& model =
        scene().Instantiate(shipMan_->shipPrefabs[static_cast<std::size_t>(level)],
                            transform().Position(), transform().Rotation(), &transform());
    model.name = "Model";
    model.transform().SetLocalPosition(engine::Vec3{0.0f});
    model.transform().SetLocalRotation(engine::kIdentity);
    // The hull is the ship's first child; the old model goes at the end of the frame.
    model.transform().SetAsFirstSibling();
    currentShip = &model;
    if (ThrusterManPlayer* thrusters = shipMan_->thrusterInstance.Get())
        thrusters->InitIndevidualThruster(model);
    SetAlive(alive);
}

void ShipIndevidual::UpdateTexture() {
    engine::GameObject* model = currentShip.Get();
    LevelMan* level = LevelMan::instance;
    if (!model || !level || level->upgradeMats.empty()) return;
    auto* r = model->GetComponent<engine::Renderer>();
    if (!r) return;
    const int last = static_cast<int>(level->upgradeMats.size()) - 1;
    const int i = engine::Clamp(ShipUpgradeMan::Level(ShipUpgradeMan::hitsTaken), 0, last);
    r->GetMaterial().SetMainTexture(level->upgradeMats[static_cast<std::size_t>(i)]);
}

void ShipIndevidual::Squish() {
    // Two squashes at once would both write the scale. The new one carries on from the scale the
    // stopped one left, not from the resting scale.
    StopCoroutine(squish_);
    squish_ = StartCoroutine(SquishCroute());
}

engine::Routine ShipIndevidual::SquishCroute() {
    // The step is taken from the first frame's time and kept for the whole squash. At 0.02 s it is
    // 0.05, so from a scale of 1 the width grows by 0.1 a frame through 1.1 and 1.2 to 1.25, then
    // shrinks by 0.05 a frame.
    const float speedWide = engine::Time::deltaTime * 2.5f;
    const float speedTall = speedWide * 0.8f;
    // A volley in a frame without time has no squash to show (and could never finish one).
    if (speedWide > 0.0f) {
        // Each step is held to the squash's bounds, so a long frame cannot fling the hull
        // far past them (and, cut short by the next volley, leave it there).
        while (transform().LocalScale().x < tweenTo) {
            const engine::Vec3 s = transform().LocalScale();
            const float x = std::min(s.x + 2.0f * speedWide, tweenTo);
            // The part of a full step that was really taken, so depth stops in proportion to
            // width. From 1.2 to 1.25 it is 0.5, and z drops 0.04 instead of 0.08. In both loops z
            // changes by 0.8 of the change in x, which keeps the two matched even when a new
            // volley cuts in.
            const float share = (x - s.x) / (2.0f * speedWide);
            transform().SetLocalScale(engine::Vec3{x, s.y, s.z - 2.0f * speedTall * share});
            co_await engine::NextFrame();
        }
        while (transform().LocalScale().x > startScale.x) {
            const engine::Vec3 s = transform().LocalScale();
            const float x = std::max(s.x - speedWide, startScale.x);
            const float share = (s.x - x) / speedWide;
            transform().SetLocalScale(engine::Vec3{x, s.y, s.z + speedTall * share});
            co_await engine::NextFrame();
        }
    }
    // Sets the exact resting scale, removing rounding left by the steps; in a frame without time
    // it is the whole effect.
    transform().SetLocalScale(startScale);
}

}  // namespace game
