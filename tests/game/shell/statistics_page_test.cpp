// The statistics page of the records menu: its figures as the player reads them, and where
// the income graph puts its points.
#include <gtest/gtest.h>

#include "game/core/number_text.hpp"
#include "game/progression/play_statistics.hpp"
#include "game/shell/income_graph.hpp"
#include "game/shell/records_view.hpp"

namespace game {
namespace {

TEST(StatisticsPage, TheFiguresInTheirOrderAndTheirWords) {
    PlayStatistics s;
    s.secondsPlayed = 3.0 * 86400.0 + 4.0 * 3600.0 + 59.0;
    s.levelsWon = 1234;
    s.levelsLost = 5;
    s.enemiesDestroyed = 1234567;
    s.bossesBeaten = 3;
    s.planetsReached = 2;
    s.bestIncomePerSecond = MegaInt(1.8f);
    s.moneyEarned = MegaInt(2500000.0f, 3);
    const auto rows = RecordsView::StatisticsRows(s);
    const std::pair<const char*, const char*> expected[] = {
        {"Time played", "3 d 4 h"}, {"Levels won", "1,234"},
        {"Levels lost", "5"},       {"Enemies destroyed", "1,234,567"},
        {"Bosses beaten", "3"},     {"Planets reached", "2"},
        {"Best income", "$1.8/s"},  {"Money earned", "$2.500 Billion"},
    };
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].caption, expected[i].first);
        EXPECT_EQ(rows[i].value, expected[i].second) << expected[i].first;
    }
    SetNumberNotation(2);
    EXPECT_EQ(RecordsView::StatisticsRows(s).back().value, "$2.500e9") << "the player's notation";
    SetNumberNotation(0);
}

TEST(StatisticsPage, TheGraphRisesWithEachPowerOfTen) {
    const engine::Vec2 size{300.0f, 100.0f};
    // Equal steps of a power of ten are equal steps up; the lowest at the bottom, the
    // highest at the top, oldest on the left.
    const auto p =
        IncomeGraph::Points({MegaInt(10), MegaInt(100), MegaInt(1000), MegaInt(10000)}, size);
    ASSERT_EQ(p.size(), 4u);
    for (std::size_t i = 0; i < p.size(); ++i) {
        EXPECT_NEAR(p[i].x, 100.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(p[i].y, 100.0f * static_cast<float>(i) / 3.0f, 1e-3f);
    }
    // Far beyond a float's range, and nothing earned yet: still inside the plot.
    const auto big = IncomeGraph::Points({MegaInt(0), MegaInt(5.0f, 200), MegaInt(3)}, size);
    EXPECT_EQ(big[0].y, 0.0f);
    EXPECT_EQ(big[1].y, 100.0f);
    EXPECT_GT(big[2].y, 0.0f);
    EXPECT_LT(big[2].y, 10.0f);
    // A flat income is a flat line across the middle.
    for (const engine::Vec2 q : IncomeGraph::Points({MegaInt(7), MegaInt(7)}, size))
        EXPECT_EQ(q.y, 50.0f);
}

}  // namespace
}  // namespace game
