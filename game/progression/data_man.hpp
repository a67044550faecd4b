#pragma once
// DataMan keeps the game's whole persistent state in one file. Its progress record
// `otherData` is the live store every part of the game reads and writes in place while it
// runs; a save copies it, the planet's data and the settings into the file. It loads the
// file on the level controller's first frame and rebuilds the managers from it, resets the
// economy for a new planet, and deletes the save on request.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/save_record.hpp"
#include "game/progression/save_writer.hpp"

namespace game {

class TemporaryMessage;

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
    // Where a failed save tells the player (once per cause).
    engine::Ref<TemporaryMessage> tmpMess;

    // The live progress record, or (before any save manager exists, as in tests of a
    // single manager) a record of its own so nothing ever reads through a null pointer.
    static OtherData& Data();

    // Asks for a save; it is written at the end of the frame, off the game's thread.
    void Save(std::string_view reason);
    // Hands over a save asked for in this frame and waits until every save has reached the
    // disk (or failed); at exit, and for tests that read the file.
    void WaitForSaves();
    void Load();
    // The start screen's view of the save: the player's settings (volumes above all) are
    // read into the record, and nothing else happens — no manager is rebuilt, no file is
    // set aside, and the game never saves from it.
    void LoadSettingsOnly();
    // Resets the economy of a planet, with starting money `m`.
    void Init(MegaInt m);
    // The colony has moved on: the new planet starts with 600 money per planet reached.
    void NextPlanet();
    // Deletes the save and quits; false (and nothing happens) when there is no save.
    bool ClearDataActual();
    // Writes the game as it is now to the copy kept from before an offline payout, so a
    // payout gone wrong can be walked back.
    void BackupBeforePayout();
    int CurrentBossLevel() const { return otherData.currentBossLevel; }
    // Besides the design's save moments, the game saves after this much play without one.
    static constexpr float kAutosaveSeconds = 60.0f;
    void SetCurrentBossLevel(int level);

    // The fresh game a loaded or imported save is read against.
    SaveData FreshRecord() const;
    // The game as it is now, as it would be saved.
    SaveData CurrentRecord() const { return BuildSaveData(); }
    // Replaces the game with `data`, a record already checked (save_transfer.hpp): the game
    // as it is now is first exported beside it as `backup`, the new save is written and the
    // scene is built again from it. False, with the reason for the player, when the game
    // cannot be replaced; it is left as it was then.
    bool ImportSave(SaveData data, std::string& error, std::filesystem::path& backup);
    // True once the save has been read (or a fresh game set up).
    bool Loaded() const { return loaded_; }
    std::filesystem::path SaveFolder() const;
    bool HasSave() const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    SaveData BuildSaveData() const;
    void ApplyLoaded(const SaveData& data);
    void StartFresh(const SaveData& fresh);
    // The settings of a save (or of a fresh game) through the settings panel's setters.
    void RestoreSettings(const SaveData& data);
    void RebuildManagers();
    void SubmitSave();
    void TakeSaveOutcomes();

    // The settings as last loaded, written back unchanged where their manager is not
    // part of the game yet, so a save never loses them.
    SaveData stored_;
    bool loaded_ = false;
    // False when the save on disk could not be read (it is left alone: nothing is saved).
    bool writable_ = true;
    // Whether the newest save asked for reached the disk; a run that ends without one
    // ends with a failure status.
    bool lastSaveOk_ = true;
    std::set<std::string> savingProblemsShown_;
    // Game time played in this session, and since the last save.
    double playSeconds_ = 0.0;
    float sinceSave_ = 0.0f;
    bool saveAsked_ = false;
    std::unique_ptr<SaveWriter> writer_;
    engine::EventToken quitToken_ = 0;

    static inline OtherData detached_;
    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        detached_ = OtherData{};
    });
};

}  // namespace game
