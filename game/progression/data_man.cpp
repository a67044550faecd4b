/*
 * Owns the game's persistent record and moves it between memory, the managers and the disk. Load
 * reads the file, fills the live records through ApplyLoaded or StartFresh, lets RebuildManagers
 * pass them on, and only then sets loaded_, without which Save refuses. Save merely raises a flag;
 * LateUpdate turns it into one JSON text for the background writer and collects the results of
 * earlier writes. WaitForSaves does the same but blocks, and comes before anything that replaces
 * or deletes the file. Init and NextPlanet reset the planet's economy in the live record.
 */
#include "game/progression/data_man.hpp"

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/slow_frames.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/level_man.hpp"
#include "game/progression/progress_manager.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/save_transfer.hpp"
#include "game/progression/speech_catalogue.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/glow_ui.hpp"
#include "game/shell/music_player.hpp"
#include "game/shell/settings_man.hpp"
#include "game/shell/temporary_message.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

// Before Awake and after OnDestroy this hands out the detached record, which no save includes. A
// reference kept from before Awake stays on that record, so ask again rather than store it.
OtherData& DataMan::Data() {
    return instance ? instance->otherData : detached_;
}

void DataMan::Awake() {
    instance = this;
}

void DataMan::Update() {
    if (!loaded_) return;
    playSeconds_ += engine::Time::deltaTime;
    sinceSave_ += engine::Time::deltaTime;
    // Save resets sinceSave_ when it accepts a request, so the autosave counts from the last
    // accepted save of any kind: a level won at 50 seconds moves it to 110.
    if (sinceSave_ >= kAutosaveSeconds) Save("Autosave");
}

// The request goes out first, in LateUpdate, so changes made during the frame's updates are
// included. The outcomes taken here usually belong to saves from earlier frames.
void DataMan::LateUpdate() {
    SubmitSave();
    TakeSaveOutcomes();
}

// The order matters: the pending request must reach the writer before the flush, and the outcomes
// are read after it, so lastSaveOk_ is up to date on return.
void DataMan::WaitForSaves() {
    SubmitSave();
    if (writer_) writer_->Flush();
    TakeSaveOutcomes();
}

void DataMan::SubmitSave() {
    if (!saveAsked_) return;
    const engine::TimedStep timed("save");
    saveAsked_ = false;
    // Stamped before the record is built, because BuildSaveData copies otherData.
    otherData.lastPlayed = engine::Time::Now();
    // Keeping the built record makes it the base for the next save, so values without a manager
    // are carried on from save to save.
    stored_ = BuildSaveData();
    // The writer is made on the first save and its path is fixed then; a later change of `folder`
    // does not move it.
    if (!writer_) writer_ = std::make_unique<SaveWriter>(SaveFile(SaveFolder()).Path());
    // The writer gets finished text, not the records, so the game can go on changing them while
    // the file is being written.
    writer_->Submit(SaveToJson(stored_).dump(2), playSeconds_);
}

void DataMan::TakeSaveOutcomes() {
    if (!writer_) return;
    for (const SaveWriter::Outcome& o : writer_->TakeOutcomes()) {
        // Outcomes are handled in turn, so after the loop the flag holds the result of the last
        // one taken.
        lastSaveOk_ = o.ok;
        if (o.ok) continue;
        // The next save moment tries again; the player hears of each cause once (the
        // system's words for it, the path is in the log).
        const std::size_t colon = o.error.rfind(": ");
        // Keeps the part after the last ": ", skipping those two characters: "write game.json: No
        // space left" becomes "No space left". A text without a colon is shown whole.
        const std::string cause = colon == std::string::npos ? o.error : o.error.substr(colon + 2);
        if (!savingProblemsShown_.insert(cause).second) continue;
        if (TemporaryMessage* m = tmpMess.Get())
            m->DisplayMessage("The game could not be saved: " + cause + ". It will try again.",
                              6.0f);
    }
}

void DataMan::OnDestroy() {
    // A save asked for in this frame, or still on its way to the disk, is not lost.
    WaitForSaves();
    writer_.reset();
    // Clears the pointer only if it is still ours; another DataMan that has already taken it in
    // its own Awake keeps it.
    if (instance == this) instance = nullptr;
}

