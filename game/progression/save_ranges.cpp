/*
 * Checks a loaded record field by field against fixed bounds, the content's limits and a fresh
 * game, and corrects in place what falls outside. HoldToRanges makes one RangeKeeper over a list
 * of lines and passes it to HoldOther, which hands it on to HoldStatistics; the lines come out in
 * the order of the checks. SaveFromJson calls this once the fields are read, and logs the lines.
 * The fresh record must belong to the same content and platform, since it supplies replacement
 * values, the last quality level and the time that counts as now.
 */
#include "game/progression/save_ranges.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>

#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/shell/frame_caps.hpp"
#include "game/shell/interface_scale.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game {

namespace {

// A stream writes six significant digits and turns to an exponent when needed: 0.0000001 prints as
// 1e-07, where std::to_string would show 0.000000.
std::string Text(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string Text(double v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
std::string Text(int v) {
    return std::to_string(v);
}
// A big number as stored: its mantissa and power (its display text hides a negative sign).
std::string Text(MegaInt m) {
    return "(val " + Text(m.val) + ", power " + Text(m.power) + ")";
}

std::string Entry(const std::string& name, std::size_t i) {
    return name + "[" + std::to_string(i) + "]";
}

// Brings values into their ranges, writing a line for each one it changes.
class RangeKeeper {
public:
    explicit RangeKeeper(std::vector<std::string>& lines) : lines_(lines) {}

    void Clamp(const std::string& name, int& v, int lo, int hi) {
        // std::clamp requires lo <= hi, but hi can fall below lo when it comes from a count: a
        // planet count of 0 would give planetLevel the range 0 to -1. Raising hi to lo makes that
        // 0 to 0, so the value becomes 0.
        const int used = std::clamp(v, lo, std::max(lo, hi));
        if (used != v) Changed(name, "[" + Text(lo) + ", " + Text(hi) + "]", Text(v), Text(used));
        v = used;
    }

    // NaN has no nearest end: it takes the fresh value.
    void Clamp(const std::string& name, float& v, float lo, float hi, float fresh) {
        // On a range of 0 to 1, both 1.7 and infinity become 1. NaN equals nothing, so the
        // comparison below reports its replacement as well.
        const float used = std::isnan(v) ? fresh : std::clamp(v, lo, hi);
        if (!(used == v))
            Changed(name, "[" + Text(lo) + ", " + Text(hi) + "]", Text(v), Text(used));
        v = used;
    }

    void Clamp(const std::string& name, double& v, double lo, double hi) {
        // Expects a value that is not NaN, which std::clamp would hand back unchanged;
        // FieldReader::Double takes only finite numbers from a file.
        const double used = std::clamp(v, lo, hi);
        if (used != v) Changed(name, "[" + Text(lo) + ", " + Text(hi) + "]", Text(v), Text(used));
        v = used;
    }

    template <typename E>
    void Choice(const std::string& name, E& v, int count, E fresh) {
        // FieldReader::Enum stores whatever integer the file held, so the number is taken back out
        // and judged here. With five choices 4 stays, while 5 or -1 takes the fresh one.
        const int n = static_cast<int>(v);
        if (n >= 0 && n < count) return;
        Changed(name, "[0, " + Text(count - 1) + "]", Text(n), Text(static_cast<int>(fresh)));
        v = fresh;
    }

    // A number that must be one of a few (no nearest end): anything else takes the fresh one.
    template <std::size_t N>
    void OneOf(const std::string& name, int& v, const std::array<int, N>& allowed, int fresh) {
        if (std::find(allowed.begin(), allowed.end(), v) != allowed.end()) return;
        std::string range = "one of";
        for (const int a : allowed) range += " " + Text(a);
        Changed(name, "(" + range + ")", Text(v), Text(fresh));
        v = fresh;
    }

    // An amount of money, settlers, damage or health.
    void Amount(const std::string& name, MegaInt& v, MegaInt fresh) {
        // Only the mantissa is judged: isfinite refuses NaN and both infinities, the comparison
        // refuses negatives. Mantissa and power are then replaced together, so a fresh mantissa is
        // not paired with the file's power.
        if (std::isfinite(v.val) && v.val >= 0.0f) return;
        Changed(name, "(finite, not negative)", Text(v), Text(fresh));
        v = fresh;
    }

    // A clock time before the game existed or more than a day ahead of now (a clock set
    // wildly wrong, or an edited file) would pay years of offline income or none: it counts
    // as now.
    void Time(const std::string& name, OtherData::TimePoint& t, OtherData::TimePoint now) {
        if (t >= kEarliestSave && t <= now + std::chrono::hours(24)) return;
        Changed(name, "(" + FormatUtc(kEarliestSave) + " to a day from now)", FormatUtc(t),
                FormatUtc(now));
        t = now;
    }

    void ClampEach(const std::string& name, std::vector<int>& list, int lo, int hi) {
        for (std::size_t i = 0; i < list.size(); ++i) Clamp(Entry(name, i), list[i], lo, hi);
    }

    // Entries that name something past the end of its table are dropped.
    void KeepIndices(const std::string& name, std::vector<int>& list, int count) {
        // The kept entries stay in their old order, and a line names the index before any were
        // dropped: with a count of 3, [0, 5, 2] becomes [0, 2] and the line speaks of entry 1.
        std::vector<int> kept;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i] >= 0 && list[i] < count)
                kept.push_back(list[i]);
            else
                Changed(Entry(name, i), "[0, " + Text(count - 1) + "]", Text(list[i]),
                        "none (dropped)");
        }
        list = std::move(kept);
    }

