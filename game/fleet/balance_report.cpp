/*
 * Keeps the whole CSV text in memory and writes it out again with every new row. Start puts in the
 * header and makes the first row due at once; Update then adds a row whenever the next one is due.
 * A row joins the game data, the level and reactor state and the win and loss counts of a
 * LevelTally on the same object, which read 0 without one. A failed write stops the report for
 * good and is passed on to the app.
 */
#include "game/fleet/balance_report.hpp"

#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/game_object.hpp"
#include "game/core/balance_vars.hpp"
#include "game/fleet/level_tally.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game {

const char* BalanceReport::Header() {
    return "gameSeconds,level,levelsWon,levelsLost,money,incomePerSecond,settlers,"
           "settlersAwaiting,maxHealth,enemyShot,reactorHealth,reactorRegen,reactorRegenAtLevel,"
           "structureLevels\n";
}

std::string BalanceReport::Scientific(MegaInt v) {
    if (v.val == 0.0f || !std::isfinite(v.val)) return "0";
    const double magnitude = std::abs(static_cast<double>(v.val));
    const int shift = static_cast<int>(std::floor(std::log10(magnitude)));
    double mantissa = static_cast<double>(v.val) / std::pow(10.0, shift);
    long long exponent = static_cast<long long>(v.power) + shift;
    // Rounding to five digits may carry into a sixth (9.99996 -> 10.000).
    mantissa = std::round(mantissa * 1.0e4) / 1.0e4;
    if (std::abs(mantissa) >= 10.0) {
        mantissa /= 10.0;
        ++exponent;
    }
    // The longest text is a signed mantissa of 7 characters, the 'e' and an exponent of up to 20,
    // 28 in all, so the to_chars results need no error check.
    char buf[48];
    auto end = std::to_chars(buf, buf + sizeof buf, mantissa, std::chars_format::fixed, 4).ptr;
    *end++ = 'e';
    end = std::to_chars(end, buf + sizeof buf, exponent).ptr;
    return std::string(buf, end);
}

std::string BalanceReport::Row(double gameSeconds, int levelsWon, int levelsLost) {
    const OtherData& o = DataMan::Data();
    const LevelMan* level = LevelMan::instance;
    const int current = o.currentLevel;
    // One shot of a wing at the common fire rate of 10 at this level: the yardstick of the
    // planet's health.
    constexpr float kCommonFireRate = 10.0f;
    const MegaInt shot = EnemiesMan::EnemyHealthAtLevel(current) *
                         MegaInt(BalanceVars::enm_HealthToDam / kCommonFireRate);
    const std::vector<int>& reactor = ReactorUpgradeMan::ReactorLevels();
    int structures = 0;
    if (DataMan::instance) {
        const auto& levels = DataMan::instance->planetData.structureLevels;
        structures = std::accumulate(levels.begin(), levels.end(), 0);
    }
    std::string row = std::to_string(static_cast<long long>(std::llround(gameSeconds)));
    // These 13 fields follow gameSeconds in the order of the names in Header(). A new column has
    // to go into both places at the same position.
    for (const std::string& field :
         {std::to_string(current), std::to_string(levelsWon), std::to_string(levelsLost),
          Scientific(o.money), Scientific(o.damagePerTick * MegaInt(10)), Scientific(o.citizens),
          Scientific(o.citizensAwait),
          Scientific(level ? level->MaxHealth() : ReactorUpgradeMan::GetTotalHealth(0)),
          Scientific(shot), std::to_string(reactor[0]), std::to_string(reactor[1]),
          std::to_string(reactor[2]), std::to_string(structures)})
        row += "," + field;
    return row + "\n";
}

void BalanceReport::Start() {
    contents_ = Header();
    nextRow_ = engine::Time::time;
}

void BalanceReport::Update() {
    if (failed_ || engine::Time::time < nextRow_) return;
    // Counted from the time the row was due, not from now, so late frames do not add up: a start
    // at 5 makes rows due at 5, 65 and 125.
    nextRow_ += kRowInterval;
    AddRow();
}

void BalanceReport::AddRow() {
    const LevelTally* tally = gameObject().GetComponent<LevelTally>();
    contents_ +=
        Row(engine::Time::time, tally ? tally->levelsWon : 0, tally ? tally->levelsLost : 0);
    // The error code is not looked at here; whether the write below succeeds decides.
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto written =
        engine::files::WriteAtomic(folder / kFileName, contents_, engine::files::KeepBackup::No);
    if (written.ok) return;
    // A report asked for and not written is a failed run, not a quiet one.
    failed_ = true;
    engine::Log::Error("the balance report could not be written to ", (folder / kFileName).string(),
                       ": ", written.error);
    if (engine::App* app = engine::App::Current()) app->ReportFailure();
}

}  // namespace game