void DataMan::OnEnable() {
    // Closing the window, a termination signal or the end of a timed run saves first, so
    // quitting never loses the progress made since the last save.
    if (auto* app = engine::App::Current())
        quitToken_ = app->onQuit.Subscribe([this, app] {
            // Also covers quitting from ClearDataActual, which clears loaded_ so the deleted save
            // is not written again.
            if (!loaded_) return;
            Save("Closing Game");
            // Save only raises the flag, and no further LateUpdate can be counted on while
            // quitting, so the write is forced through here.
            WaitForSaves();
            if (!lastSaveOk_) app->ReportFailure();
        });
}

void DataMan::OnDisable() {
    // The handler captures `this`, so it must not outlive the component. A token of 0 means
    // nothing was subscribed.
    if (auto* app = engine::App::Current(); app && quitToken_) app->onQuit.Unsubscribe(quitToken_);
    quitToken_ = 0;
}

// An explicit folder wins, then the application's data folder; with neither, the path is empty.
std::filesystem::path DataMan::SaveFolder() const {
    if (!folder.empty()) return folder;
    if (auto* app = engine::App::Current()) return app->DataFolder();
    return {};
}

bool DataMan::HasSave() const {
    return SaveFile(SaveFolder()).Exists();
}

SaveData DataMan::BuildSaveData() const {
    // Starts from the last loaded or saved record and lays the live values over it. A setting
    // whose manager is absent therefore keeps its stored value instead of falling back to a
    // default.
    SaveData d = stored_;
    d.planetData = planetData;
    d.otherData = otherData;
    if (CamShake::instance) d.camShakeAcive = CamShake::instance->camShakeAcive;
    if (EnemiesMan::instance) d.HoldNextLevel = EnemiesMan::instance->HoldNextLevel();
    if (UIMan::instance) d.AutoFire = UIMan::instance->AutoFire();
    // The settings panel stores its own values when present; without it only the ship marker is
    // taken, straight from the fleet.
    if (SettingsMan::instance)
        SettingsMan::instance->Store(d);
    else if (ShipMan::instance)
        d.enableShipMarker = ShipMan::instance->enableShipMarker;
    d.highscore = GoogleManager::highscore;
    if (MusicPlayer::instance) d.trackStates = MusicPlayer::instance->TrackStates();
    d.numberNotation = NumberNotationIndex();
    return d;
}

void DataMan::Save(std::string_view reason) {
    // Before the save is read, the game in memory is an empty one: writing it would replace
    // the player's game with nothing.
    if (!loaded_) {
        engine::Log::Warning("not saving before the save game is loaded - ", reason);
        return;
    }
    if (!writable_) {
        engine::Log::Warning("not saving (", reason, "): the saved game on disk could not be read");
        lastSaveOk_ = false;
        return;
    }
    engine::Log::Info("saving - ", reason);
    sinceSave_ = 0.0f;
    // Written at the end of the frame: two saves asked for in one frame write once, with
    // everything the frame changed.
    saveAsked_ = true;
}

void DataMan::BackupBeforePayout() {
    // Written at once instead of through the writer, from the live records, so it has to be called
    // before the payout is added. A failure is only logged and the caller is not told.
    if (!loaded_ || !writable_) return;
    const SaveFile file(SaveFolder());
    const auto written = engine::files::WriteAtomic(SaveBackups(file.Path()).BeforePayoutPath(),
                                                    SaveToJson(BuildSaveData()).dump(2),
                                                    engine::files::KeepBackup::No);
    if (!written.ok) engine::Log::Warning("no backup before the payout: ", written.error);
}

SaveData DataMan::FreshRecord() const {
    return FreshSaveData(freshSettings, engine::Time::Now());
}

bool DataMan::ImportSave(SaveData data, std::string& error, std::filesystem::path& backup) {
    if (!loaded_ || !writable_) {
        error = "Your saved game could not be read, so it is not replaced.";
        return false;
    }
    // An older save still queued would otherwise land on top of the imported file.
    WaitForSaves();
    const auto now = engine::Time::Now();
    const save_transfer::Exported kept =
        save_transfer::Export(SaveFolder(), BuildSaveData(), now, "-before-import");
    // Without a copy of the current game nothing is overwritten; the import stops here.
    if (kept.file.empty()) {
        error = "Your game could not be backed up (" + kept.error + "), so it was not replaced.";
        return false;
    }
    // Set before the write, so the caller has the path of the copy even if the next step fails.
    backup = kept.file;
    // The export may have lain about for days: that time earns nothing offline.
    data.otherData.lastPlayed = now;
    if (!SaveFile(SaveFolder()).Write(data)) {
        error = "The imported game could not be written; yours is unchanged.";
        return false;
    }
    engine::Log::Info("saved game replaced by an import; the previous game is in ",
                      kept.file.string());
    loaded_ = false;  // nothing saves over it before the scene is built again from it
    if (auto* app = engine::App::Current()) app->LoadScene(app->ActiveSceneIndex());
    return true;
}