    // A list with one entry per item of a table of `count`: the entries past it are dropped.
    void KeepLength(const std::string& name, std::vector<int>& list, int count) {
        // A negative count is raised to 0 before the cast, which would otherwise make a huge
        // length of it. Shorter lists are left as they are, not padded.
        const auto n = static_cast<std::size_t>(std::max(0, count));
        if (list.size() <= n) return;
        Changed(name + " length", "[0, " + Text(count) + "]", std::to_string(list.size()),
                Text(count));
        list.resize(n);
    }

    void Note(const std::string& name, const std::string& range, const std::string& found,
              const std::string& used) {
        Changed(name, range, found, used);
    }

private:
    // Callers report before they assign, so the found text still shows the value that was loaded.
    void Changed(const std::string& name, const std::string& range, const std::string& found,
                 const std::string& used) {
        lines_.push_back(name + " is out of range " + range + ": found " + found + ", using " +
                         used);
    }

    std::vector<std::string>& lines_;
};

void HoldStatistics(RangeKeeper& r, PlayStatistics& s, const SaveLimits& limits) {
    const std::string at = "otherData.statistics.";
    r.Clamp(at + "secondsPlayed", s.secondsPlayed, 0.0, kMaxSecondsPlayed);
    // The pairs hold pointers, so one loop corrects the four fields in place. The upper end is the
    // largest int, which leaves negative counts as the only ones to change.
    for (auto [name, count] : {std::pair{"levelsWon", &s.levelsWon},
                               {"levelsLost", &s.levelsLost},
                               {"enemiesDestroyed", &s.enemiesDestroyed},
                               {"bossesBeaten", &s.bossesBeaten}})
        r.Clamp(at + name, *count, 0, std::numeric_limits<int>::max());
    r.Clamp(at + "planetsReached", s.planetsReached, 1, limits.planets);
    r.Amount(at + "bestIncomePerSecond", s.bestIncomePerSecond, MegaInt());
    r.Amount(at + "moneyEarned", s.moneyEarned, MegaInt());
    auto& samples = s.incomeSamples;
    if (samples.size() > PlayStatistics::kMaxSamples) {
        // The newest twelve hours are kept.
        r.Note(at + "incomeSamples length",
               "[0, " + Text(static_cast<int>(PlayStatistics::kMaxSamples)) + "]",
               std::to_string(samples.size()),
               "the newest " + std::to_string(PlayStatistics::kMaxSamples));
        // The newest samples stand at the end, so the surplus is cut from the front: five samples
        // too many means the first five go.
        samples.erase(samples.begin(),
                      samples.end() - static_cast<std::ptrdiff_t>(PlayStatistics::kMaxSamples));
    }
    for (std::size_t i = 0; i < samples.size(); ++i)
        r.Amount(Entry(at + "incomeSamples", i), samples[i], MegaInt());
    r.Clamp(at + "sinceSample", s.sinceSample, 0.0, PlayStatistics::kSampleSeconds);
}

