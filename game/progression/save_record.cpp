/*
 * Builds a fresh record, writes a record out as JSON and reads JSON back into one. SaveFromJson
 * first refuses text that is no usable save, giving a reason; past those checks a bad field costs
 * only its own value. It starts from a copy of the fresh record, lets FieldReader fill in the
 * fields, then has HoldToRanges correct the numbers, and both add to one list of problems. The
 * keys used for writing and for reading must match, since an absent key takes the fresh value
 * without a word.
 */
#include "game/progression/save_record.hpp"

#include <cmath>
#include <ctime>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/core/json_limits.hpp"
#include "engine/core/log.hpp"
#include "game/progression/save_ranges.hpp"

namespace game {

using Json = nlohmann::ordered_json;

// The record made here is also the yardstick for loading. Its list lengths decide whether
// structureLevels and trackStates from a file are accepted, its qualityLevel is the highest one
// allowed, and its lastPlayed serves as the present time. Changing how these are set therefore
// changes how existing saves are read.
SaveData FreshSaveData(const FreshGameSettings& s, OtherData::TimePoint now) {
    SaveData d;
    OtherData& o = d.otherData;
    // Five entries, because ReadOther accepts soundVolumes only with a length of 5; a sixth needs
    // that number changed too.
    o.soundVolumes = {1.0f, 0.5f, 0.5f, 0.65f, 0.15f};
    o.tipsActive = true;
    o.postActive = true;
    o.controlScheme = s.touchScreen ? ControlSchemes::Pads : ControlSchemes::Keyboard;
    d.planetData.planetLevel = 0;
    d.planetData.structureLevels.assign(static_cast<std::size_t>(std::max(0, s.structureKinds)), 0);
    o.citizens = MegaInt();
    d.camShakeAcive = true;
    o.currentPlayState = PlayState::playing;
    // What a new planet's set-up writes into the record.
    o.currentLevel = 0;
    o.lastPlayed = now;
    o.money = MegaInt();
    o.damagePerTick = MegaInt();
    o.citizensAwait = MegaInt();
    // The length 4 here and the 3 of reactorLevels below are repeated in ReadOther, which replaces
    // a list of another length by the fresh one.
    o.shipUpgradeLevels.assign(4, 0);
    o.fleetUpgrades = 0;
    o.repairUpgrades = 0;
    o.reactorLevels.assign(3, 0);
    o.lastHealth = MegaInt(10000000000.0f);
    o.precentDamMult = 1.35f;
    o.readSpeechNames.clear();
    o.lastStoryPlayed = false;
    d.antiAliasActive = true;
    // Levels count from 0, so six of them give 5; with none the result is held at 0 instead of -1.
    d.qualityLevel = std::max(0, s.qualityLevels - 1);
    d.screenLevel = 3;
    d.resLevel = 1;
    d.enableShipMarker = s.shipMarker;
    d.fpsActive = s.fpsCounter;
    d.trackStates.assign(static_cast<std::size_t>(std::max(0, s.musicTracks)), true);
    d.HoldNextLevel = true;
    d.AutoFire = false;
    return d;
}

// Writes whole seconds. The fraction is lost, so a time that goes through the file comes back up
// to a second off.
std::string FormatUtc(OtherData::TimePoint t) {
    const std::time_t secs = std::chrono::system_clock::to_time_t(t);
    std::tm utc{};
    gmtime_r(&secs, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return buffer;
}

std::optional<OtherData::TimePoint> ParseUtc(const std::string& text) {
    std::tm utc{};
    std::istringstream in(text);
    in >> std::get_time(&utc, "%Y-%m-%dT%H:%M:%SZ");
    // The text must end right after the Z: in "2025-01-01T00:00:00Zx" the x is left for peek to
    // find, and the time is refused.
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
    // The clock counts nanoseconds in 64 bits, about 292 years either side of 1970: a year
    // outside 1970-2200 cannot be a time this game wrote and would overflow it.
    if (utc.tm_year < 70 || utc.tm_year > 300) return std::nullopt;
    // timegm takes the fields as UTC, where mktime would apply the local time zone and shift the
    // time by its offset.
    const std::time_t secs = timegm(&utc);
    // -1 would also stand for the last second before 1970, but the year test has already excluded
    // that, so here it can only mean failure.
    if (secs == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(secs);
}

namespace {

Json MegaJson(MegaInt m) {
    return Json{{"power", m.power}, {"val", m.val}};
}

template <typename T>
Json Array(const std::vector<T>& v) {
    Json a = Json::array();
    // A vector<bool> may hand out a proxy object in place of a bool. The cast yields a plain T,
    // which the JSON library stores as true or false.
    for (const auto& e : v) a.push_back(static_cast<T>(e));
    return a;
}

Json StatisticsToJson(const PlayStatistics& s) {
    Json samples = Json::array();
    for (const MegaInt m : s.incomeSamples) samples.push_back(MegaJson(m));
    Json j;
    j["secondsPlayed"] = s.secondsPlayed;
    j["levelsWon"] = s.levelsWon;
    j["levelsLost"] = s.levelsLost;
    j["enemiesDestroyed"] = s.enemiesDestroyed;
    j["bossesBeaten"] = s.bossesBeaten;
    j["planetsReached"] = s.planetsReached;
    j["bestIncomePerSecond"] = MegaJson(s.bestIncomePerSecond);
    j["moneyEarned"] = MegaJson(s.moneyEarned);
    j["incomeSamples"] = std::move(samples);
    j["sinceSample"] = s.sinceSample;
    return j;
}

Json OtherToJson(const OtherData& o) {
    Json j;
    j["currentLevel"] = o.currentLevel;
    j["money"] = MegaJson(o.money);
    j["citizens"] = MegaJson(o.citizens);
    j["citizensAwait"] = MegaJson(o.citizensAwait);
    j["damagePerTick"] = MegaJson(o.damagePerTick);
    j["lastPlayed"] = FormatUtc(o.lastPlayed);
    j["formerUpgradeStatuses"] = Array(o.formerUpgradeStatuses);
    j["arkUpgradeStatuses"] = Array(o.arkUpgradeStatuses);
    j["fleetUpgrades"] = o.fleetUpgrades;
    j["repairUpgrades"] = o.repairUpgrades;
    j["shipUpgradeLevels"] = Array(o.shipUpgradeLevels);
    j["soundVolumes"] = Array(o.soundVolumes);
    j["reactorLevels"] = Array(o.reactorLevels);
    j["reactorSlider"] = o.reactorSlider;
    j["powerupQuants"] = Array(o.powerupQuants);
    j["lastHealth"] = MegaJson(o.lastHealth);
    j["readSpeechNames"] = Array(o.readSpeechNames);
    j["progressInts"] = Array(o.progressInts);
    j["tipsActive"] = o.tipsActive;
    j["postActive"] = o.postActive;
    j["lastStoryPlayed"] = o.lastStoryPlayed;
    j["qualityIndex"] = o.qualityIndex;
    j["currentBossLevel"] = o.currentBossLevel;
    // Enums go out as their numbers, so reordering their values would change what existing saves
    // mean.
    j["currentPlayState"] = static_cast<int>(o.currentPlayState);
    j["controlScheme"] = static_cast<int>(o.controlScheme);
    j["version"] = o.version;
    j["lastStoryIndex"] = o.lastStoryIndex;
    j["precentDamMult"] = o.precentDamMult;
    j["glowsShown"] = Array(o.glowsShown);
    j["statistics"] = StatisticsToJson(o.statistics);
    return j;
}

// A whole number that fits the record's 32 bits.
std::optional<int> Int32Entry(const Json& e) {
    if (!e.is_number_integer()) return std::nullopt;
    // The parser stores non-negative integers as unsigned, and one beyond the signed 64-bit range
    // would wrap if fetched as int64: 18446744073709551615 would become -1 and pass. Compared as
    // unsigned it is refused, and so is 3000000000, which is above the largest int, 2147483647.
    if (e.is_number_unsigned()) {
        const auto n = e.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(INT32_MAX)) return std::nullopt;
        return static_cast<int>(n);
    }
    const auto n = e.get<std::int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return std::nullopt;
    return static_cast<int>(n);
}

// A number a float can hold (a wider one would not convert to a float at all).
std::optional<float> FloatEntry(const Json& e) {
    if (!e.is_number()) return std::nullopt;
    const double d = e.get<double>();
    // Tested as a double before narrowing, because converting a value beyond float's range is
    // undefined behaviour. 1e38 passes and 1e39 is refused, the largest float being about 3.4e38.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(d);
}

// A big number {power, val} whose parts fit an int and a float.
std::optional<MegaInt> MegaEntry(const Json& e) {
    // Both keys are looked for first, since operator[] on a const JSON object must not be given an
    // absent key.
    if (!e.is_object() || !e.contains("power") || !e.contains("val")) return std::nullopt;
    const std::optional<int> power = Int32Entry(e["power"]);
    const std::optional<float> val = FloatEntry(e["val"]);
    if (!power || !val) return std::nullopt;
    return MegaInt(*val, *power);
}

// Reads the fields of one JSON object, replacing what it cannot use by the fresh value.
class FieldReader {
public:
    // Keeps references to the object and to the problem list, so both must outlive the reader. The
    // pointers from Get and Object point into that same object.
    FieldReader(const Json& object, std::string where, std::vector<std::string>& problems)
        : object_(object), where_(std::move(where)), problems_(problems) {}

    // Ranges are not checked here: the whole record is held to them once it is read.
    void Int(const char* key, int& out, int fresh) {
        // The other readers follow the same pattern: an absent key takes the fresh value in
        // silence, an unusable value takes it too but adds a problem, and neither stops the load.
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        const std::optional<int> n = Int32Entry(*v);
        if (!n) return Bad(key, "is not a whole number of 32 bits", out, fresh);
        out = *n;
    }

    void Float(const char* key, float& out, float fresh) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        const std::optional<float> f = FloatEntry(*v);
        if (!f) return Bad(key, "is not a single-precision number", out, fresh);
        out = *f;
    }

    void Double(const char* key, double& out, double fresh) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        // The kind is tested first, as get<double> throws on a text or a list.
        if (!v->is_number() || !std::isfinite(v->get<double>()))
            return Bad(key, "is not a finite number", out, fresh);
        out = v->get<double>();
    }

    void Bool(const char* key, bool& out, bool fresh) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        if (!v->is_boolean()) return Bad(key, "is not true or false", out, fresh);
        out = v->get<bool>();
    }

