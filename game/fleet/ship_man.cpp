/*
 * Builds the ring of ships from the fleet size in the progress record and turns it as one body.
 * The ships are children of this object, so Move rotates the parent and then sets each ship's own
 * bank. InitShips rebuilds everything, while the update methods pass a changed upgrade on to the
 * ships already there. The fleet list holds references that can go empty, so they are tested
 * before use.
 */
#include "game/fleet/ship_man.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_parts.hpp"
#include "game/fleet/thruster_man_player.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game {

void ShipMan::Awake() {
    instance = this;
    if (!thrusterInstance) thrusterInstance = GetComponent<ThrusterManPlayer>();
}

void ShipMan::OnDestroy() {
    // Another ShipMan may have taken over the instance since, and its pointer must survive.
    if (instance == this) instance = nullptr;
}

// The level controller loads the save in its first frame, which comes before this one.
void ShipMan::Start() {
    Load();
}

int ShipMan::FleetSize() const {
    return std::max(0, DataMan::Data().fleetUpgrades) + 1;
}

void ShipMan::SetFleetSize(int size) {
    // Changes the record alone; the ships follow when InitShips next runs. A size of zero or less
    // is stored as a fleet of one.
    DataMan::Data().fleetUpgrades = std::max(1, size) - 1;
}

float ShipMan::MoveSpeed() const {
    return ShipUpgradeMan::MoveSpeed() * engine::Time::deltaTime;
}

int ShipMan::Spacing() const {
    // Whole degrees: seven ships stand 51 apart, which leaves 54 between the last and the first.
    return 360 / FleetSize();
}

void ShipMan::Load() {
    InitShips();
}

void ShipMan::InitShips() {
    for (const auto& ship : fleet)
        if (ship) scene().Destroy(ship->gameObject());
    fleet.clear();
    // The marker is a child of ship 0 and goes with it. Dropping the reference lets
    // ChangeShipMarker make a new one for the new ship.
    shipMarker.Reset();
    const int size = FleetSize();
    const int s = Spacing();
    for (int i = 0; i < size; ++i) {
        engine::GameObject& o = scene().CreateObject("ship" + std::to_string(i), &transform());
        auto& ship = o.AddComponent<ShipIndevidual>();
        fleet.emplace_back(&ship);
        // The rotation has to come before the position, which is measured along the ship's own
        // forward axis. With four ships the first angle runs -90, 0, 90, 180.
        o.transform().SetLocalRotation(
            engine::Euler(static_cast<float>(s * i) - 90.0f, 90.0f, -90.0f));
        o.transform().SetPosition(transform().Position() + o.transform().Forward() * kRingRadius);
    }
    ChangeShipMarker(enableShipMarker);
    UpdateShipTextures();
    InitThrusters();
}

void ShipMan::Move(float r) {
    // MoveSpeed already includes the frame time, so this is meant for one call a frame. At 60
    // degrees per second, full input and a tickMult of 1, a 0.02 s frame turns the ring 1.2
    // degrees.
    transform().Rotate(engine::Vec3{0.0f, 0.0f, MoveSpeed() * r * LevelMan::tickMult});
    const int s = Spacing();
    // The recorded size can differ from the list until the ships are rebuilt, so the smaller of
    // the two bounds the loop.
    const int size = std::min(FleetSize(), static_cast<int>(fleet.size()));
    for (int i = 0; i < size; ++i)
        if (ShipIndevidual* ship = fleet[static_cast<std::size_t>(i)].Get())
            ship->transform().SetLocalRotation(
                engine::Euler(static_cast<float>(s * i) - 90.0f, 90.0f, kBankDegrees * r - 90.0f));
}

void ShipMan::ChangeShipMarker(bool _activate) {
    if (fleet.empty() || !fleet.front()) return;
    if (_activate) {
        if (shipMarker || !shipMarkerPrefab) return;
        engine::Transform& ship0 = fleet.front()->transform();
        shipMarker =
            &scene().Instantiate(shipMarkerPrefab, ship0.Position(), ship0.Rotation(), &ship0);
    } else if (engine::GameObject* marker = shipMarker.Get()) {
        DestroyShipPart(*marker);
        shipMarker.Reset();
    }
}

void ShipMan::UpdateShipModels() {
    // Cleared for the whole fleet first, because each UpdateShipModel adds its new model's
    // thrusters; clearing later would take those too.
    ClearShipThrusters();
    for (const auto& ship : fleet)
        if (ship) ship->UpdateShipModel();
}

void ShipMan::UpdateShipTextures() {
    for (const auto& ship : fleet)
        if (ship) ship->UpdateTexture();
}

void ShipMan::InitThrusters() {
    ClearShipThrusters();
    ThrusterManPlayer* thrusters = thrusterInstance.Get();
    for (const auto& ship : fleet) {
        if (!ship) continue;
        if (thrusters)
            if (engine::GameObject* model = ship->currentShip.Get())
                thrusters->InitIndevidualThruster(*model);
        ship->SetAlive(ship->alive);
    }
}

void ShipMan::ClearShipThrusters() {
    if (ThrusterManPlayer* thrusters = thrusterInstance.Get()) thrusters->ClearThrusters();
}

void ShipMan::RepairAllShips() {
    // repairTimer is left alone, so a ship in the middle of a countdown goes on from where it was.
    for (const auto& ship : fleet)
        if (ship) ship->repairing = true;
}

}  // namespace game
