#pragma once
// The powerup set of the main scene: the manager, the four kinds with their names, colours,
// pips, keys and effects, and the bar of four ability buttons in the lower left corner
// (below the left turning pad) with the name that flashes up when one is used.
//
// Paths below the interface parent: "PowerupBar" with "Power1" … "Power4" (each with
// "Icon", "Key" and "Pips/Pip0" …), and "PowerupName" with its "Text". The kinds live on
// "Powerups/Bolt", "Powerups/DamageBuff", "Powerups/GammaBomb" and "Powerups/Invulnerable".
namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace game {

class PowerupMan;
class pow_Invulnerable;

struct PowerupSet {
    PowerupMan& man;
    pow_Invulnerable& shield;
};

// `hud` is the faded main interface; the bolt's beam rides on `fleet`.
PowerupSet BuildPowerups(engine::Scene& scene, engine::GameObject& hud, engine::Transform& fleet);

}  // namespace game
