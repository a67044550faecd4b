/*
 * Works out the income for time spent away and words it for the welcome speech and the away panel.
 * Only Amount caps the time; both texts show the full absence.
 */
#include "game/progression/offline_payout.hpp"

#include <algorithm>
#include <cmath>

#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/core/tovik_library.hpp"

namespace game::offline_payout {

std::optional<MegaInt> Amount(std::chrono::duration<double> timeAway, int level,
                              MegaInt damagePerTick, bool balanced) {
    const double seconds = std::min(timeAway.count(), kMaxSeconds);
    // Written as a negated comparison so that a NaN time is turned away along with zero and
    // negative ones.
    if (!(seconds > 0.0) || level == 0) return std::nullopt;
    // With an exponent of 0.8, 10000 seconds pay about 1585 ticks' worth when balanced, and 10000
    // otherwise.
    const float paidSeconds =
        balanced ? std::pow(static_cast<float>(seconds), BalanceVars::incomeAway_TimePow)
                 : static_cast<float>(seconds);
    return damagePerTick * MegaInt(paidSeconds);
}

std::string WelcomeText(std::string_view greeting, std::chrono::duration<double> timeAway,
                        MegaInt amount) {
    const auto whole = std::chrono::duration_cast<std::chrono::seconds>(timeAway);
    return std::string(greeting) + "\nThe automated defences have been active for:\n" +
           TovikLibrary::TimeToString(whole) + "\nIn that time we have collected $" +
           AmountText(amount);
}

AwayTexts AwayPanelTexts(const AwayReport& r) {
    AwayTexts t;
    t.away = TovikLibrary::ShortTimeText(r.timeAway.count());
    t.money = "$" + AmountText(r.money);
    t.settlers = AmountText(r.settlers);
    // Exactly four days is paid in full and shows no cap notice.
    if (r.timeAway.count() > kMaxSeconds)
        t.cap = "The defences store at most 4 days of income: the cap was reached.";
    return t;
}

}  // namespace game::offline_payout
