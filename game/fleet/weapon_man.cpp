/*
 * Runs the fleet's fire from a ring of reused bullets. While `firing` is set, Update counts a
 * reload down and calls Fire, which walks the living ships and has FireActual launch the bullet
 * under a cursor shared by all ships. The pool is built from the current weapon's template, so
 * InitBullets has to run again after a change of weapon before the new bullets appear. Augment
 * timers run down each frame, whether or not the fleet fires.
 */
#include "game/fleet/weapon_man.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/math.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/bullet_player.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game {

namespace {

// A reload that has run down to within float rounding of zero has run out: the volley
// comes on the frame its time is up, not one frame later.
constexpr float kReloadSlack = 1e-5f;

}  // namespace

void WeaponMan::Awake() {
    instance = this;
    shipMan_ = GetComponent<ShipMan>();
}

void WeaponMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// The level controller loads the save in its first frame, which comes before this one.
void WeaponMan::Start() {
    InitBullets();
}

// The level is clamped to the list: with four weapons, level 6 still gives index 3. The pointer
// leads into `weapons`, so it must not be kept across a change of that vector.
const WeaponMan::Weapon* WeaponMan::CurrentWeapon() const {
    if (weapons.empty()) return nullptr;
    const int last = static_cast<int>(weapons.size()) - 1;
    return &weapons[static_cast<std::size_t>(
        engine::Clamp(ShipUpgradeMan::Level(ShipUpgradeMan::damage), 0, last))];
}

float WeaponMan::FireRate() const {
    // A rate of zero or below also counts as 1, which keeps the division in Update finite.
    const Weapon* w = CurrentWeapon();
    return w && w->fireRate > 0.0f ? w->fireRate : 1.0f;
}

// --- The pool ---------------------------------------------------------------------------

void WeaponMan::InitBullets() {
    // Bullets still in flight go too, as the whole pool is replaced.
    for (const auto& b : allBullets)
        if (b) scene().Destroy(b->gameObject());
    allBullets.clear();
    for (int i = 0; i < kPoolSize; ++i) AddBullet(i);
    currentActiveBullet = 0;
    // The damage of one bullet is the fleet's damage spread over the weapon's fire rate, so
    // it follows every change of weapon (and the first choice, made after the save loads).
    if (EnemiesMan::instance) EnemiesMan::instance->SetDamagePerPlayerBullet();
}

void WeaponMan::AddBullet(int _index) {
    const Weapon* weapon = CurrentWeapon();
    if (!weapon || !weapon->bullet) return;
    engine::Transform* holder = bulletHolder ? &bulletHolder->transform() : nullptr;
    engine::GameObject& o =
        scene().Instantiate(weapon->bullet, engine::Vec3{0.0f}, engine::kIdentity, holder);
    auto* bullet = o.GetComponent<BulletPlayer>();
    if (!bullet) {
        scene().Destroy(o);
        return;
    }
    bullet->wMan = this;
    o.SetActive(false);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = engine::Vec3{kBulletBox};
    box.isTrigger = true;
    bullet->col = &box;
    auto& body = o.AddComponent<engine::Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    // The index is held between 0 and the current size, so the insert stays valid even when
    // earlier calls added nothing.
    const auto at =
        static_cast<std::size_t>(std::clamp(_index, 0, static_cast<int>(allBullets.size())));
    allBullets.insert(allBullets.begin() + static_cast<std::ptrdiff_t>(at),
                      engine::Ref<BulletPlayer>(bullet));
}

void WeaponMan::FireActual(engine::Transform& _t, float _r, engine::Collider* _immuneCol) {
    if (allBullets.empty()) return;
    currentActiveBullet %= static_cast<int>(allBullets.size());
    if (BulletPlayer* b = allBullets[static_cast<std::size_t>(currentActiveBullet)].Get()) {
        b->Activate(_t, _r);
        // Written on each launch, null included, so a reused bullet does not keep the immunity of
        // its last flight.
        b->immuneCol = _immuneCol;
    }
    // The cursor moves on even past an empty slot; in a full pool index 109 is followed by 0.
    currentActiveBullet = (currentActiveBullet + 1) % static_cast<int>(allBullets.size());
}

// --- Firing ---------------------------------------------------------------------------

void WeaponMan::Update() {
    if (firing) {
        // At 4 volleys a second the timer is set to 0.25 and loses this frame's time at once, so
        // with 0.05 s frames the next volley comes five frames later. It stands still while the
        // fleet is not firing, so letting go and firing again does not skip the reload.
        if (reloadTimer <= kReloadSlack) {
            Fire();
            reloadTimer = 1.0f / FireRate();
        }
        reloadTimer -= engine::Time::deltaTime;
    }
    TickDownAugment();
}

void WeaponMan::Fire() {
    ShipMan* ships = shipMan_.Get();
    if (!ships) return;
    bool fired = false;
    const bool triple = AugmentActive(tripleShot);
    for (const auto& ref : ships->fleet) {
        ShipIndevidual* ship = ref.Get();
        if (!ship || !ship->alive) continue;
        // The three shots leave at -10, 0 and 10 degrees and each takes its own pool bullet, so
        // five ships use fifteen per volley.
        if (triple)
            for (int i = 0; i < 3; ++i)
                FireActual(ship->transform(), static_cast<float>(i * 10 - 10), nullptr);
        else
            FireActual(ship->transform(), 0.0f, nullptr);
        ship->Squish();
        fired = true;
    }
    if (!fired || allBullets.empty() || !allBullets.front()) return;
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlaySound(allBullets.front()->soundFire.Get(), SoundPlayer::effect,
                          engine::Random::Range(0.9f, 1.1f), 1.0f);
}

// --- Augments ---------------------------------------------------------------------------

bool WeaponMan::AugmentActive(int index) const {
    return index >= 0 && index < static_cast<int>(bulletAugments.size()) &&
           bulletAugments[static_cast<std::size_t>(index)].active;
}

void WeaponMan::ActivateAugment(int _index) {
    if (_index < 0 || _index >= static_cast<int>(bulletAugments.size())) return;
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlaySound(augmentActiveSound.Get(), SoundPlayer::effect);
    BulletAugment& a = bulletAugments[static_cast<std::size_t>(_index)];
    a.active = true;
    // Time adds up: a pickup worth 8 s with 3 s left gives 11 s, and the message shows that total.
    a.timer += a.timerMax;
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(a.timer));
    if (TemporaryMessage* m = augmentMessage.Get())
        m->DisplayMessage(a.name + " (" + seconds + "s)", kAugmentMessageTime);
}

void WeaponMan::TickDownAugment() {
    for (BulletAugment& a : bulletAugments) {
        if (!a.active) continue;
        a.timer -= engine::Time::deltaTime;
        if (a.timer < 0.0f) a.active = false;
    }
}

}  // namespace game
