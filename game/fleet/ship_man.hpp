#pragma once
// ShipMan owns the fleet: a ring of identical ships around the planet, one per fleet slot,
// spaced evenly and facing outward with ship 0 at the top and the others following
// clockwise. It turns the whole ring when the controls ask, banks the ships into the
// turn, and re-equips them when ship upgrades are bought or the shipyard changes the
// fleet. The fleet's weapon sits on the same object.
#include <array>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/audio/sound_library.hpp"

namespace engine {
class GameObject;
}

namespace game {

class ShipIndevidual;
class ThrusterManPlayer;

class ShipMan : public engine::Component {
public:
    static inline ShipMan* instance = nullptr;

    static constexpr float kRingRadius = 2.5f;
    static constexpr float kBankDegrees = 25.0f;

    // Ship models by cargo-space level.
    std::vector<engine::Prefab> shipPrefabs;
    // 0 a living ship, 1 a knocked-out one.
    std::array<engine::MaterialPtr, 2> materials;
    // One is picked at random when a ship is hit.
    std::vector<SoundRef> TakeHitSounds;
    // The ships, index = place on the ring.
    std::vector<engine::Ref<ShipIndevidual>> fleet;
    engine::Ref<ThrusterManPlayer> thrusterInstance;
    // The marker that picks out ship 0, the one the controls aim with.
    engine::Prefab shipMarkerPrefab;
    engine::Ref<engine::GameObject> shipMarker;
    // The settings' ship-marker option, applied whenever the fleet is rebuilt.
    bool enableShipMarker = true;

    // Ships in the fleet: the shipyard's count steps plus one.
    int FleetSize() const;
    void SetFleetSize(int size);
    // Degrees to turn this frame at full input.
    float MoveSpeed() const;

    // Builds the fleet from the progress record (after the save is loaded).
    void Load();
    void InitShips();
    // Turns the ring by `r` in [−1, 1] of this frame's move speed.
    void Move(float r);
    void ChangeShipMarker(bool _activate);
    void UpdateShipModels();
    void UpdateShipTextures();
    void InitThrusters();
    void ClearShipThrusters();
    void RepairAllShips();

    // Degrees between two neighbours on the ring (whole degrees).
    int Spacing() const;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