    void Text(const char* key, std::string& out, const std::string& fresh) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        if (!v->is_string()) return Bad(key, "is not a text", out, fresh);
        out = v->get<std::string>();
    }

    void Mega(const char* key, MegaInt& out, MegaInt fresh) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        const Json* p = v->is_object() && v->contains("power") ? &(*v)["power"] : nullptr;
        const Json* m = v->is_object() && v->contains("val") ? &(*v)["val"] : nullptr;
        // Two tests give two messages. A text as power fails here, while a power of 5000000000 or
        // a val of 1e39 is of the right kind and is refused only by MegaEntry below.
        if (!p || !m || !p->is_number_integer() || !m->is_number())
            return Bad(key, "is not a big number {power, val}", out, fresh);
        const std::optional<MegaInt> read = MegaEntry(*v);
        if (!read) return Bad(key, "is not a big number in single precision", out, fresh);
        out = *read;
    }

    template <typename T, typename Check>
    void List(const char* key, std::vector<T>& out, const std::vector<T>& fresh,
              std::optional<std::size_t> length, Check valid) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        if (!v->is_array()) return Bad(key, "is not a list", out, fresh);
        if (length && v->size() != *length) return Bad(key, "has the wrong length", out, fresh);
        // Collected apart, so the field changes only once the last entry has passed. One bad entry
        // refuses the whole list, because merely skipping it would move the later entries forward:
        // [2, "x", 5] would read as [2, 5], with 5 in the second place.
        std::vector<T> items;
        for (const Json& e : *v) {
            std::optional<T> item = valid(e);
            // Asks whether there is a value, not what it is: an optional<bool> that holds false
            // passes.
            if (!item)
                return Bad(key, "holds an entry of the wrong kind or out of range", out, fresh);
            items.push_back(*item);
        }
        out = std::move(items);
    }

    void Time(const char* key, OtherData::TimePoint& out, OtherData::TimePoint fresh) {
        const Json* v = Get(key);
        if (!v) return Replace(out, fresh);
        const auto t = v->is_string() ? ParseUtc(v->get<std::string>()) : std::nullopt;
        if (!t) return Bad(key, "is not a UTC time", out, fresh);
        out = *t;
    }

    template <typename E>
    void Enum(const char* key, E& out, E fresh) {
        // This is only a start value, which Int overwrites on every path. The number is not
        // checked against the enum here, so the field may hold a value without a name until
        // RangeKeeper::Choice has judged it.
        int n = static_cast<int>(out);
        Int(key, n, static_cast<int>(fresh));
        out = static_cast<E>(n);
    }

    // nullptr covers both an absent record and one of the wrong kind, with a problem line only for
    // the latter. The caller then skips the record, whose fields already hold fresh values from
    // the copy made in SaveFromJson.
    const Json* Object(const char* key) {
        const Json* v = Get(key);
        if (v && !v->is_object()) {
            problems_.push_back(where_ + key + " is not a record; using fresh-game values");
            return nullptr;
        }
        return v;
    }

