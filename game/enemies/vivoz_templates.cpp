/*
 * Describes how Vivoz, its orbs and their bullets are built. The templates form a chain: the
 * boss's builder stores the orb template, and the orb's builder stores the bullet template, so
 * each shooter carries what it spawns.
 */
#include "game/enemies/vivoz_templates.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/enm_vivoz.hpp"
#include "game/enemies/enm_vivoz_orb.hpp"
#include "game/enemies/vivoz_models.hpp"
#include "game/enemies/vivoz_orb_bullet.hpp"

namespace game {

namespace {

// A trigger reports overlaps without pushing bodies apart, which suits things that react to
// contact in OnTriggerEnter.
void Trigger(engine::GameObject& root, float radius) {
    auto& c = root.AddComponent<engine::SphereCollider>();
    c.radius = radius;
    c.isTrigger = true;
}

}  // namespace

engine::Prefab VivozTemplate() {
    return {"Vivoz", [](engine::GameObject& root) {
                root.name = "Vivoz";
                vivoz_models::AddVivozModel(root);
                auto& boss = root.AddComponent<Enm_Vivoz>();
                boss.possibleNames = {"Vivoz"};
                // The orb template is requested while a boss is being built, not when
                // VivozTemplate is called.
                boss.vivozOrb = VivozOrbTemplate();
                // The component keeps the address of a child under its own root, so each instance
                // drives its own flame.
                boss.fireEffect = &vivoz_models::AddFireEffect(root);
                root.AddComponent<engine::AudioSource>();
                boss.burnClip = SoundRef("vivoz_burn_loop");
            }};
}

engine::Prefab VivozOrbTemplate() {
    return {"VivozOrb", [](engine::GameObject& root) {
                root.name = "VivozOrb";
                Trigger(root, 0.6f);
                auto& orb = root.AddComponent<Enm_VivozOrb>();
                orb.possibleNames = {"Orb"};
                orb.bulletPrefab = VivozOrbBulletTemplate();
                vivoz_models::AddOrbModel(root);
            }};
}

engine::Prefab VivozOrbBulletTemplate() {
    return {"VivozOrbBullet", [](engine::GameObject& root) {
                root.name = "VivozOrbBullet";
                // At a third of its size this is about the bead and half its halo.
                Trigger(root, 0.8f);
                root.AddComponent<VivozOrbBullet>().possibleNames = {"Orb Bullet"};
                vivoz_models::AddOrbBulletModel(root);
            }};
}

}  // namespace game
