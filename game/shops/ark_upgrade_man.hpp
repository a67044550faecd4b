#pragma once
// The Ark's ten global multipliers. Each is 1 until its Ark upgrade is bought; the rest of
// the game reads them by slot: 0 fleet bullet damage, 1 structure damage, 2 ship upgrade
// prices, 3 coin value, 4 settlers per income, 6 structure upgrade prices, 7 mineral drop
// count, 8 money per income (5 and 9 are spare).
#include <array>

#include "engine/core/static_reset.hpp"

namespace game {

class ArkUpgradeMan {
public:
    static constexpr std::size_t kSlots = 10;
    static inline std::array<float, kSlots> ArkUpgrades = [] {
        std::array<float, kSlots> a{};
        a.fill(1.0f);
        return a;
    }();

private:
    static inline bool reset_ = engine::StaticReset::Add([] { ArkUpgrades.fill(1.0f); });
};

}  // namespace game