private:
    const Json* Get(const char* key) {
        const auto it = object_.find(key);
        return it == object_.end() ? nullptr : &*it;
    }
    template <typename T>
    void Replace(T& out, const T& fresh) {
        out = fresh;  // missing: a field added after this file was written
    }
    template <typename T>
    void Bad(const char* key, const char* what, T& out, const T& fresh) {
        problems_.push_back(where_ + key + " " + what + "; using its fresh-game value");
        out = fresh;
    }

    const Json& object_;
    std::string where_;
    std::vector<std::string>& problems_;
};

std::optional<bool> BoolEntry(const Json& e) {
    return e.is_boolean() ? std::optional<bool>(e.get<bool>()) : std::nullopt;
}

void ReadStatistics(const Json& j, PlayStatistics& s, const PlayStatistics& f,
                    std::vector<std::string>& problems) {
    FieldReader r(j, "otherData.statistics.", problems);
    r.Double("secondsPlayed", s.secondsPlayed, f.secondsPlayed);
    r.Int("levelsWon", s.levelsWon, f.levelsWon);
    r.Int("levelsLost", s.levelsLost, f.levelsLost);
    r.Int("enemiesDestroyed", s.enemiesDestroyed, f.enemiesDestroyed);
    r.Int("bossesBeaten", s.bossesBeaten, f.bossesBeaten);
    r.Int("planetsReached", s.planetsReached, f.planetsReached);
    r.Mega("bestIncomePerSecond", s.bestIncomePerSecond, f.bestIncomePerSecond);
    r.Mega("moneyEarned", s.moneyEarned, f.moneyEarned);
    r.List("incomeSamples", s.incomeSamples, f.incomeSamples, std::nullopt, MegaEntry);
    r.Double("sinceSample", s.sinceSample, f.sinceSample);
}

