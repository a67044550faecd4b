/*
 * Puts a text through the save loader and returns a sentence for each thing wrong with the
 * outcome, so an empty list means the text was handled soundly. A loaded record is checked field
 * by field and then saved and loaded once more; a refused one only needs a reason. The same text
 * is also tried as a UTC time. The checks report into one shared list and do not stop at the first
 * fault.
 */
#include "save_input_check.hpp"

#include <chrono>
#include <cmath>
#include <optional>

#include "game/progression/save_record.hpp"

namespace game::testing {
namespace {

// Whole seconds, so the fresh record's time survives its UTC text.
const OtherData::TimePoint kNow = std::chrono::system_clock::from_time_t(1766437568);

// Holds a reference to the caller's list, which must outlive it.
class Faults {
public:
    explicit Faults(std::vector<std::string>& out) : out_(out) {}
    // The caller builds the message before the check is decided, so its parts must be valid even
    // when nothing is wrong.
    void Expect(bool holds, const std::string& what) {
        if (!holds) out_.push_back(what);
    }

private:
    std::vector<std::string>& out_;
};

// An amount the game can compute with: finite, not negative, and normalised (built again
// from its own pair it stays the same).
void CheckAmount(const std::string& name, MegaInt m, Faults& faults) {
    // A negative amount fails here too, not just NaN and infinity.
    const bool finite = std::isfinite(m.val) && m.val >= 0.0f;
    faults.Expect(finite, name + " is not a finite amount (val " + std::to_string(m.val) + ")");
    // An amount that failed above is not rebuilt, so it is reported once instead of twice.
    if (finite)
        faults.Expect(MegaInt(m.val, m.power) == m, name + " is not normalised (" +
                                                        std::to_string(m.val) + ", " +
                                                        std::to_string(m.power) + ")");
}

template <typename T>
void CheckLength(const std::string& name, const std::vector<T>& list, std::size_t expected,
                 Faults& faults) {
    faults.Expect(list.size() == expected, name + " has " + std::to_string(list.size()) +
                                               " entries instead of " + std::to_string(expected));
}

// A list read from the file cannot hold more entries than the file has bytes.
template <typename T>
void CheckBounded(const std::string& name, const std::vector<T>& list, std::size_t bytes,
                  Faults& faults) {
    faults.Expect(list.size() <= bytes, name + " has " + std::to_string(list.size()) +
                                            " entries from " + std::to_string(bytes) + " bytes");
}

void CheckRecord(const SaveData& d, const SaveData& fresh, std::size_t bytes, Faults& faults) {
    const OtherData& o = d.otherData;
    CheckAmount("money", o.money, faults);
    CheckAmount("citizens", o.citizens, faults);
    CheckAmount("citizensAwait", o.citizensAwait, faults);
    CheckAmount("damagePerTick", o.damagePerTick, faults);
    CheckAmount("lastHealth", o.lastHealth, faults);

    // These two lengths come from the fresh record, while the three below them are fixed numbers.
    CheckLength("structureLevels", d.planetData.structureLevels,
                fresh.planetData.structureLevels.size(), faults);
    CheckLength("trackStates", d.trackStates, fresh.trackStates.size(), faults);
    CheckLength("shipUpgradeLevels", o.shipUpgradeLevels, 4, faults);
    CheckLength("reactorLevels", o.reactorLevels, 3, faults);
    CheckLength("soundVolumes", o.soundVolumes, 5, faults);
    // These lists have no set length to compare with, so the size of the file is their only limit.
    CheckBounded("formerUpgradeStatuses", o.formerUpgradeStatuses, bytes, faults);
    CheckBounded("arkUpgradeStatuses", o.arkUpgradeStatuses, bytes, faults);
    CheckBounded("powerupQuants", o.powerupQuants, bytes, faults);
    CheckBounded("readSpeechNames", o.readSpeechNames, bytes, faults);
    CheckBounded("progressInts", o.progressInts, bytes, faults);

    for (float v : o.soundVolumes)
        faults.Expect(std::isfinite(v) && v >= 0.0f && v <= 1.0f,
                      "a sound volume is " + std::to_string(v));
    // Only finiteness is asked for: a negative multiplier passes.
    faults.Expect(std::isfinite(o.precentDamMult),
                  "precentDamMult is " + std::to_string(o.precentDamMult));
    // An enum can hold a number that none of its names stands for, so both are checked as plain
    // integers, ends included.
    const int playState = static_cast<int>(o.currentPlayState);
    const int scheme = static_cast<int>(o.controlScheme);
    faults.Expect(playState >= 0 && playState <= 4,
                  "currentPlayState is " + std::to_string(playState));
    faults.Expect(scheme >= 0 && scheme <= 3, "controlScheme is " + std::to_string(scheme));
}

// The game saves what it loaded: that file must load again, untouched, and save as the same
// text.
void CheckSavesAgain(const SaveData& d, const SaveData& fresh, Faults& faults) {
    const std::string saved = SaveToJson(d).dump(2);
    std::string error;
    const auto again = SaveFromJson(saved, fresh, error);
    faults.Expect(again.has_value(),
                  "the loaded record saves as a file the loader refuses (" + error + ")");
    // There is no record to look into after a refusal, and reading an empty optional is undefined.
    if (!again) return;
    // The message is built even when the list is empty, and front() on an empty list is undefined,
    // hence the choice inside it.
    faults.Expect(again->problems.empty(),
                  "the loaded record saves with a field the loader repairs (" +
                      (again->problems.empty() ? std::string() : again->problems.front()) + ")");
    // Comparing the texts covers each field that is written, with no need to compare the records
    // one field at a time.
    faults.Expect(SaveToJson(again->data).dump(2) == saved,
                  "the loaded record changes when saved and loaded again");
}

// A time the loader accepts is one its own UTC text gives back.
void CheckTime(const std::string& text, Faults& faults) {
    const std::optional<OtherData::TimePoint> t = ParseUtc(text);
    // Text that is not a time is no fault here.
    if (!t) return;
    const std::string written = FormatUtc(*t);
    // Both sides are optionals, so a written time that cannot be read at all counts as a
    // difference too.
    faults.Expect(ParseUtc(written) == t,
                  "the UTC time read from the text does not read back from " + written);
}

}  // namespace

std::vector<std::string> CheckSaveText(std::string_view bytes) {
    std::vector<std::string> out;
    Faults faults(out);
    // The copy keeps the full length, zero bytes included.
    const std::string text(bytes);
    // A fixed time keeps the result the same from run to run.
    const SaveData fresh = FreshSaveData({}, kNow);

    std::string error;
    const std::optional<ParsedSave> parsed = SaveFromJson(text, fresh, error);
    if (!parsed) {
        faults.Expect(!error.empty(), "the loader refused the file without saying why");
    } else {
        CheckRecord(parsed->data, fresh, bytes.size(), faults);
        CheckSavesAgain(parsed->data, fresh, faults);
    }
    // Runs for refused files as well, so a file holding nothing but a time still reaches ParseUtc.
    CheckTime(text, faults);
    return out;
}

}  // namespace game::testing
