#pragma once
// PlanetMan owns the home planet: it puts the current planet's model into the scene, finds
// the slots on its surface, keeps the structures built on this planet and the level of
// each kind, and holds the structure economy: what a level costs and how much damage per
// tick a structure of a level does. Kind k can only stand on slot k, and a planet holds at
// most one structure of each kind. The built structures are kept in the order they were
// built, which is not their kinds' order when a save has a gap (a kind unbuilt below a built
// one): everything that means a kind asks for it by kind.
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/progression/save_record.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class Structure;

class PlanetMan : public engine::Component {
public:
    static inline PlanetMan* instance = nullptr;

    std::vector<engine::Prefab> planetPrefabs;   // one model per planet level
    std::vector<engine::Prefab> structureTypes;  // one template per kind, cheapest first
    engine::Ref<engine::GameObject> planet;      // the current model, named "planet"
    engine::Ref<engine::GameObject> atmos;       // the atmosphere shell around it
    std::vector<engine::Ref<Structure>> currentStructures;
    engine::Prefab structureBase;  // the base plate under every structure
    // The slots of the current model, in child order (their objects: a Transform is not
    // something a Ref can follow).
    std::vector<engine::Ref<engine::GameObject>> structureHolders;

    // The persistent record lives in the save game's manager; this is it.
    PlanetData& data() const;

    // The built structure of kind `kind`, or null.
    Structure* StructureOfKind(int kind) const;
    // The sum of the structures' damage per tick; also shows it ×10 as income per second.
    MegaInt Income() const;
    // A new game or a new planet: no model, no structures, every level 0.
    void Init();
    // Builds the planet's model and its structures from the record.
    void Load();
    void InitStructureHolders();
    // Builds kind `strIndex` on its slot; nothing when the kind is built already or the
    // planet has no slot for it.
    void InitSingleStructure(int strIndex, int strLevel);
    // Copies the structures' levels into the record, stores the income for the offline
    // payout and has the fleet's bullet damage recomputed.
    void SetStructureLevels();

    // (120 + 4i) × 1.15^(L + 11i).
    static MegaInt StructCostAtLv(int newLevel, int structureIndex);
    // cost(L, i) × (1 / (115 − 3i)) ÷ 10.
    static MegaInt StructDPTAtLv(int _level, int _index);

    void Awake() override;
    void OnDestroy() override;

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