void HoldOther(RangeKeeper& r, OtherData& o, const OtherData& f, const SaveLimits& limits,
               int lastQuality) {
    r.Clamp("otherData.currentLevel", o.currentLevel, 0, kMaxLevel);
    // The fresh record's lastPlayed stands for the present moment here; FreshSaveData sets it to
    // the time it is given.
    r.Time("otherData.lastPlayed", o.lastPlayed, f.lastPlayed);
    r.Amount("otherData.money", o.money, f.money);
    r.Amount("otherData.citizens", o.citizens, f.citizens);
    r.Amount("otherData.citizensAwait", o.citizensAwait, f.citizensAwait);
    r.Amount("otherData.damagePerTick", o.damagePerTick, f.damagePerTick);
    r.Clamp("otherData.fleetUpgrades", o.fleetUpgrades, 0, limits.fleetCountSteps);
    r.Clamp("otherData.repairUpgrades", o.repairUpgrades, 0, ShipyardUpgradeMan::kRepairSteps);
    // Bounded by both the list and the table of top levels, so neither is read past its end if
    // their sizes differ.
    for (std::size_t u = 0; u < o.shipUpgradeLevels.size() && u < ShipUpgradeMan::kTopLevels.size();
         ++u)
        r.Clamp(Entry("otherData.shipUpgradeLevels", u), o.shipUpgradeLevels[u], 0,
                ShipUpgradeMan::kTopLevels[u]);
    for (std::size_t i = 0; i < o.soundVolumes.size(); ++i)
        r.Clamp(Entry("otherData.soundVolumes", i), o.soundVolumes[i], 0.0f, 1.0f,
                i < f.soundVolumes.size() ? f.soundVolumes[i] : 1.0f);
    // The total health has no cap of its own; the regeneration upgrades have theirs.
    const int reactorTops[] = {kMaxLevel, BalanceVars::upgradeReactor_maxLevels[1],
                               BalanceVars::upgradeReactor_maxLevels[2]};
    for (std::size_t u = 0; u < o.reactorLevels.size() && u < std::size(reactorTops); ++u)
        r.Clamp(Entry("otherData.reactorLevels", u), o.reactorLevels[u], 0, reactorTops[u]);
    r.Clamp("otherData.reactorSlider", o.reactorSlider, 0, kReactorSliderMax);
    // The list is cut first, so that surplus entries do not each get a line of their own from
    // ClampEach.
    r.KeepLength("otherData.powerupQuants", o.powerupQuants, limits.powerups);
    r.ClampEach("otherData.powerupQuants", o.powerupQuants, 0, limits.powerupCharges);
    r.Amount("otherData.lastHealth", o.lastHealth, f.lastHealth);
    r.KeepIndices("otherData.progressInts", o.progressInts, limits.progressBlocks);
    r.Clamp("otherData.qualityIndex", o.qualityIndex, 0, lastQuality);
    r.Clamp("otherData.currentBossLevel", o.currentBossLevel, 0, limits.storyBosses);
    // The counts 5 and 4 are the sizes of the two enums. A value added to either needs its count
    // raised here, or saves that use it fall back to the fresh choice.
    r.Choice("otherData.currentPlayState", o.currentPlayState, 5, f.currentPlayState);
    r.Choice("otherData.controlScheme", o.controlScheme, 4, f.controlScheme);
    r.Clamp("otherData.lastStoryIndex", o.lastStoryIndex, 0, kLastStories);
    r.KeepIndices("otherData.glowsShown", o.glowsShown, limits.glows);
    r.Clamp("otherData.precentDamMult", o.precentDamMult, BalanceVars::enmBoss_DamMultMin,
            BalanceVars::enmBoss_DamMultMax, f.precentDamMult);
    HoldStatistics(r, o.statistics, limits);
}

}  // namespace

std::vector<std::string> HoldToRanges(SaveData& d, const SaveData& fresh,
                                      const SaveLimits& limits) {
    std::vector<std::string> lines;
    RangeKeeper r(lines);
    r.ClampEach("planetData.structureLevels", d.planetData.structureLevels, 0, kMaxLevel);
    // planetLevel counts from 0 while statistics.planetsReached counts from 1, hence planets - 1
    // here and planets there.
    r.Clamp("planetData.planetLevel", d.planetData.planetLevel, 0, limits.planets - 1);
    // A fresh game plays at the platform's highest quality.
    const int lastQuality = std::max(0, fresh.qualityLevel);
    HoldOther(r, d.otherData, fresh.otherData, limits, lastQuality);
    r.Clamp("qualityLevel", d.qualityLevel, 0, lastQuality);
    r.Clamp("screenLevel", d.screenLevel, 0, kScreenModes - 1);
    r.Clamp("resLevel", d.resLevel, 0, kResolutions - 1);
    r.Clamp("highscore", d.highscore, 0, std::numeric_limits<int>::max());
    // The last index is one less than the number of names, so a notation added to that table
    // widens the range by itself.
    r.Clamp("numberNotation", d.numberNotation, 0,
            static_cast<int>(kNumberNotationNames.size()) - 1);
    r.OneOf("frameCap", d.frameCap, kFrameCaps, fresh.frameCap);
    r.Clamp("interfaceScale", d.interfaceScale, interface_scale::kMinPercent,
            interface_scale::kMaxPercent);
    return lines;
}

}  // namespace game
