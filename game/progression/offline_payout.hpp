#pragma once
// What the planet's automated defences earned while nobody was watching: paid at start-up
// (with a welcome report) and when the game regains the focus.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "game/core/mega_int.hpp"

namespace game {

namespace offline_payout {

// Paid time is capped at four days.
inline constexpr double kMaxSeconds = 345600.0;

inline constexpr std::array<std::string_view, 6> kGreetings{
    "Welcome back, captain",
    "Good to see you, captain",
    "Hello captain",
    "All systems operational.",
    "Captain reassuming command. Welcome",
    "Relinquishing command to operator. Welcome captain"};

// The money earned for `timeAway`, or nothing when there is nothing to pay: no time (or a
// clock set back) or a planet still at level 0. Balanced payouts grow with time^0.8.
std::optional<MegaInt> Amount(std::chrono::duration<double> timeAway, int level,
                              MegaInt damagePerTick, bool balanced);

// The report spoken on return: the greeting, the whole time away (not capped) and the
// amount.
std::string WelcomeText(std::string_view greeting, std::chrono::duration<double> timeAway,
                        MegaInt amount);

// A return after more than a minute away also shows the away panel.
inline constexpr double kReportAfterSeconds = 60.0;

// What a payout brought, as the away panel shows it.
struct AwayReport {
    std::chrono::duration<double> timeAway{};  // the whole time, not capped
    MegaInt money;                             // after the Ark's multipliers
    MegaInt settlers;
};
struct AwayTexts {
    std::string away, money, settlers;
    std::string cap;  // empty unless more time passed than is paid
};
AwayTexts AwayPanelTexts(const AwayReport& report);

}  // namespace offline_payout

}  // namespace game
