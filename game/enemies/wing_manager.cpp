/*
 * Gives an enemy its wings and times their shots. CreateParts places mirrored pairs at the
 * cockpit's wing ports and gathers the gun ports; while enabled, the wing counts down on
 * LevelMan's tick and calls Fire in orbit. The base Fire only moves on to the next port, and
 * derived wings add the shot itself.
 */
#include "game/enemies/wing_manager.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/enemies/enemy_look.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

void CollectGunPorts(engine::GameObject& o, std::vector<engine::Ref<engine::GameObject>>& out) {
    // Inactive branches are skipped whole. A parent is listed before its children, and this order
    // is the order in which the ports fire.
    if (!o.ActiveInHierarchy()) return;
    if (o.name == "GunPort") out.emplace_back(o);
    for (engine::Transform* child : o.transform().Children()) CollectGunPorts(child->gameObject(), out);
}

}  // namespace

void WingManager::CustomAwake(Enemy& e) {
    FireSource = GetComponent<engine::AudioSource>();
    EnemyPart::CustomAwake(e);
    // Damage per shot is divided by the rate, so a faster wing hits more often but more weakly.
    // fireRate must not be 0, as both this and the next line divide by it.
    damagePerShot = e.maxHealth * MegaInt(BalanceVars::enm_HealthToDam) / MegaInt(fireRate);
    fireRateActual = 100 / fireRate;
    fireTick = static_cast<float>(fireRateActual);
}

void WingManager::CreateParts() {
    Enemy* cockpit = parentEnemy.Get();
    if (!cockpit) return;
    engine::Transform& cockpitT = cockpit->transform();
    // Without a specificObject no wings are added, but the gun ports already on the cockpit are
    // still collected below.
    if (specificObject) {
        // Copy the list first: the new wings are added under this part, itself a child.
        const std::vector<engine::Transform*> ports = cockpitT.Children();
        for (engine::Transform* port : ports) {
            if (port->gameObject().name != "WingPort") continue;
            engine::GameObject& wing = scene().Instantiate(specificObject, port->Position(), port->Rotation(), &transform());
            engine::GameObject& twin = scene().Instantiate(specificObject, port->Position(), port->Rotation(), &transform());
            twin.transform().SetLocalScale(engine::Vec3{-1.0f, 1.0f, 1.0f});
            const engine::Vec3 p = twin.transform().LocalPosition();
            // Scale alone would mirror the twin in place, so its x is negated too: a wing at x 2
            // gets its twin at -2. The negative scale also turns the triangles inside out, which
            // is why MirrorWinding follows.
            twin.transform().SetLocalPosition(engine::Vec3{-p.x, p.y, p.z});
            enemy_look::MirrorWinding(twin);
            wing.tag = "EnmWing";
            twin.tag = "EnmWing";
        }
    }
    // Collected after the wings exist so that their ports are included; clearing first avoids
    // duplicates on a second call.
    gunPorts.clear();
    CollectGunPorts(cockpit->gameObject(), gunPorts);
}

void WingManager::StructureTick() {
    const Enemy* cockpit = parentEnemy.Get();
    if (!cockpit || !cockpit->alive) return;
    fireTick -= 1.0f / LevelMan::tickMult;
    // Zero itself doesn't fire: with fireRateActual 5 and tickMult 1 the shot comes on the sixth
    // tick.
    if (fireTick < 0.0f) {
        // The countdown restarts even outside orbit, so a shot due there is dropped, not saved up.
        fireTick = static_cast<float>(fireRateActual);
        if (InOrbit()) Fire();
    }
}

void WingManager::Fire() {
    if (gunPorts.empty()) return;
    gunPortIndex = (gunPortIndex + 1) % static_cast<int>(gunPorts.size());
}

void WingManager::OnEnable() {
    // The subscription captures this, so OnDisable must remove it before the wing goes away.
    tickToken_ = LevelMan::Tick.Subscribe([this] { StructureTick(); });
}

void WingManager::OnDisable() {
    LevelMan::Tick.Unsubscribe(tickToken_);
    tickToken_ = 0;
}

void WingManager::PlayFireSource() {
    engine::AudioSource* source = FireSource.Get();
    if (!source) return;
    // A clip already on the source is kept; fireSound only fills an empty one.
    if (!source->Clip()) source->SetClip(fireSound.Get());
    source->SetVolume(SoundPlayer::GetVolume(SoundPlayer::effect));
    source->SetPitch(engine::Random::Range(0.8f, 1.2f));
    source->Play();
}

engine::Transform* WingManager::CurrentGunPort() const {
    if (gunPorts.empty()) return nullptr;
    // The modulo keeps an index from a longer list in range. A port that has since been destroyed
    // gives null, which callers must check.
    engine::GameObject* port = gunPorts[static_cast<std::size_t>(gunPortIndex) % gunPorts.size()].Get();
    return port ? &port->transform() : nullptr;
}

}  // namespace game
