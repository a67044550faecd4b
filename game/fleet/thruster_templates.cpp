// The side thrusters of the fleet, one grade per move-speed level: from the puffing ion
// jets of the first hulls to a long violet plasma plume. A thruster's flame streams along
// its own right axis, which the fleet's thruster manager turns to blow sideways and aft.
#include <string>
#include <vector>

#include "engine/render/particle_system.hpp"
#include "engine/scene/game_object.hpp"
#include "game/enemies/thruster.hpp"
#include "game/fleet/fleet_look.hpp"
#include "game/fleet/fleet_templates.hpp"

namespace game::fleet_templates {

namespace {

using engine::Color;

struct ThrusterRecipe {
    std::string name;
    bool puffs;  // bursts that quicken with the thrust instead of a steady stream
    float mult;  // particles per second at full thrust
    fleet_look::FlameLook look;
};

engine::Prefab MakeThruster(ThrusterRecipe recipe) {
    return engine::Prefab{
        "Thruster " + recipe.name, [recipe](engine::GameObject& root) {
            root.name = "Thruster " + recipe.name;
            root.tag = "Effect";
            Thruster& thruster =
                recipe.puffs ? root.AddComponent<Thrust01>() : root.AddComponent<Thruster>();
            thruster.mult = recipe.mult;
            engine::GameObject& flame = fleet_look::EffectChild(root, "Flame");
            flame.transform().SetLocalRotation(engine::LookRotation(engine::kRight));
            engine::ParticleSystem& ps = fleet_look::AddFlame(flame, recipe.look);
            ps.rateOverTime = 0.0f;  // no thrust until the controls ask
            thruster.mainParticle = &ps;
        }};
}

fleet_look::FlameLook Look(Color color, Color tail, float size, float speed, float lifetime) {
    fleet_look::FlameLook look;
    look.color = color;
    look.tail = tail;
    look.size = size;
    look.speed = speed;
    look.lifetime = lifetime;
    look.spread = 10.0f;
    return look;
}

}  // namespace

std::vector<engine::Prefab> Thrusters() {
    return {
        MakeThruster({"Ion Puffer", true, 0.0f,
                      Look(Color{1.0f, 0.72f, 0.35f, 0.9f}, Color{1.0f, 0.3f, 0.1f, 1.0f}, 0.12f,
                           1.6f, 0.28f)}),
        MakeThruster({"Ember Jet", false, 120.0f,
                      Look(Color{1.0f, 0.8f, 0.4f, 0.95f}, Color{1.0f, 0.25f, 0.05f, 1.0f}, 0.17f,
                           2.2f, 0.2f)}),
        MakeThruster({"Cyan Drive", false, 150.0f,
                      Look(Color{0.6f, 0.95f, 1.0f, 0.95f}, Color{0.1f, 0.4f, 1.0f, 1.0f}, 0.19f,
                           2.8f, 0.22f)}),
        MakeThruster({"Violet Plasma", false, 180.0f,
                      Look(Color{0.95f, 0.7f, 1.0f, 1.0f}, Color{0.55f, 0.1f, 1.0f, 1.0f}, 0.21f,
                           3.4f, 0.25f)}),
    };
}

}  // namespace game::fleet_templates
