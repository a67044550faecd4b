#pragma once
// The balance report of a game playing itself (--autoplay --report DIR): once a game minute
// a row of where the economy stands goes to DIR/balance.csv, the first at the start. The
// whole file is rewritten atomically each time, so a run cut short leaves a whole report.
// Amounts are written in plain scientific form ("1.2345e15") whatever their size, so a
// plotting script can read them; scripts/plot-balance draws DIR/balance.png from it.
#include <filesystem>
#include <string>

#include "engine/scene/component.hpp"
#include "game/core/mega_int.hpp"

namespace game {

class BalanceReport : public engine::Component {
public:
    static constexpr float kRowInterval = 60.0f;  // game seconds
    static constexpr const char* kFileName = "balance.csv";
    static const char* Header();

    std::filesystem::path folder;

    // 1.2345e15; 0 for zero. Mantissas keep five significant digits.
    static std::string Scientific(MegaInt v);
    // The row for this moment of the game.
    static std::string Row(double gameSeconds, int levelsWon, int levelsLost);

    void Start() override;
    void Update() override;

private:
    void AddRow();

    std::string contents_;
    double nextRow_ = 0.0;
    bool failed_ = false;
};

}  // namespace game
