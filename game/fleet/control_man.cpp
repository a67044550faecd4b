#include "game/fleet/control_man.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/event_system.hpp"
#include "game/core/layers.hpp"
#include "game/fleet/beam_avoidance.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/fleet/thruster_man_player.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game {

namespace {

bool OnEnemyLayer(const engine::GameObject& o) {
    return o.layer == kLayerEnemies || o.layer == kLayerBosses;
}

float Bearing(engine::Vec3 p) {
    return std::atan2(p.y, p.x) * engine::kRad2Deg;
}

}  // namespace

void ControlMan::Awake() {
    instance = this;
    if (!shipMan) shipMan = GetComponent<ShipMan>();
    if (!weaponMan) weaponMan = GetComponent<WeaponMan>();
    if (!thrusterMan) thrusterMan = GetComponent<ThrusterManPlayer>();
}

void ControlMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The planet's death stops the pads' fire at once.
void ControlMan::OnEnable() {
    failToken_ = LevelMan::LvFail.Subscribe([this] { CheckFiring(); });
}

void ControlMan::OnDisable() {
    LevelMan::LvFail.Unsubscribe(failToken_);
    KeepKeysForFleet(false);
}

// --- Scheme and pads ---------------------------------------------------------------------------

int ControlMan::ControlScheme() const {
    return static_cast<int>(DataMan::Data().controlScheme);
}

void ControlMan::SetControlScheme(int scheme) {
    DataMan::Data().controlScheme = static_cast<ControlSchemes>(std::clamp(scheme, 0, 3));
    SwitchControls();
}

void ControlMan::SwitchControls() {
    direction = 0.0f;
    SetFiring(false);
}

void ControlMan::SetFiring(bool on) {
    askedFire_ = on;
    if (WeaponMan* w = weaponMan.Get()) w->firing = on;
}

// The turn follows from which pads are held rather than from counting presses and
// releases, so no sequence of events can leave a turn behind.
float ControlMan::PadDirection() const {
    return (lDown ? 1.0f : 0.0f) - (rDown ? 1.0f : 0.0f);
}

void ControlMan::SetLDown(bool b) {
    if (lDown == b) return;
    lDown = b;
    direction = PadDirection();
    CheckFiring();
}

void ControlMan::SetRDown(bool b) {
    if (rDown == b) return;
    rDown = b;
    direction = PadDirection();
    CheckFiring();
}

void ControlMan::JoystickFireDown() {
    fireHeld_ = true;
    SetFiring(true);
}

void ControlMan::JoystickFireUp() {
    fireHeld_ = false;
    SetFiring(false);
}

void ControlMan::CheckFiring() {
    SetFiring((lDown || rDown) && LevelMan::Alive);
}

void ControlMan::SetMovement(float m) {
    movement_ = m;
    if (ThrusterManPlayer* t = thrusterMan.Get()) t->SetThrusters(m);
}

void ControlMan::SetBolt(bool value) {
    firingBolt = value;
    FindTarget();
}

void ControlMan::OnShipStateChange() {
    if (autoFire) FindTarget();
}

// --- Every frame ---------------------------------------------------------------------------

void ControlMan::Update() {
    const bool playing = LevelMan::Alive && LevelMan::instance && LevelMan::instance->InLevel();
    KeepKeysForFleet(playing);
    // The end of a level and the planet's death stop the weapon themselves.
    if (!playing) {
        askedFire_ = false;
        return;
    }
    if (autoFire)
        AutoPilotStep();
    else
        ManualStep();
    SetMovement(
        engine::Lerp(movement_, direction, std::min(1.0f, engine::Time::deltaTime * moveMomentum)));
    if (ShipMan* ships = shipMan.Get()) ships->Move(movement_);
}

void ControlMan::AutoPilotStep() {
    if (aimPoint && !firingBolt) {
        AimAtPoint(*aimPoint);
        return;
    }
    engine::Collider* target = currentTarget.Get();
    engine::GameObject* ship = closestShip.Get();
    if (target && ship && OnEnemyLayer(target->gameObject())) {
        const engine::Vec3 aim = ship->transform().Forward();
        SetFiring(engine::Physics::Raycast(engine::Vec3{0.0f}, aim,
                                           std::numeric_limits<float>::infinity(), hitMask)
                      .has_value());
        MoveTowardsPoint(target->transform().Position(), ship->transform().Right());
        // A beam has come between: hold, and look for what can be reached without it.
        if (!KeepOutOfBeams()) FindTarget();
    } else {
        SetFiring(false);
        FindTarget();
    }
}

void ControlMan::AimAtPoint(engine::Vec3 point) {
    FillShipBearings();
    // The gun nearest in angle, among those that reach the point without crossing a beam if
    // any can; if none can, the nearest goes all the same.
    const ShipIndevidual* gun = nullptr;
    bool gunReaches = false;
    float nearest = 1000.0f;
    if (const ShipMan* ships = shipMan.Get()) {
        for (const auto& ship : ships->fleet) {
            if (!ship || !ship->alive) continue;
            const bool reaches = Reachable(*ship, point);
            const float a = engine::Angle(ship->transform().Forward(), point);
            if ((reaches && !gunReaches) || (reaches == gunReaches && a < nearest)) {
                nearest = a;
                gun = ship.Get();
                gunReaches = reaches;
            }
        }
    }
    if (!gun) {
        SetFiring(false);
        direction = 0.0f;
        return;
    }
    const engine::Transform& t = gun->transform();
    SetFiring(glm::dot(point, t.Forward()) > 0.0f &&
              std::fabs(glm::dot(point, t.Right())) < kAimPointBand);
    MoveTowardsPoint(point, t.Right());
    // What must be shot is worth a crossing when no gun can get there without one.
    if (gunReaches) KeepOutOfBeams();
}

