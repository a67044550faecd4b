/*
 * Checks which refit the autoplay picks from a list of offers, given the money, a reserve and the
 * damage per price that structures give. A table of named states goes through Choose one at a
 * time, and the index of the returned offer is compared with the expected one. No scene or saved
 * game is needed, because the state holds everything the choice reads.
 */
#include "game/shops/former_policy.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace game {
namespace {

using former_policy::Choose;
using former_policy::Offer;
using former_policy::State;

struct ChoiceCase {
    std::string name;
    State state;
    std::optional<int> index;  // none: nothing is bought
};

TEST(FormerPolicy, TakesSmallChangeFirstThenARefitThatPaysAsWellAsTheStructures) {
    // Damage per unit of price: a 0.01, b 0.001, c 0.0001.
    const Offer a{0, MegaInt(1000), MegaInt(10)};
    const Offer b{1, MegaInt(500), MegaInt(0.5f)};
    const Offer c{2, MegaInt(10), MegaInt(0.001f)};
    // Each state lists money, reserve, the structures' damage per price, then the offers. A
    // fiftieth of 499 is 9.98, just under c's price of 10, so c is not small change there. With
    // 1000 and a reserve of 1, only 999 may be spent and a is out of reach.
    const std::vector<ChoiceCase> cases = {
        {"nothing on offer", {MegaInt(1e6f), MegaInt(0), MegaInt(0), {}}, std::nullopt},
        {"the cheapest small change, whatever it adds",
         {MegaInt(1e6f), MegaInt(0), MegaInt(1), {a, b, c}},
         2},
        {"small change is at most a fiftieth of the money",
         {MegaInt(499), MegaInt(0), MegaInt(1), {c}},
         std::nullopt},
        {"the best damage for the price when it beats the structures",
         {MegaInt(1100), MegaInt(0), MegaInt(0.005f), {a, b}},
         0},
        {"none when the structures pay better",
         {MegaInt(1100), MegaInt(0), MegaInt(0.02f), {a, b}},
         std::nullopt},
        {"money equal to the price is enough",
         {MegaInt(1000), MegaInt(0), MegaInt(0.005f), {a}},
         0},
        {"the reserve is kept", {MegaInt(1000), MegaInt(1), MegaInt(0), {a}}, std::nullopt},
        {"what the money cannot reach is skipped",
         {MegaInt(900), MegaInt(0), MegaInt(0), {a, b}},
         1},
        {"a refit that adds nothing waits for small change",
         {MegaInt(1000), MegaInt(0), MegaInt(0), {{3, MegaInt(600), MegaInt(0)}}},
         std::nullopt},
    };
    for (const ChoiceCase& k : cases) {
        SCOPED_TRACE(k.name);
        const auto pick = Choose(k.state);
        // Stops at a mismatch, so both optionals are known to be filled when they are read below.
        ASSERT_EQ(pick.has_value(), k.index.has_value());
        if (!pick) continue;
        EXPECT_EQ(pick->index, *k.index);
    }
}

}  // namespace
}  // namespace game