void ReadOther(const Json& j, OtherData& o, const OtherData& f,
               std::vector<std::string>& problems) {
    FieldReader r(j, "otherData.", problems);
    r.Int("currentLevel", o.currentLevel, f.currentLevel);
    r.Mega("money", o.money, f.money);
    r.Mega("citizens", o.citizens, f.citizens);
    r.Mega("citizensAwait", o.citizensAwait, f.citizensAwait);
    r.Mega("damagePerTick", o.damagePerTick, f.damagePerTick);
    r.Time("lastPlayed", o.lastPlayed, f.lastPlayed);
    r.List("formerUpgradeStatuses", o.formerUpgradeStatuses, f.formerUpgradeStatuses, std::nullopt,
           BoolEntry);
    r.List("arkUpgradeStatuses", o.arkUpgradeStatuses, f.arkUpgradeStatuses, std::nullopt,
           BoolEntry);
    r.Int("fleetUpgrades", o.fleetUpgrades, f.fleetUpgrades);
    r.Int("repairUpgrades", o.repairUpgrades, f.repairUpgrades);
    r.List("shipUpgradeLevels", o.shipUpgradeLevels, f.shipUpgradeLevels, 4, Int32Entry);
    r.List("soundVolumes", o.soundVolumes, f.soundVolumes, 5, FloatEntry);
    r.List("reactorLevels", o.reactorLevels, f.reactorLevels, 3, Int32Entry);
    r.Int("reactorSlider", o.reactorSlider, f.reactorSlider);
    r.List("powerupQuants", o.powerupQuants, f.powerupQuants, std::nullopt, Int32Entry);
    r.Mega("lastHealth", o.lastHealth, f.lastHealth);
    r.List("readSpeechNames", o.readSpeechNames, f.readSpeechNames, std::nullopt,
           [](const Json& e) -> std::optional<std::string> {
               if (!e.is_string()) return std::nullopt;
               return e.get<std::string>();
           });
    r.List("progressInts", o.progressInts, f.progressInts, std::nullopt, Int32Entry);
    r.Bool("tipsActive", o.tipsActive, f.tipsActive);
    r.Bool("postActive", o.postActive, f.postActive);
    r.Bool("lastStoryPlayed", o.lastStoryPlayed, f.lastStoryPlayed);
    r.Int("qualityIndex", o.qualityIndex, f.qualityIndex);
    r.Int("currentBossLevel", o.currentBossLevel, f.currentBossLevel);
    r.Enum("currentPlayState", o.currentPlayState, f.currentPlayState);
    r.Enum("controlScheme", o.controlScheme, f.controlScheme);
    r.Text("version", o.version, f.version);
    r.Int("lastStoryIndex", o.lastStoryIndex, f.lastStoryIndex);
    r.Float("precentDamMult", o.precentDamMult, f.precentDamMult);
    r.List("glowsShown", o.glowsShown, f.glowsShown, std::nullopt, Int32Entry);
    if (const Json* stats = r.Object("statistics"))
        ReadStatistics(*stats, o.statistics, f.statistics, problems);
}

}  // namespace

