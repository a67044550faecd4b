#pragma once
// The collision layers of the game's objects and which of them meet. Only the pairs
// listed in the matrix are tested for contacts; everything else passes through.
namespace game {

enum Layer : int {
    kLayerDefault = 0,   // an enemy's remains after its death ("EnmElse")
    kLayerBoundary = 2,  // the play-area boundary
    kLayerPlayerBullets = 8,
    kLayerEnemies = 9,         // ordinary enemies, the layer structures aim at
    kLayerPlanetBody = 10,     // what enemies and minions crash into
    kLayerShips = 12,          // the player's fleet
    kLayerLootCollector = 13,  // gathers loot at the planet
    kLayerPickups = 14,        // coins, minerals, powerups and augment orbs
    kLayerStructureProjectiles = 15,
    kLayerEnemyBullets = 16,
    kLayerPlanetHitZone = 17,  // what enemy bullets and lasers hit
    kLayerDebris = 18,         // pieces of destroyed enemies
    kLayerBosses = 20,         // story bosses, the mini-boss and all boss minions
    kLayerScenery = 21,        // the satellites: seen, never touched
    kLayerRodBeams = 22,       // the beams of Zirud's rods, which only ships cross
};

struct LayerPair {
    int a, b;
};

// Every pair of layers that meets; all others never do.
inline constexpr LayerPair kMeetingLayers[] = {
    // Player bullets hit enemies, bosses and remains, collect augment orbs and are
    // recycled by the boundary.
    {kLayerPlayerBullets, kLayerEnemies},
    {kLayerPlayerBullets, kLayerBosses},
    {kLayerPlayerBullets, kLayerDefault},
    {kLayerPlayerBullets, kLayerPickups},
    {kLayerPlayerBullets, kLayerBoundary},
    // Structure projectiles hit what the structures aim at.
    {kLayerStructureProjectiles, kLayerEnemies},
    {kLayerStructureProjectiles, kLayerBosses},
    {kLayerStructureProjectiles, kLayerDefault},
    {kLayerStructureProjectiles, kLayerBoundary},
    // Enemies crash into the planet and ram the fleet; the boundary removes strays.
    {kLayerEnemies, kLayerPlanetBody},
    {kLayerEnemies, kLayerShips},
    {kLayerEnemies, kLayerBoundary},
    {kLayerBosses, kLayerPlanetBody},
    {kLayerBosses, kLayerShips},
    {kLayerBosses, kLayerBoundary},
    // Enemy bullets hurt the planet only through its hit zone.
    {kLayerEnemyBullets, kLayerPlanetHitZone},
    {kLayerEnemyBullets, kLayerBoundary},
    // A ship crossing a rod's beam makes the rod fire.
    {kLayerRodBeams, kLayerShips},
    // Loot is gathered at the planet. It always flies there, so the boundary never meets
    // it: a coin tumbling out of a wreck at the field's edge would be removed unpaid.
    {kLayerPickups, kLayerLootCollector},
};

// Switches every pair off, then the meeting pairs on (for the scene being built).
void SetupLayerMatrix();

}  // namespace game