void DataMan::Load() {
    const engine::TimedStep timed("load");
    // The fresh record serves twice: the file is read against it, and it becomes the game when
    // there is no source to load from.
    const SaveData fresh = FreshRecord();
    SaveFile::LoadResult result = SaveFile(SaveFolder()).Load(fresh, limits);
    loadNotice = result.notice;
    writable_ = result.writable;
    if (result.source != SaveFile::Source::None)
        ApplyLoaded(result.data);
    else
        StartFresh(fresh);
    RebuildManagers();
    // Set last, so a save asked for while the managers are still being rebuilt on a first load is
    // refused and cannot store a half-restored game.
    loaded_ = true;
}

void DataMan::LoadSettingsOnly() {
    const SaveData fresh = FreshRecord();
    // An unreadable or absent save gives the fresh record's settings. loaded_ is not set, which
    // keeps Save from writing this partial state.
    otherData = SaveFile(SaveFolder()).Peek(fresh, limits).value_or(fresh).otherData;
}

void DataMan::ApplyLoaded(const SaveData& data) {
    // The live records are replaced before any manager is called, so a manager that asks Data()
    // already sees the loaded game.
    stored_ = data;
    planetData = data.planetData;
    otherData = data.otherData;
    RenameRetiredSpeeches(otherData.readSpeechNames);
    RestoreSettings(data);
    if (EnemiesMan::instance) EnemiesMan::instance->SetHoldNextLevel(data.HoldNextLevel);
    if (UIMan::instance) UIMan::instance->SetAutoFire(data.AutoFire);
    GoogleManager::highscore = data.highscore;
    SetNumberNotation(data.numberNotation);
    if (ShipyardUpgradeMan::instance) ShipyardUpgradeMan::instance->Load();
    if (ReactorUpgradeMan::instance) ReactorUpgradeMan::instance->Load(false);
}

void DataMan::StartFresh(const SaveData& fresh) {
    stored_ = fresh;
    planetData = fresh.planetData;
    otherData = fresh.otherData;
    // Runs after the fresh records are copied in and overrides their economy: no money, level 0
    // and empty upgrade levels.
    Init(MegaInt(0));
    if (ReactorUpgradeMan::instance) ReactorUpgradeMan::instance->Load(true);
    // Camera shake, anti-aliasing and quality as a fresh game has them; the ship marker
    // and the frame-rate counter as the scene set them.
    RestoreSettings(fresh);
    if (EnemiesMan::instance) EnemiesMan::instance->SetHoldNextLevel(true);
    if (UIMan::instance) UIMan::instance->SetAutoFire(false);
    SetNumberNotation(fresh.numberNotation);
}

void DataMan::RestoreSettings(const SaveData& data) {
    // The panel takes over completely when it exists; the lines below are only the fallback.
    if (SettingsMan* settings = SettingsMan::instance) {
        settings->Restore(data);
        return;
    }
    // Without the settings panel the switches that matter to play still take effect.
    if (CamShake::instance) CamShake::instance->camShakeAcive = data.camShakeAcive;
    if (ShipMan* ships = ShipMan::instance) {
        ships->enableShipMarker = data.enableShipMarker;
        ships->ChangeShipMarker(data.enableShipMarker);
    }
}

// Called by Load after either path, once the live records are final. Each manager is optional, so
// a scene with only some of them still loads.
void DataMan::RebuildManagers() {
    if (ShipUpgradeMan::instance) ShipUpgradeMan::instance->Load();
    if (PlanetMan::instance) PlanetMan::instance->Load();
    // The fleet builds itself on its first frame, which follows this one.
    if (ArkUpgradeMan::instance) ArkUpgradeMan::instance->Load(otherData.arkUpgradeStatuses);
    if (SettingsMan::instance) SettingsMan::instance->Load();
    if (ShipCargoMan::instance) ShipCargoMan::instance->Load();
    if (StructureUpgradeMan::instance) StructureUpgradeMan::instance->ReactivateAllUpgrades();
    if (LevelMan::instance) LevelMan::instance->RefreshCounters();
    if (PowerupMan::instance) PowerupMan::instance->LoadQuants();
    if (ProgressManager::instance) ProgressManager::instance->Load();
    if (GlowUI::instance) GlowUI::instance->Load();
    if (MusicPlayer* music = MusicPlayer::instance) {
        // Track states live in the save record, not in otherData, so they come from stored_, while
        // the play state comes from the live record.
        music->SetTrackStates(stored_.trackStates);
        music->SetMusicVol();
        music->SetCurrentPlayState(otherData.currentPlayState);
    }
}

