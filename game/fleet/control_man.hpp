#pragma once
// ControlMan turns the player's input into the fleet's two commands every frame: which
// way the ring turns (−1, 0 or +1; the keyboard gives values in between) and whether the
// weapon fires. The scheme (keyboard, pointing at a spot, two on-screen pads, an on-screen
// joystick with a fire button) chooses the on-screen controls and what the pointer means;
// the keyboard and the game pad turn and fire in every scheme, a pushed key or stick
// taking the turn over from the scheme's own control. An autopilot overrides them all: it
// picks the enemy nearest in angle to a living ship, turns that ship onto it and fires
// while the ship's line of fire crosses an enemy. The wanted turn is smoothed into
// `Movement`, which turns the ring and feeds the thruster flames. While a level runs the
// keys steer the fleet only: the interface does not take them for its focus.
#include <optional>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/save_record.hpp"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class ShipIndevidual;
class ShipMan;
class ThrusterManPlayer;
class WeaponMan;

class ControlMan : public engine::Component {
public:
    static inline ControlMan* instance = nullptr;

    // Ordinary enemies (layer 9) and bosses with their parts (layer 20).
    static constexpr engine::LayerMask hitMask = 1049088;
    // How fast `Movement` follows the wanted direction (per second).
    static constexpr float moveMomentum = 6.0f;
    // The autopilot looks for enemies this far from the planet's centre.
    static constexpr float kSearchRadius = 14.0f;
    // Closer to the aiming line than this (in world units) the fleet holds still.
    static constexpr float kAimBand = 0.15f;

    bool firingBolt = false;
    engine::Ref<ShipMan> shipMan;
    engine::Ref<WeaponMan> weaponMan;
    engine::Ref<ThrusterManPlayer> thrusterMan;
    // The joystick knob's offset from its centre, in screen pixels, while a finger (or the
    // mouse) holds it.
    engine::Vec2 joystickPos{0.0f};
    bool dragging = false;
    // Whether each pad is held (by any number of fingers; the pad buttons count them).
    bool lDown = false, rDown = false;
    float direction = 0.0f;
    bool autoFire = false;
    // What the last target search chose.
    engine::Ref<engine::GameObject> closestShip;
    engine::Ref<engine::Collider> currentTarget;
    // While set, the autopilot turns the nearest gun onto this point and fires at it instead
    // of its enemy (the self-playing game hunting an augment orb sets it frame by frame).
    std::optional<engine::Vec3> aimPoint;
    // Fire at the aim point while it is closer than this to a gun's line of fire.
    static constexpr float kAimPointBand = 0.4f;
    // Bearings about the planet (degrees) of beams that fire when a ship crosses them; the
    // autopilot keeps its ships out of them (a boss fight sets them frame by frame): it does
    // not turn the ring across one, holding instead, and picks targets it can reach without.
    // Only an aim point no gun can reach without a crossing is worth crossing for.
    std::vector<float> beamBearings;
    // Half the width of such a beam (world units).
    static constexpr float kBeamRadius = 0.1f;

    int ControlScheme() const;
    // Also stops the turn and the fire of the old scheme.
    void SetControlScheme(int scheme);
    void SwitchControls();

    // A pad's press or release: setting the state it already has changes nothing, so a
    // repeated event cannot leave the fleet turning with nothing held.
    bool LDown() const { return lDown; }
    void SetLDown(bool b);
    bool RDown() const { return rDown; }
    void SetRDown(bool b);
    void LeftBtnDown() { SetLDown(true); }
    void LeftBtnUp() { SetLDown(false); }
    void RightBtnDown() { SetRDown(true); }
    void RightBtnUp() { SetRDown(false); }
    void JoystickFireDown();
    void JoystickFireUp();

    float Movement() const { return movement_; }
    void SetMovement(float m);

    // Fire while a pad is held and the planet lives (a held fire key takes it up again in
    // the next frame of a level).
    void CheckFiring();
    // The bolt powerup aims with ship 0 alone while it is being fired.
    void SetBolt(bool value);
    // A ship died or came back: the autopilot looks again.
    void OnShipStateChange();
    void FindTarget();
    float FindTargetIndevidualShip(ShipIndevidual& s, float targetAngle);
    // Turns the fleet so that `_m` comes onto the line through the centre across `_v`.
    void MoveTowardsPoint(engine::Vec3 _m, engine::Vec3 _v);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void SetFiring(bool on);
    // +1 for the left pad, −1 for the right, nothing while both or neither are held.
    float PadDirection() const;
    void AutoPilotStep();
    void AimAtPoint(engine::Vec3 point);
    // The bearings of the living ships, for the beam checks.
    void FillShipBearings();
    // Whether turning `s` onto `target` the short way keeps every ship out of the beams.
    bool Reachable(const ShipIndevidual& s, engine::Vec3 target) const;
    // Holds the ring if the wanted turn would carry a ship into a beam; whether it may turn.
    bool KeepOutOfBeams();
    // Degrees a bearing grows per unit of `direction`: +1 or −1, by how the ring is mounted.
    float TurnSign() const;
    // A ship within this many degrees of a beam's bearing is in the beam.
    static float BeamBand();
    void ManualStep();
    // The interface's key navigation is off while the keys steer the fleet.
    static void KeepKeysForFleet(bool steering);
    engine::Vec3 FleetRight() const;

    float movement_ = 0.0f;
    bool fireHeld_ = false;  // the joystick's fire button
    // What the controls last told the weapon.
    bool askedFire_ = false;
    engine::EventToken failToken_ = 0;
    // While set, the target search passes over targets it cannot reach without a crossing.
    bool onlyReachable_ = false;
    std::vector<float> shipBearings_;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
