// Loot from a wreck: what a coin is worth, that every piece is collected exactly once (at
// the collector or by the two-second rule), minerals into the hold, powerup charges only
// while a powerup has room, and the log line of a kind without its own collection.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "tests/game/loot/loot_fixture.hpp"

namespace game::testing {
namespace {

using Pickups = LootTest;

// One row of the coin value table. For the first row, 10 × 4.5 + 100 × 1.1 = 45 + 110 = 155, and
// an Ark factor of 1.2 lifts that to 186.
struct CoinCase {
    float damagePerTick;
    float maxHealth;
    float arkCoinFactor;
    float expected;  // (damagePerTick × 4.5 + maxHealth × 1.1) × the Ark's coin factor
};

// Each case sets the damage per tick, the Ark's coin factor and the enemy's health before the loot
// is spawned, because the coins are checked straight after the spawn, with no frame in between.
TEST_F(Pickups, EveryCoinOfAKillCarriesTheValueOfTheKill) {
    const CoinCase cases[] = {
        {10.0f, 100.0f, 1.0f, 155.0f},
        {0.0f, 54.0f, 1.0f, 59.4f},
        {10.0f, 100.0f, 1.2f, 186.0f},
    };
    for (const CoinCase& c : cases) {
        SCOPED_TRACE("damage per tick " + std::to_string(c.damagePerTick) + ", Ark " +
                     std::to_string(c.arkCoinFactor));
        DataMan::Data().damagePerTick = MegaInt(c.damagePerTick);
        ArkUpgradeMan::ArkUpgrades[3] = c.arkCoinFactor;
        Enemy& e = Bare(0, engine::Vec3{5.0f, 0.0f, 0.0f});
        // Overrides the health that CustomAwake gave the enemy, so the expected value rests on the
        // table alone.
        e.maxHealth = MegaInt(c.maxHealth);
        e.SpawnLoot(4.0f, 0.0f, 0.0f);  // floor of 3.2 to 6 coins
        const std::vector<PickupCoin*> coins = Loot<PickupCoin>();
        ASSERT_GE(coins.size(), 3u);
        for (const PickupCoin* coin : coins) {
            EXPECT_NEAR(coin->coinValue.ToFloat(), c.expected, c.expected * 1e-5f);
            EXPECT_EQ(coin->enm.Get(), &spawner());
            EXPECT_EQ(coin->transform().Parent(), LevelMan::PickupHolder);
        }
        // Loot() would count leftover coins in the next case, so they are destroyed here, and the
        // frame lets the destruction take effect.
        for (PickupCoin* coin : coins) scene().Destroy(coin->gameObject());
        Frame();
    }
}

// Follows the money through a whole kill: half the enemy's health at the killing blow, nothing
// while the coins tumble, then the value of each coin once. The value is read from a coin, not
// computed, so this test does not depend on the coin formula.
TEST_F(Pickups, AKillStillPaysHalfItsHealthAtOnceAndTheCoinsPayTheirValueOnArrival) {
    DataMan::Data().damagePerTick = MegaInt(10.0f);
    Enemy& e = Bare(3, engine::Vec3{6.0f, 2.0f, 0.0f});
    // Taken before the blow, so that nothing has to be read from the enemy once it is dead.
    const MegaInt half = e.maxHealth / MegaInt(2);
    const MegaInt before = level().Money();
    e.TakeDamage(e.maxHealth);
    EXPECT_EQ(level().Money(), before + half);

    const std::vector<PickupCoin*> coins = Loot<PickupCoin>();
    ASSERT_FALSE(coins.empty());
    const MegaInt value = coins.front()->coinValue;
    Seconds(0.9f);  // still tumbling: nothing collected yet
    EXPECT_EQ(level().Money(), before + half);
    EXPECT_EQ(PickupCoin::collectedCount, 0);

    // 0.9 + 3.3 = 4.2 s since the kill, beyond the longest tumble of two seconds plus the
    // two-second limit on the flight.
    Seconds(3.3f);  // past the latest collection
    EXPECT_EQ(PickupCoin::collectedCount, static_cast<int>(coins.size()));
    const MegaInt paid = level().Money() - before - half;
    // The left side was added up coin by coin and the right side is one multiplication, so the two
    // are compared as printed text.
    EXPECT_EQ(paid.ToString(), (value * MegaInt(static_cast<float>(coins.size()))).ToString());
    Seconds(3.1f);  // three seconds after the last one: all gone, nothing paid twice
    EXPECT_TRUE(Loot<PickupCoin>().empty());
    EXPECT_EQ((level().Money() - before - half).ToString(), paid.ToString());
}

// With the collector switched off, only the time limit can collect the coin. This pins down when
// that happens, the state the coin is left in, and how long the object outlives its collection.
TEST_F(Pickups, ACoinThatNeverReachesTheCollectorIsCollectedTwoSecondsIntoItsFlight) {
    collector().SetActive(false);
    Enemy& e = Bare(0, engine::Vec3{7.0f, -3.0f, 0.0f});
    e.SpawnLoot(1.0f, 0.0f, 0.0f);  // one coin: floor of 0.8 to 1.5
    const std::vector<PickupCoin*> coins = Loot<PickupCoin>();
    ASSERT_EQ(coins.size(), 1u);
    PickupCoin& coin = *coins.front();
    const MegaInt before = level().Money();
    const MegaInt value = coin.coinValue;

    Seconds(2.95f);  // at least one second of tumbling, two of homing
    EXPECT_FALSE(coin.Collected());
    EXPECT_EQ(level().Money(), before);
    float waited = 2.95f;
    // The tumble has a random length, so the test steps frame by frame to the collection itself.
    // The 5 s cap ends the loop if the coin is never collected, and the checks below then fail.
    for (; !coin.Collected() && waited < 5.0f; waited += kFrame) Frame();
    EXPECT_LE(waited, 4.0f + kFrame);
    ASSERT_TRUE(coin.Collected());
    EXPECT_FALSE(coin.pickupActive);
    // From here to the kinematic check: a collected coin stays in the scene for a while, so it
    // must be parked at the origin with its collider off and its body out of the simulation.
    EXPECT_EQ(coin.transform().Position(), engine::Vec3{0.0f});
    EXPECT_FALSE(coin.GetComponent<engine::Collider>()->Enabled());
    EXPECT_TRUE(coin.rb.isKinematic);
    EXPECT_EQ(level().Money(), before + value);

    // Measured from the frame of collection: still there after 2.9 s, gone after 3.1 s, which
    // brackets a stay of three seconds.
    Seconds(2.9f);
    EXPECT_EQ(Loot<PickupCoin>().size(), 1u) << "kept while its trail fades";
    Seconds(0.2f);
    EXPECT_TRUE(Loot<PickupCoin>().empty());
    EXPECT_EQ(level().Money(), before + value);
    EXPECT_EQ(PickupCoin::collectedCount, 1);
}

// Compares one coin in its two phases: thrown from the wreck while pickupActive is false, then
// faster, without drag and nearer the origin once it is true.
TEST_F(Pickups, LootBurstsOutTumblingThenHomesInOnThePlanet) {
    Enemy& e = Bare(0, engine::Vec3{0.0f, 8.0f, 0.0f});
    e.SpawnLoot(1.0f, 0.0f, 0.0f);
    ASSERT_EQ(Loot<PickupCoin>().size(), 1u);
    PickupCoin& coin = *Loot<PickupCoin>().front();
    const float startSpeed = coin.speed;
    Seconds(0.5f);
    const engine::Vec3 drifted = coin.transform().Position();
    EXPECT_GT(engine::Magnitude(drifted - engine::Vec3{0.0f, 8.0f, 0.0f}), 0.2f) << "burst out";
    EXPECT_FALSE(coin.pickupActive);
    Seconds(1.55f);  // past the longest tumble
    ASSERT_TRUE(coin.pickupActive || coin.Collected());
    // A coin that has already arrived has pickupActive cleared, so the homing checks apply only to
    // one still in flight.
    if (coin.pickupActive) {
        EXPECT_GT(coin.speed, startSpeed);
        EXPECT_EQ(coin.rb.drag, 0.0f);
        EXPECT_LT(engine::Magnitude(coin.transform().Position()), engine::Magnitude(drifted));
    }
}

// An enemy of level 7 drops minerals of index 7, and that index decides both their colour and what
// lands in the hold.
TEST_F(Pickups, MineralsTakeTheColourOfTheirKindAndGoIntoTheHold) {
    Enemy& e = Bare(7, engine::Vec3{-5.0f, 4.0f, 0.0f});
    e.SpawnLoot(0.0f, 3.0f, 0.0f);  // floor of 2.4 to 4.5 minerals
    const std::vector<PickupMineral*> minerals = Loot<PickupMineral>();
    ASSERT_GE(minerals.size(), 2u);
    Frame();
    const engine::Color kind = ShipCargoMan::GetMinColor(7);
    for (PickupMineral* m : minerals) {
        EXPECT_EQ(m->minIndex, 7);
        EXPECT_EQ(m->GetComponent<engine::MeshRenderer>()->GetMaterial().color(), kind);
    }
    Seconds(4.1f);
    // Each mineral fills one slot, starting from the first. Only the size of the list is used from
    // here on, since pieces collected early may already be destroyed.
    EXPECT_EQ(cargo().FullSlots(), static_cast<int>(minerals.size()));
    for (std::size_t i = 0; i < minerals.size(); ++i)
        EXPECT_EQ(cargo().cargoSlots[i]->contentsIndex, 7);
    EXPECT_EQ(PickupMineral::collectedCount, static_cast<int>(minerals.size()));
}

// One row per state of the bar: the charges of its two powerups before the drop, and whether the
// pickup should stay.
struct PowerCase {
    const char* name;
    int firstQuant, secondQuant;
    bool made;  // a pickup survives its first frame
};

// The pickup exists right after the spawn, and its first frame settles whether it stays, so each
// case looks once before and once after that frame.
TEST_F(Pickups, APowerupPickupChargesAPowerupWithRoomAndIsNotMadeWhenAllAreFull) {
    const PowerCase cases[] = {
        {"both empty", 0, 0, true},
        {"one full", kPips, 1, true},
        {"all full", kPips, kPips, false},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        powers().powerups[0]->SetQuant(c.firstQuant);
        powers().powerups[1]->SetQuant(c.secondQuant);
        Enemy& e = Bare(0, engine::Vec3{4.0f, 4.0f, 0.0f});
        e.SpawnLoot(0.0f, 0.0f, 1.0f);
        ASSERT_EQ(Loot<PickupPower>().size(), 1u);
        PickupPower& pickup = *Loot<PickupPower>().front();
        Frame();
        // The pickup is destroyed in this case, so the reference to it must not be used. The wait
        // shows that no charge arrives later either: the bar stays at 2 + 2 = 4.
        if (!c.made) {
            EXPECT_TRUE(Loot<PickupPower>().empty());
            Seconds(4.1f);
            EXPECT_EQ(powers().powerups[0]->quant + powers().powerups[1]->quant, 2 * kPips);
            continue;
        }
        ASSERT_TRUE(pickup.p);
        EXPECT_LT(pickup.p->quant, kPips);
        EXPECT_EQ(pickup.GetComponent<engine::MeshRenderer>()->GetMaterial().color(),
                  pickup.p->colourTheme);
        const int chargesBefore = pickup.p->quant;
        // Refers to the powerup itself, because the pickup may be destroyed during the wait below
        // while the powerup stays on the bar.
        Powerup& charged = *pickup.p;
        Seconds(4.1f);
        EXPECT_EQ(charged.quant, chargesBefore + 1);
        // The sum shows that the other powerup gained nothing: with one full, 2 + 1 + 1 = 4.
        EXPECT_EQ(powers().powerups[0]->quant + powers().powerups[1]->quant,
                  c.firstQuant + c.secondQuant + 1);
        // Outlasts the three seconds a collected pickup remains, so the next case again finds
        // exactly one.
        Seconds(3.1f);
    }
}

// Unlike with a full bar, no live pickup may be found even before a frame has run. The frame after
// Destroy is what clears PowerupMan::instance.
TEST_F(Pickups, WithoutAPowerupBarNoPowerupPickupIsMade) {
    scene().Destroy(powers().gameObject());
    Frame();
    ASSERT_EQ(PowerupMan::instance, nullptr);
    Bare(0, engine::Vec3{4.0f, 0.0f, 0.0f}).SpawnLoot(0.0f, 0.0f, 1.0f);
    EXPECT_TRUE(Loot<PickupPower>().empty());
}

// Uses the base class directly. The log is cleared first so that only these two calls count, and
// the second must not add another line.
TEST_F(Pickups, AKindWithoutItsOwnCollectionSaysSoInTheLog) {
    engine::Log::Clear();
    auto& plain = scene().CreateObject("Plain").AddComponent<PickUpMan>();
    plain.PickedUp();
    plain.PickedUp();
    EXPECT_EQ(engine::Log::Count("PickUpMan has no Collect() override"), 1u);
}

}  // namespace
}  // namespace game::testing