nlohmann::ordered_json SaveToJson(const SaveData& d) {
    Json j;
    // SaveFromJson refuses a file without these two entries. An ordered_json keeps the order of
    // insertion, so they stand at the top of the written file.
    j["format"] = kSaveFormat;
    j["version"] = kSaveVersion;
    j["planetData"] = Json{{"structureLevels", Array(d.planetData.structureLevels)},
                           {"planetLevel", d.planetData.planetLevel}};
    j["otherData"] = OtherToJson(d.otherData);
    j["camShakeAcive"] = d.camShakeAcive;
    j["antiAliasActive"] = d.antiAliasActive;
    j["fpsActive"] = d.fpsActive;
    j["qualityLevel"] = d.qualityLevel;
    j["screenLevel"] = d.screenLevel;
    j["resLevel"] = d.resLevel;
    j["enableShipMarker"] = d.enableShipMarker;
    j["trackStates"] = Array(d.trackStates);
    j["AutoFire"] = d.AutoFire;
    j["HoldNextLevel"] = d.HoldNextLevel;
    j["highscore"] = d.highscore;
    j["numberNotation"] = d.numberNotation;
    j["frameCap"] = d.frameCap;
    j["interfaceScale"] = d.interfaceScale;
    j["reducedFlashing"] = d.reducedFlashing;
    j["reducedShake"] = d.reducedShake;
    return j;
}

std::optional<ParsedSave> SaveFromJson(const std::string& text, const SaveData& fresh,
                                       std::string& error) {
    return SaveFromJson(text, fresh, SaveLimits{}, error);
}

