#pragma once
// DataMan keeps the game's whole persistent state in one file. Its progress record
// `otherData` is the live store every part of the game reads and writes in place while it
// runs; a save copies it, the planet's data and the settings into the file. It loads the
// file on the level controller's first frame and rebuilds the managers from it, resets the
// economy for a new planet, and deletes the save on request.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "game/progression/save_record.hpp"

namespace game {

class DataMan : public engine::Component {
public:
    static inline DataMan* instance = nullptr;

    // The live progress record.
    OtherData otherData;
    // The planet's structure levels and number. The planet manager takes them over when
    // it lands; until then they live here and go to the file unchanged.
    PlanetData planetData;
    // Where the save lives; empty means the program's data folder.
    std::filesystem::path folder;
    // What a fresh game starts with (the platform's quality levels, music tracks...).
    FreshGameSettings freshSettings;
    // The lengths of the game's tables that a loaded save is held to.
    SaveLimits limits;
    // Set by Load when the save could not be read: what the player is told.
    std::string loadNotice;

    // The live progress record, or (before any save manager exists, as in tests of a
    // single manager) a record of its own so nothing ever reads through a null pointer.
    static OtherData& Data();

    void Save(std::string_view reason);
    void Load();
    // Resets the economy of a planet, with starting money `m`.
    void Init(MegaInt m);
    // The colony has moved on: the new planet starts with 600 money per planet reached.
    void NextPlanet();
    // Deletes the save and quits; false (and nothing happens) when there is no save.
    bool ClearDataActual();
    int CurrentBossLevel() const { return otherData.currentBossLevel; }
    void SetCurrentBossLevel(int level);

    std::filesystem::path SaveFolder() const;
    bool HasSave() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SaveData BuildSaveData() const;
    void ApplyLoaded(const SaveData& data);
    void StartFresh(const SaveData& fresh);
    void RebuildManagers();

    // The settings as last loaded, written back unchanged where their manager is not
    // part of the game yet, so a save never loses them.
    SaveData stored_;
    bool loaded_ = false;
    engine::EventToken quitToken_ = 0;

    static inline OtherData detached_;
    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        detached_ = OtherData{};
    });
};

}  // namespace game
