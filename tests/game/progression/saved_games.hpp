#pragma once
// Saved games for the tests of the save: a fresh one and one with every field away from
// its fresh value, all within the ranges a played game keeps to.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "game/progression/save_record.hpp"

namespace game::testing {

inline const OtherData::TimePoint kNow =
    std::chrono::system_clock::from_time_t(1766437568);  // whole seconds

inline SaveData Fresh() {
    return FreshSaveData({}, kNow);
}

// Every field away from its fresh value, so a round trip that drops one shows.
inline SaveData Played() {
    SaveData d = Fresh();
    d.planetData = {{3, 0, 7, 0, 0, 1, 0, 2}, 2};
    OtherData& o = d.otherData;
    o.currentLevel = 37;
    o.money = MegaInt(123.456f, 9);
    o.citizens = MegaInt(42.0f, 0);
    o.citizensAwait = MegaInt(7.25f, 3);
    o.damagePerTick = MegaInt(3.5f, 2);
    o.lastPlayed = kNow - std::chrono::hours(5);
    o.formerUpgradeStatuses = {true, false, true};
    o.arkUpgradeStatuses = {false, true};
    o.fleetUpgrades = 3;
    o.repairUpgrades = 2;
    o.shipUpgradeLevels = {1, 2, 3, 3};
    o.soundVolumes = {0.9f, 0.1f, 0.2f, 0.3f, 0.4f};
    o.reactorLevels = {5, 6, 7};
    o.reactorSlider = 40;
    o.powerupQuants = {1, 0, 3, 5};
    o.lastHealth = MegaInt(745.2f, 0);
    o.readSpeechNames = {"Intro01", "Boss Vivoz"};
    o.progressInts = {0, 2};
    o.tipsActive = false;
    o.postActive = false;
    o.lastStoryPlayed = true;
    o.qualityIndex = 2;
    o.currentBossLevel = 2;
    o.currentPlayState = PlayState::shuffling;
    o.controlScheme = ControlSchemes::Joystick;
    o.version = "0.1.0";
    o.lastStoryIndex = 4;
    o.precentDamMult = 0.65f;
    o.statistics.secondsPlayed = 5432.25;
    o.statistics.levelsWon = 36;
    o.statistics.levelsLost = 4;
    o.statistics.enemiesDestroyed = 812;
    o.statistics.bossesBeaten = 2;
    o.statistics.planetsReached = 3;
    o.statistics.bestIncomePerSecond = MegaInt(2.5f, 4);
    o.statistics.moneyEarned = MegaInt(9.75f, 12);
    o.statistics.incomeSamples = {MegaInt(1.8f), MegaInt(1200), MegaInt(2.5f, 4)};
    o.statistics.sinceSample = 120.5;
    d.camShakeAcive = false;
    d.antiAliasActive = false;
    d.fpsActive = true;
    d.qualityLevel = 1;
    d.screenLevel = 2;
    d.resLevel = 22;
    d.enableShipMarker = false;
    d.trackStates = {true, false, true, false};
    d.AutoFire = true;
    d.HoldNextLevel = false;
    d.highscore = 991;
    d.numberNotation = 1;
    d.frameCap = 30;
    d.interfaceScale = 125;
    d.reducedFlashing = true;
    d.reducedShake = true;
    return d;
}

// Reads `j` as the game reads its save, against Fresh(); the field problems go to `problems`.
inline SaveData Parse(const nlohmann::ordered_json& j,
                      std::vector<std::string>* problems = nullptr) {
    std::string error;
    auto parsed = SaveFromJson(j.dump(), Fresh(), error);
    EXPECT_TRUE(parsed) << error;
    if (!parsed) return {};
    if (problems) *problems = parsed->problems;
    return parsed->data;
}

}  // namespace game::testing