std::optional<ParsedSave> SaveFromJson(const std::string& text, const SaveData& fresh,
                                       const SaveLimits& limits, std::string& error) {
    if (!engine::json_limits::NestingWithin(text)) {
        error = "nested deeper than any saved game";
        return std::nullopt;
    }
    // The false turns exceptions off, so broken text comes back as a discarded value instead of a
    // throw; the nullptr means no parser callback.
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    if (!j.is_object()) {
        error = "not a saved game record";
        return std::nullopt;
    }
    if (!j.contains("format") || j["format"] != kSaveFormat) {
        error = "not a Halcyra saved game";
        return std::nullopt;
    }
    if (!j.contains("version") || !j["version"].is_number_integer()) {
        error = "the saved game has no version";
        return std::nullopt;
    }
    // A lower version passes, and the fields such a file lacks take their fresh values through
    // Replace. A higher one fails the load, and as a reason is given, TryRead then sets the file
    // aside.
    if (j["version"].get<std::int64_t>() > kSaveVersion) {
        error = "the saved game comes from a newer version of the game (version " +
                std::to_string(j["version"].get<std::int64_t>()) + ")";
        return std::nullopt;
    }

    // Every save the game writes holds both records with the progress in them; a file
    // without them (a header only, an emptied or misspelt record) is no save, and loading it
    // as a fresh game would let it replace the player's backups.
    for (const char* record : {"otherData", "planetData"}) {
        const auto it = j.find(record);
        if (it == j.end() || !it->is_object() || it->empty()) {
            error = std::string("the saved game has no ") + record + " record";
            return std::nullopt;
        }
    }
    // Only presence is asked for. A money entry of the wrong kind gets past this and takes its
    // fresh value in ReadOther.
    for (const char* field : {"currentLevel", "money"}) {
        if (!j["otherData"].contains(field)) {
            error = std::string("the saved game's progress has no ") + field;
            return std::nullopt;
        }
    }

    ParsedSave parsed;
    // With all fields fresh from the start, a record that Object turns down needs no further
    // handling.
    parsed.data = fresh;
    SaveData& d = parsed.data;
    auto& problems = parsed.problems;
    FieldReader top(j, "", problems);
    if (const Json* planet = top.Object("planetData")) {
        FieldReader r(*planet, "planetData.", problems);
        r.List("structureLevels", d.planetData.structureLevels, fresh.planetData.structureLevels,
               fresh.planetData.structureLevels.size(), Int32Entry);
        r.Int("planetLevel", d.planetData.planetLevel, fresh.planetData.planetLevel);
    }
    if (const Json* other = top.Object("otherData"))
        ReadOther(*other, d.otherData, fresh.otherData, problems);
    top.Bool("camShakeAcive", d.camShakeAcive, fresh.camShakeAcive);
    top.Bool("antiAliasActive", d.antiAliasActive, fresh.antiAliasActive);
    top.Bool("fpsActive", d.fpsActive, fresh.fpsActive);
    top.Int("qualityLevel", d.qualityLevel, fresh.qualityLevel);
    top.Int("screenLevel", d.screenLevel, fresh.screenLevel);
    top.Int("resLevel", d.resLevel, fresh.resLevel);
    top.Bool("enableShipMarker", d.enableShipMarker, fresh.enableShipMarker);
    top.List("trackStates", d.trackStates, fresh.trackStates, fresh.trackStates.size(), BoolEntry);
    top.Bool("AutoFire", d.AutoFire, fresh.AutoFire);
    top.Bool("HoldNextLevel", d.HoldNextLevel, fresh.HoldNextLevel);
    top.Int("highscore", d.highscore, fresh.highscore);
    top.Int("numberNotation", d.numberNotation, fresh.numberNotation);
    top.Int("frameCap", d.frameCap, fresh.frameCap);
    top.Int("interfaceScale", d.interfaceScale, fresh.interfaceScale);
    top.Bool("reducedFlashing", d.reducedFlashing, fresh.reducedFlashing);
    top.Bool("reducedShake", d.reducedShake, fresh.reducedShake);
    // Must come after the last read, as it corrects what the readers stored without a range check.
    // A fleetUpgrades of 100000 is a valid int and passes Int; here it is brought down to
    // limits.fleetCountSteps if that is lower.
    for (std::string& line : HoldToRanges(d, fresh, limits)) problems.push_back(std::move(line));
    // These are warnings only: each problem already has its replacement value in the record, which
    // is returned along with the list.
    for (const auto& p : problems) engine::Log::Warning("saved game: ", p);
    return parsed;
}

}  // namespace game
