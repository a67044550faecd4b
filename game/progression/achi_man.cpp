#include "game/progression/achi_man.hpp"

#include <string>

#include "game/core/mega_int.hpp"
#include "game/progression/level_man.hpp"

namespace game {

void AchiMan::CheckAchis() {
    if (!LevelMan::instance) return;
    const MegaInt money = LevelMan::instance->Money();
    constexpr int kFirst = 16, kLast = 24;
    for (int a = kFirst; a <= kLast; ++a) {
        const MegaInt threshold(std::string("1") +
                                std::string(static_cast<std::size_t>(6 * (a - kFirst + 1)), '0'));
        if (!(money > threshold)) return;
        UnlockAchi(a);
    }
}

}  // namespace game