void ControlMan::FillShipBearings() {
    shipBearings_.clear();
    if (const ShipMan* ships = shipMan.Get())
        for (const auto& ship : ships->fleet)
            if (ship && ship->alive) shipBearings_.push_back(Bearing(ship->transform().Position()));
}

bool ControlMan::Reachable(const ShipIndevidual& s, engine::Vec3 target) const {
    if (beamBearings.empty()) return true;
    const float turn = engine::DeltaAngle(Bearing(s.transform().Position()), Bearing(target));
    return !beam_avoidance::TurnCrossesBeam(shipBearings_, beamBearings, turn, BeamBand());
}

bool ControlMan::KeepOutOfBeams() {
    if (beamBearings.empty() || direction == 0.0f) return true;
    FillShipBearings();
    // Letting go now, the ring still drifts on by its momentum before it stops.
    const float speed = ShipUpgradeMan::MoveSpeed() * LevelMan::tickMult;
    const float lookahead =
        speed * (std::fabs(movement_) / moveMomentum + engine::Time::deltaTime) + 1.0f;
    const float sign = TurnSign();
    direction = sign * beam_avoidance::AllowedTurn(shipBearings_, beamBearings, direction * sign,
                                                   lookahead, BeamBand());
    return direction != 0.0f;
}

float ControlMan::TurnSign() const {
    const ShipMan* ships = shipMan.Get();
    return ships && ships->transform().Forward().z < 0.0f ? -1.0f : 1.0f;
}

float ControlMan::BeamBand() {
    return std::asin((ShipIndevidual::kHitRadius + kBeamRadius) / ShipMan::kRingRadius) *
           engine::kRad2Deg;
}

void ControlMan::ManualStep() {
    bool schemeFires = false;
    switch (static_cast<ControlSchemes>(ControlScheme())) {
        case ControlSchemes::Keyboard:
            direction = 0.0f;  // the keys below are all it has
            break;
        case ControlSchemes::Point: {
            // The first finger on a touch screen, the mouse otherwise.
            const bool touched = engine::Input::TouchCount() > 0;
            const engine::Vec2 screen =
                touched ? engine::Input::GetTouch(0).position : engine::Input::MousePosition();
            if (const engine::Camera* cam = engine::Camera::Main()) {
                const float depth = -cam->transform().Position().z;
                MoveTowardsPoint(cam->ScreenToWorldPoint(screen.x, screen.y, depth), FleetRight());
            }
            schemeFires = touched || engine::Input::GetMouseButton(engine::kMouseLeft);
            break;
        }
        case ControlSchemes::Pads:
            direction = PadDirection();
            schemeFires = lDown || rDown;
            break;
        case ControlSchemes::Joystick:
            if (dragging)
                MoveTowardsPoint(engine::Vec3{joystickPos.x, joystickPos.y, 0.0f}, FleetRight());
            else
                direction = 0.0f;
            schemeFires = fireHeld_;
            break;
    }
    // The keyboard and the game pad steer in every scheme: pushed, they take the turn over;
    // let go (once their axis has fallen back), the scheme's own control has it again.
    const float keys = -engine::Input::GetAxis("Horizontal");
    if (keys != 0.0f) direction = keys;
    // Only a change of what the player holds reaches the weapon, as the pads' own events do.
    const bool fire = schemeFires || engine::Input::GetAxis("Fire1") > 0.0f;
    if (fire != askedFire_) SetFiring(fire);
}

void ControlMan::KeepKeysForFleet(bool steering) {
    engine::EventSystem* events = engine::EventSystem::Current();
    if (!events || events->sendNavigationEvents == !steering) return;
    events->sendNavigationEvents = !steering;
    // A button focused before the level must not be pressed by the fire keys during it.
    if (steering) events->SetSelectedGameObject(nullptr);
}

engine::Vec3 ControlMan::FleetRight() const {
    const ShipMan* ships = shipMan.Get();
    return ships ? ships->transform().Right() : engine::kRight;
}

void ControlMan::MoveTowardsPoint(engine::Vec3 _m, engine::Vec3 _v) {
    const float d = glm::dot(_m, _v);
    direction = std::fabs(d) > kAimBand ? -engine::Sign(d) : 0.0f;
}

// --- The autopilot's target search ---------------------------------------------------------------

void ControlMan::FindTarget() {
    currentTarget.Reset();
    ShipMan* ships = shipMan.Get();
    if (!ships || ships->fleet.empty()) return;
    if (firingBolt) {
        if (ShipIndevidual* first = ships->fleet.front().Get())
            FindTargetIndevidualShip(*first, 1000.0f);
        return;
    }
    // With beams about, first only what can be reached without crossing one; failing
    // that, the nearest (the ring then holds until the way clears).
    FillShipBearings();
    for (const bool reachable : {true, false}) {
        if (!reachable && currentTarget) break;
        if (reachable && beamBearings.empty()) continue;
        onlyReachable_ = reachable;
        float best = 1000.0f;
        for (const auto& ship : ships->fleet)
            if (ship && ship->alive) best = FindTargetIndevidualShip(*ship, best);
    }
    onlyReachable_ = false;
}

float ControlMan::FindTargetIndevidualShip(ShipIndevidual& s, float targetAngle) {
    const engine::Vec3 forward = s.transform().Forward();
    for (engine::Collider* c :
         engine::Physics::OverlapSphere(engine::Vec3{0.0f}, kSearchRadius, hitMask)) {
        const float a = engine::Angle(forward, c->transform().Position());
        if (a < targetAngle && (!onlyReachable_ || Reachable(s, c->transform().Position()))) {
            closestShip = &s.gameObject();
            currentTarget = c;
            targetAngle = a;
        }
    }
    return targetAngle;
}

}  // namespace game