// Resets what belongs to one planet. The planet's number, the boss level and the powerup counts
// are not assigned here; NextPlanet empties the powerups itself.
void DataMan::Init(MegaInt m) {
    otherData.currentLevel = 0;
    otherData.lastPlayed = engine::Time::Now();
    otherData.money = m;
    otherData.damagePerTick = MegaInt(0);
    otherData.citizensAwait = MegaInt(0);
    // One zero per structure kind. The max guards the cast: a negative count would turn into a
    // huge size.
    planetData.structureLevels.assign(
        static_cast<std::size_t>(std::max(0, freshSettings.structureKinds)), 0);
    if (PlanetMan::instance) PlanetMan::instance->Init();
    otherData.shipUpgradeLevels.assign(4, 0);
    if (ShipyardUpgradeMan::instance) {
        // Without the shipyard manager its two counters are zeroed directly, so no upgrades leak
        // into the new planet.
        ShipyardUpgradeMan::instance->InitAsNew();
    } else {
        otherData.fleetUpgrades = 0;
        otherData.repairUpgrades = 0;
    }
    otherData.reactorLevels.assign(3, 0);
    otherData.lastHealth = MegaInt(10000000000.0f);
    otherData.precentDamMult = BalanceVars::enmBoss_DamMultMax;
    if (LevelMan::instance) LevelMan::instance->RefreshCounters();
}

void DataMan::NextPlanet() {
    // The number is read as it stands, before Init runs, so it must already be the new planet's:
    // planet 3 starts with 1800.
    Init(MegaInt(planetData.planetLevel * 600));
    if (PlanetMan::instance) PlanetMan::instance->Load();
    // The refits carry over; they fit each structure the moment it is built again.
    if (StructureUpgradeMan::instance) StructureUpgradeMan::instance->ReactivateAllUpgrades();
    // The new world's arrival may have finished the story, which opens the whole menu.
    if (ProgressManager::instance) ProgressManager::instance->Load();
    if (ShipCargoMan* cargo = ShipCargoMan::instance) {
        cargo->RemoveAll();
        cargo->SetActiveSlots();
    }
    if (PowerupMan::instance)
        PowerupMan::instance->EmptyQuants();
    else
        std::fill(otherData.powerupQuants.begin(), otherData.powerupQuants.end(), 0);
    // Loads the reactor as StartFresh does, with true, whereas a loaded game passes false.
    if (ReactorUpgradeMan::instance) ReactorUpgradeMan::instance->Load(true);
    if (ShipUpgradeMan::instance) ShipUpgradeMan::instance->Load();
    if (SettingsMan::instance) SettingsMan::instance->Load();
    if (LevelMan::BulletHolder) {
        for (engine::Transform* child : LevelMan::BulletHolder->Children())
            scene().Destroy(child->gameObject());
    }
    // Asked for last, although the file is written at the end of the frame with everything changed
    // above.
    Save("New Planet");
}

bool DataMan::ClearDataActual() {
    SaveFile file(SaveFolder());
    // Waiting comes before the check too, so a first save still in the queue counts as existing
    // and is deleted.
    WaitForSaves();  // nothing may land after the files are gone
    if (!file.Exists()) return false;
    file.Delete();
    engine::Log::Info("clearing data");
    loaded_ = false;  // quitting must not write the save straight back
    if (auto* app = engine::App::Current()) app->Quit();
    return true;
}

// Besides the level, this puts the damage multiplier back to its maximum, as Init does. A level of
// 1 makes EnemiesMan bring the first story boss; 0 or less brings none. It does not save by
// itself.
void DataMan::SetCurrentBossLevel(int level) {
    otherData.currentBossLevel = level;
    otherData.precentDamMult = BalanceVars::enmBoss_DamMultMax;
    engine::Log::Info("Maxing boss dmg");
}

}  // namespace game
