/*
 * Keeps the current planet and the structures standing on it in step with the saved record. Init
 * clears the old planet away and zeroes the levels; Load then builds the model, collects its slots
 * and fills each one whose recorded level is above zero. Load does not remove a previous planet,
 * so Init has to come first, and levels to be restored must enter the record between the two. One
 * number serves as slot index, template index and kind, so the model's slots must follow the order
 * of structureTypes.
 */
#include "game/defences/planet_man.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/balance_vars.hpp"
#include "game/defences/planet_model_man.hpp"
#include "game/defences/structure.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/level_man.hpp"

namespace game {

namespace {

// Before the save game's manager exists (a planet tested on its own) the record is kept here.
PlanetData& DetachedRecord() {
    // Lives until the program ends, so levels persist between calls, but they are not carried over
    // to DataMan once that exists.
    static PlanetData record;
    return record;
}

}  // namespace

void PlanetMan::Awake() {
    instance = this;
    currentStructures.clear();
}

void PlanetMan::OnDestroy() {
    // A newer planet may have taken over the pointer in its Awake before this one is destroyed;
    // the check keeps that one registered.
    if (instance == this) instance = nullptr;
}

PlanetData& PlanetMan::data() const {
    return DataMan::instance ? DataMan::instance->planetData : DetachedRecord();
}

// --- The structure economy ---------------------------------------------------------------

MegaInt PlanetMan::StructCostAtLv(int newLevel, int structureIndex) {
    // Each kind starts 11 steps further up the cost curve and 4 higher in its base. Kind 2 at
    // level 3 uses the base plus 8 and the power 3 + 22 = 25.
    return MegaInt::PowerMult(
        MegaInt(BalanceVars::playerStruct_CostBase + 4.0f * static_cast<float>(structureIndex)),
        BalanceVars::playerStruct_CostMult, newLevel + 11 * structureIndex);
}

MegaInt PlanetMan::StructDPTAtLv(int _level, int _index) {
    // Payback is the time in which a structure earns its own cost, and it shortens with the kind;
    // it must stay above zero for every kind in use. The last division by 10 turns a second's
    // yield into a tick's: a cost of 600 with a payback of 60 gives 10 a second, or 1 a tick.
    const float payback = BalanceVars::playerStruct_TimeToDamage -
                          BalanceVars::playerStruct_ReductionToTime * static_cast<float>(_index);
    return StructCostAtLv(_level, _index) * MegaInt(1.0f / payback) / MegaInt(10);
}

Structure* PlanetMan::StructureOfKind(int kind) const {
    // References whose structure is gone yield null and are passed over. A null result means the
    // kind is not built, which InitSingleStructure relies on to refuse duplicates.
    for (const engine::Ref<Structure>& s : currentStructures)
        if (Structure* structure = s.Get(); structure && structure->structIndex == kind)
            return structure;
    return nullptr;
}

MegaInt PlanetMan::Income() const {
    MegaInt sum;
    for (const engine::Ref<Structure>& s : currentStructures)
        if (const Structure* structure = s.Get()) sum += structure->damagePerTick;
    // Asking for the income also refreshes the display, which shows a second's worth of ten ticks,
    // while the returned sum is for one tick.
    if (LevelMan::instance) LevelMan::instance->SetIncomeDisplay(sum * MegaInt(10));
    return sum;
}

// --- The planet's life ---------------------------------------------------------------

void PlanetMan::Init() {
    if (engine::GameObject* old = planet.Get()) {
        // Switched off at once, so its structures stop ticking before it is gone.
        old->SetActive(false);
        scene().Destroy(*old);
    }
    planet.Reset();
    DataMan::Data().damagePerTick = MegaInt(0);
    currentStructures.clear();
    structureHolders.clear();
    data().structureLevels.assign(structureTypes.size(), 0);
}

void PlanetMan::Load() {
    PlanetData& record = data();
    if (!planetPrefabs.empty()) {
        // With 5 planets a recorded level of 7 becomes 4, and the corrected value stays in the
        // record. The emptiness check above is needed because the upper bound would otherwise be
        // -1, below the lower one.
        record.planetLevel =
            std::clamp(record.planetLevel, 0, static_cast<int>(planetPrefabs.size()) - 1);
        engine::GameObject& model = scene().Instantiate(
            planetPrefabs[static_cast<std::size_t>(record.planetLevel)], &transform());
        model.name = "planet";
        planet = model;
        // The level controller whitens the surface of whichever world is current.
        if (auto* dress = model.GetComponent<PlanetModelMan>(); dress && LevelMan::instance)
            if (engine::Renderer* surface = dress->surface.Get())
                LevelMan::instance->planetRenderer = surface;
    }
    // An older save may know fewer kinds; the missing ones are simply not built yet.
    if (record.structureLevels.size() < structureTypes.size())
        record.structureLevels.resize(structureTypes.size(), 0);
    // The slots must be gathered before the loop below, which runs over them and builds on them.
    InitStructureHolders();
    for (std::size_t k = 0; k < structureHolders.size(); ++k)
        if (k < record.structureLevels.size() && record.structureLevels[k] > 0)
            InitSingleStructure(static_cast<int>(k), record.structureLevels[k]);
    if (WeaponMan::instance) WeaponMan::instance->InitBullets();
    if (LevelEndMan::instance) LevelEndMan::instance->LevelWinCheck(false);
    SetStructureLevels();
}

void PlanetMan::InitStructureHolders() {
    structureHolders.clear();
    engine::GameObject* model = planet.Get();
    engine::GameObject* holder = model ? model->FindChild("StructureHolder") : nullptr;
    if (!holder) return;
    // Slots that are switched off are skipped without leaving a gap: if the second of three is
    // off, the third becomes index 1 and takes kind 1.
    for (engine::Transform* slot : holder->transform().Children())
        if (slot->gameObject().ActiveInHierarchy())
            structureHolders.emplace_back(&slot->gameObject());
}

void PlanetMan::InitSingleStructure(int strIndex, int strLevel) {
    if (strIndex < 0 || strIndex >= static_cast<int>(structureHolders.size()) ||
        strIndex >= static_cast<int>(structureTypes.size()) || StructureOfKind(strIndex))
        return;
    engine::GameObject* slot = structureHolders[static_cast<std::size_t>(strIndex)].Get();
    const engine::Prefab& type = structureTypes[static_cast<std::size_t>(strIndex)];
    if (!slot || !type) return;
    const engine::Transform& at = slot->transform();
    engine::GameObject& o =
        scene().Instantiate(type, at.Position(), at.Rotation(), &slot->transform());
    auto* structure = o.GetComponent<Structure>();
    if (!structure) {
        engine::Log::Error("structure template ", type.name, " has no structure");
        scene().Destroy(o);
        return;
    }
    // Listed before its Init, which receives this planet and can thus already find the structure
    // by kind.
    currentStructures.emplace_back(structure);
    structure->Init(strLevel, strIndex, *this);
}

void PlanetMan::SetStructureLevels() {
    std::vector<std::int32_t>& levels = data().structureLevels;
    // By kind, not by position in the list: a save with a gap in its kinds must not move a
    // level onto the wrong kind.
    for (const engine::Ref<Structure>& s : currentStructures)
        if (const Structure* structure = s.Get())
            if (structure->structIndex >= 0 &&
                structure->structIndex < static_cast<int>(levels.size()))
                levels[static_cast<std::size_t>(structure->structIndex)] = structure->level;
    // Summed afresh from the living structures, so calling this repeatedly does not add up. Kinds
    // that are not built keep the level they had in the record.
    DataMan::Data().damagePerTick = Income();
    if (EnemiesMan::instance) EnemiesMan::instance->SetDamagePerPlayerBullet();
}

}  // namespace game
