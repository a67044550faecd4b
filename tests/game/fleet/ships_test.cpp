// The ring of ships: places on the ring, turning and banking, hits, knock-outs and
// repair, the models and thrusters the upgrades select, the marker of ship 0.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/sphere_collider.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "fleet_fixture.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/thruster.hpp"
#include "game/progression/save_file.hpp"
#include "game/progression/save_record.hpp"
#include "game/shops/ship_upgrade_man.hpp"
#include "game/shops/shipyard_upgrade_man.hpp"

namespace game::testing {
namespace {

using engine::Vec3;

// The spacing is the whole part of 360 / ships, so seven ships get 51 degrees where the exact
// share would be 51.43.
struct RingCase {
    int ships;
    int spacing;  // degrees, whole
};

class Ring : public FleetTest, public ::testing::WithParamInterface<RingCase> {};

// Checks each ship's place, heading, name, layer and tag against values worked out here from the
// case alone, so a change to the ring's layout shows up per ship.
TEST_P(Ring, ShipsSitEvenlyClockwiseFromTheTopFacingOut) {
    const int n = GetParam().ships;
    // fleetUpgrades counts the ships beyond the first, so a ring of n needs n - 1, and the single
    // ship is the case with zero upgrades.
    Start([n](OtherData& o) { o.fleetUpgrades = n - 1; });
    ASSERT_EQ(static_cast<int>(ships().fleet.size()), n);
    EXPECT_EQ(ships().Spacing(), GetParam().spacing);
    for (int i = 0; i < n; ++i) {
        // The angle is measured from +Y, which is why sine goes to x and cosine to y below. With
        // four ships, ship 1 is at 90 degrees and so at (1, 0) times the radius.
        const float a = static_cast<float>(GetParam().spacing * i) * engine::kDeg2Rad;
        // Clockwise on screen from the top: the second ship is to the right.
        const Vec3 expected = Vec3{std::sin(a), std::cos(a), 0.0f} * ShipMan::kRingRadius;
        const Vec3 p = ship(i).transform().Position();
        EXPECT_NEAR(p.x, expected.x, 1e-4f) << "ship " << i;
        EXPECT_NEAR(p.y, expected.y, 1e-4f) << "ship " << i;
        EXPECT_NEAR(p.z, 0.0f, 1e-4f) << "ship " << i;
        // The ring is centred on the origin, so a ship's position is also its outward direction.
        // The angle ignores length, so the two can be compared directly.
        EXPECT_LT(engine::Angle(ship(i).transform().Forward(), p), 0.05f) << "ship " << i;
        EXPECT_EQ(ship(i).gameObject().name, "ship" + std::to_string(i));
        EXPECT_EQ(ship(i).gameObject().layer, kLayerShips);
        EXPECT_TRUE(ship(i).gameObject().CompareTag("Ship"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, Ring,
                         ::testing::Values(RingCase{1, 360}, RingCase{4, 90}, RingCase{7, 51}),
                         [](const auto& info) {
                             return std::to_string(info.param.ships) + "Ships";
                         });

TEST_F(FleetTest, SevenShipsLeaveAWiderGapBeforeShipZero) {
    Start([](OtherData& o) { o.fleetUpgrades = 6; });
    // Six steps of 51 degrees put ship 6 at 306, which leaves 360 - 306 = 54 degrees to ship 0.
    // The degrees lost to whole spacing all collect in this last gap.
    const float gap = engine::Angle(ship(6).transform().Position(), ship(0).transform().Position());
    EXPECT_NEAR(gap, 54.0f, 1e-3f);
}

// One call of Move: r is the signed turn input, and tickMult is the game speed that scales it.
struct TurnCase {
    float tickMult;
    float r;
};

class Turn : public FleetTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(Turn, OneFrameTurnsTheRingByTheMoveSpeedAndBanksTheShips) {
    Start([](OtherData& o) { o.fleetUpgrades = 3; });
    LevelMan::tickMult = GetParam().tickMult;
    // Move is called directly instead of through a frame, so the frame time it scales by has to be
    // set by hand.
    engine::Time::deltaTime = kFrame;
    const Vec3 before = ship(0).transform().Position();
    ships().Move(GetParam().r);
    // The turn is speed * frame time * tickMult * r. The size of r is used because the angle
    // between two positions has no sign; the direction is checked separately from x.
    const float expected = BalanceVars::upgradeShip_MoveSpeed[0] * kFrame * GetParam().tickMult *
                           std::fabs(GetParam().r);
    const Vec3 after = ship(0).transform().Position();
    EXPECT_NEAR(engine::Angle(before, after), expected, 1e-3f);
    // A positive turn is anticlockwise on screen: ship 0 moves off to the left.
    if (GetParam().r > 0.0f) {
        EXPECT_LT(after.x, 0.0f);
    } else {
        EXPECT_GT(after.x, 0.0f);
    }
    for (int i = 0; i < 4; ++i) {
        // The bank adds 25 degrees per unit of r to a resting z of -90: r = 1 gives -65, r = -1
        // gives -115 and r = 0.5 gives -77.5. The rotation is local, so the ring's own turn does
        // not enter into it.
        const engine::Quat bank =
            engine::Euler(static_cast<float>(90 * i) - 90.0f, 90.0f, 25.0f * GetParam().r - 90.0f);
        EXPECT_LT(engine::Angle(ship(i).transform().LocalRotation(), bank), 0.01f) << "ship " << i;
    }
}

// Each case changes one thing from the first: double game speed, the opposite direction, or half
// the input, which must halve both the turn and the bank.
INSTANTIATE_TEST_SUITE_P(Speeds, Turn,
                         ::testing::Values(TurnCase{1.0f, 1.0f}, TurnCase{2.0f, 1.0f},
                                           TurnCase{1.0f, -1.0f}, TurnCase{1.0f, 0.5f}));

// --- Hits and repair ---------------------------------------------------------------------------

TEST_F(FleetTest, AKnockedOutShipReturnsWithOnePointAfterOneRepairPeriod) {
    Start([](OtherData& o) { o.fleetUpgrades = 2; });
    ShipyardUpgradeMan::repairTime = 5.0f;
    ShipIndevidual& s = ship(1);
    ASSERT_EQ(s.currentHealth, 1);
    // The frame counts below are built around this 10.5 s period, so they must change with it.
    EXPECT_FLOAT_EQ(s.TimeToRepair(), 10.5f);
    s.TakeHit();
    EXPECT_FALSE(s.alive);
    EXPECT_FALSE(s.spCollider->Enabled());
    // The knocked-out hull (its own copy, wearing the hull texture).
    EXPECT_EQ(s.currentShip->GetComponent<engine::Renderer>()->SharedMaterial()->color(),
              ships().materials[1]->color());
    for (engine::Transform* child : s.currentShip->transform().Children())
        if (child->gameObject().CompareTag("Effect")) {
            EXPECT_FALSE(child->gameObject().ActiveSelf()) << child->gameObject().name;
        }
    // Stops just short of the period, to show that the ship does not come back early.
    Frames(629, kFrame);  // 10.4833 s
    EXPECT_FALSE(s.alive);
    // 631 frames in all make about 10.52 s, the first check beyond the period.
    Frames(2, kFrame);  // past 10.5 s
    EXPECT_TRUE(s.alive);
    EXPECT_EQ(s.currentHealth, 1);
    // Without hit upgrades one point is full health, so the repair ends with the ship's return.
    EXPECT_FALSE(s.repairing);
    EXPECT_TRUE(s.spCollider->Enabled());
    EXPECT_EQ(s.currentShip->GetComponent<engine::Renderer>()->SharedMaterial()->color(),
              ships().materials[0]->color());
}

TEST_F(FleetTest, EveryHitRestartsTheRepairCountdown) {
    // Health is the hits level plus one, so level 2 gives the three points needed to take two hits
    // and stay alive.
    Start([](OtherData& o) { o.shipUpgradeLevels[ShipUpgradeMan::hitsTaken] = 2; });
    ShipIndevidual& s = ship(0);
    ASSERT_EQ(s.currentHealth, 3);
    s.TakeHit();
    Frames(60);
    // Sixty frames are one second, so the countdown has visibly started before the second hit.
    EXPECT_NEAR(s.repairTimer, s.TimeToRepair() - 1.0f, 1e-3f);
    s.TakeHit();
    // No frame runs between the hit and this check: TakeHit itself must put the timer back to the
    // full period.
    EXPECT_FLOAT_EQ(s.repairTimer, s.TimeToRepair());
    EXPECT_EQ(s.currentHealth, 1);
    EXPECT_TRUE(s.alive);
    // Back to full one point per period, then the repair stops.
    Frames(static_cast<int>(s.TimeToRepair() * 60.0f) + 2);
    // The first period lifts health from 1 to 2. That is still below 3, so the repair must go on
    // for another period.
    EXPECT_EQ(s.currentHealth, 2);
    EXPECT_TRUE(s.repairing);
    Frames(static_cast<int>(s.TimeToRepair() * 60.0f) + 2);
    EXPECT_EQ(s.currentHealth, 3);
    EXPECT_FALSE(s.repairing);
}

TEST_F(FleetTest, HitsWhileTheShieldIsUpAreIgnored) {
    Start();
    // The shield is a flag on the level, shared by the fleet. A blocked hit must leave health
    // alone and also not start a repair.
    LevelMan::instance->shieldActive = true;
    ship(0).TakeHit();
    EXPECT_TRUE(ship(0).alive);
    EXPECT_FALSE(ship(0).repairing);
    EXPECT_EQ(ship(0).currentHealth, 1);
}

TEST_F(FleetTest, TheFiringSquashWidensThenRestoresTheScale) {
    Start();
    ShipIndevidual& s = ship(0);
    Frame();
    s.Squish();
    Frame();
    // The squash widens x while it flattens z, so both axes are checked against the resting scale.
    EXPECT_GT(s.transform().LocalScale().x, s.startScale.x);
    EXPECT_LT(s.transform().LocalScale().z, s.startScale.z);
    Frames(30);
    // The comparison is exact because a small remainder would add up over many shots and slowly
    // deform the ship.
    EXPECT_EQ(s.transform().LocalScale(), s.startScale);
}

TEST_F(FleetTest, ALongFrameDoesNotFlingTheSquashPastItsBounds) {
    Start();
    ShipIndevidual& s = ship(0);
    // A frame of 0.3 s is 18 normal frames long, enough to carry a tween beyond its end in one
    // step if its progress were not limited.
    Frame(0.3f);
    s.Squish();
    float widest = 0.0f, flattest = 2.0f;
    for (int i = 0; i < 30; ++i) {
        // The scale is read before each frame, so the state right after Squish is measured too,
        // along with the step after each long frame.
        widest = std::max(widest, s.transform().LocalScale().x);
        flattest = std::min(flattest, s.transform().LocalScale().z);
        Frame(0.3f);
    }
    // The bounds are tweenTo for the width and 80 percent of the resting scale for z, with a
    // little room for rounding.
    EXPECT_LE(widest, s.tweenTo + 1e-5f);
    EXPECT_GE(flattest, s.startScale.z * 0.8f - 1e-5f);
    EXPECT_EQ(s.transform().LocalScale(), s.startScale);
}

// --- Models, textures, thrusters and the marker ------------------------------------------------

class Models : public FleetTest, public ::testing::WithParamInterface<int> {};

// Runs once for each cargo level, from 0 to 4, and checks the model chosen and the flames fitted
// to it.
TEST_P(Models, TheCargoLevelPicksTheModelAndEveryThrustPointGetsAPairOfFlames) {
    const int cargo = GetParam();
    Start([cargo](OtherData& o) {
        o.fleetUpgrades = 1;
        o.shipUpgradeLevels[ShipUpgradeMan::cargoSpace] = cargo;
    });
    engine::GameObject* model = ship(0).currentShip.Get();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name, "Model");
    // The model must be the ship's first child, ahead of anything else that is attached to the
    // ship.
    EXPECT_EQ(ship(0).transform().GetChild(0), &model->transform());
    // The cargo level is used directly as the index into shipPrefabs, so the order of that list
    // decides which model each level shows.
    const engine::Prefab& chosen = ships().shipPrefabs[static_cast<std::size_t>(cargo)];
    EXPECT_EQ(chosen.name.substr(0, 5), "Ship ");
    int points = 0;
    for (engine::Transform* c : model->transform().Children())
        points += c->gameObject().name == "ThrustPoint";
    EXPECT_GE(points, 1);
    // The points are counted on ship 0 only, but the lists cover the fleet of two. Each point puts
    // one flame in each list, so a model with 2 points gives 4 on either side.
    EXPECT_EQ(thrusters().activeThrusters.size(), static_cast<std::size_t>(points * 2));
    EXPECT_EQ(thrusters().activeThrustersLeft.size(), static_cast<std::size_t>(points * 2));
}

INSTANTIATE_TEST_SUITE_P(CargoLevels, Models, ::testing::Values(0, 1, 2, 3, 4));

TEST_F(FleetTest, EachModelIsDifferentAndTheTextureFollowsTheHitsLevel) {
    Start([](OtherData& o) { o.shipUpgradeLevels[ShipUpgradeMan::hitsTaken] = 3; });
    ASSERT_EQ(ships().shipPrefabs.size(), 5u);
    for (std::size_t i = 1; i < ships().shipPrefabs.size(); ++i)
        EXPECT_NE(ships().shipPrefabs[i].name, ships().shipPrefabs[i - 1].name);
    // Four textures match hits levels 0 to 3, and the level is the index, so level 3 must show the
    // last one.
    ASSERT_EQ(LevelMan::instance->upgradeMats.size(), 4u);
    auto* r = ship(0).currentShip->GetComponent<engine::Renderer>();
    EXPECT_EQ(r->SharedMaterial()->mainTexture(), LevelMan::instance->upgradeMats[3]);
}

// Several purchases in one frame (the autoplay buys a round at once) refit the ships and then
// rebuild the whole fleet: every part goes once, and the new fleet is whole.
TEST_F(FleetTest, RefitsAndARebuildInOneFrameLeaveOneWholeFleet) {
    // Starts with two ships. The three refits below act on parts that the rebuild to three ships
    // then replaces within the same frame.
    Start([](OtherData& o) { o.fleetUpgrades = 1; });
    ships().InitThrusters();
    ships().UpdateShipModels();
    ships().ChangeShipMarker(false);
    DataMan::Data().fleetUpgrades = 2;
    ships().InitShips();
    // The counting waits for two frames, so that parts removed at the end of a frame are really
    // gone.
    Frame();
    Frame();
    ASSERT_EQ(ships().fleet.size(), 3u);
    int models = 0;
    // A model that was taken off its ship but not removed would turn up here, at the root of the
    // scene.
    for (engine::Transform* root : scene().Roots()) models += root->gameObject().name == "Model";
    EXPECT_EQ(models, 0) << "no old model is left over";
    std::size_t flames = 0;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(ship(i).currentShip.Get(), nullptr);
        for (engine::Transform* c : ship(i).currentShip->transform().Children())
            flames += c->gameObject().GetComponent<Thruster>() != nullptr;
    }
    // Compares the flames found on the models with those in the two lists. An equal count means
    // that no removed flame is still listed and no new one was left out.
    EXPECT_EQ(thrusters().activeThrusters.size() + thrusters().activeThrustersLeft.size(), flames);
    // The rebuild has to bring the marker back, though it was switched off a few lines earlier.
    EXPECT_NE(ships().shipMarker.Get(), nullptr);
}

// The input and the thrust expected on each side: m = -0.4 leaves the right side at 0 and burns
// the left at 0.4, as thrust has no sign.
struct ThrustCase {
    float m;
    float right;  // thrust of the flames that push a positive turn
    float left;
};

class Thrust : public FleetTest, public ::testing::WithParamInterface<ThrustCase> {};

TEST_P(Thrust, OnlyTheFlamesOfTheTurnsSideBurn) {
    Start([](OtherData& o) { o.shipUpgradeLevels[ShipUpgradeMan::moveSpeed] = 1; });
    thrusters().SetThrusters(GetParam().m);
    // An empty list would let the loops below pass without checking a flame.
    ASSERT_FALSE(thrusters().activeThrusters.empty());
    // Each flame has its own mult, so the rate is checked as a share of that instead of as one
    // fixed number.
    for (const auto& t : thrusters().activeThrusters)
        EXPECT_FLOAT_EQ(t->mainParticle->rateOverTime, t->mult * GetParam().right);
    for (const auto& t : thrusters().activeThrustersLeft)
        EXPECT_FLOAT_EQ(t->mainParticle->rateOverTime, t->mult * GetParam().left);
}

INSTANTIATE_TEST_SUITE_P(Signs, Thrust,
                         ::testing::Values(ThrustCase{-0.4f, 0.0f, 0.4f},
                                           ThrustCase{0.7f, 0.7f, 0.0f},
                                           ThrustCase{0.0f, 0.0f, 0.0f}));

TEST_F(FleetTest, TheFlamesThatPushAnAnticlockwiseTurnBlowToTheRightAndAft) {
    Start();
    // Ship 0 sits at the top; an anticlockwise turn moves it left, so its pushing flames
    // blow to the right (and a little back toward the planet), the others to the left.
    for (const auto& t : thrusters().activeThrusters) {
        // The directions below are world axes and hold only for the ship at the top, so flames on
        // other ships are skipped.
        if (!t->transform().IsChildOf(ship(0).transform())) continue;
        const Vec3 blow = t->mainParticle->transform().Forward();
        // Above 0.85 means within about 32 degrees of straight right, and y below -0.3 means at
        // least 17 degrees down toward the planet.
        EXPECT_GT(blow.x, 0.85f);
        EXPECT_LT(blow.y, -0.3f);
        // Ship 0 sits at x = 0, so the sign of x shows that the flame is mounted on the side it
        // blows to.
        EXPECT_GT(t->transform().Position().x, 0.0f);
    }
    for (const auto& t : thrusters().activeThrustersLeft) {
        if (!t->transform().IsChildOf(ship(0).transform())) continue;
        const Vec3 blow = t->mainParticle->transform().Forward();
        EXPECT_LT(blow.x, -0.85f);
        EXPECT_LT(blow.y, -0.3f);
        EXPECT_LT(t->transform().Position().x, 0.0f);
    }
}

TEST_F(FleetTest, TheMarkerRidesOnShipZeroAndGoesWhenSwitchedOff) {
    Start([](OtherData& o) { o.fleetUpgrades = 2; });
    ASSERT_TRUE(ships().shipMarker);
    EXPECT_TRUE(ships().shipMarker->transform().IsChildOf(ship(0).transform()));
    ships().ChangeShipMarker(false);
    // The reference must be empty at once, while the object itself is looked for among the ship's
    // children only after a frame.
    EXPECT_FALSE(ships().shipMarker);
    Frame();
    for (engine::Transform* c : ship(0).transform().Children())
        EXPECT_NE(c->gameObject().name, "ShipMarker");
}

TEST_F(FleetTest, TheSavedMarkerSettingIsAppliedAndSavedAgain) {
    SaveData saved = FreshSaveData(FreshGameSettings{}, engine::Time::Now());
    saved.enableShipMarker = false;
    // The save has to be on disk before Start, which is when the game loads it.
    ASSERT_TRUE(SaveFile(folder_).Write(saved));
    Start();
    EXPECT_FALSE(ships().enableShipMarker);
    EXPECT_FALSE(ships().shipMarker);

    // Only the fleet's own field is changed, so the save must collect the value from there.
    ships().enableShipMarker = true;
    DataMan::instance->Save("test");
    // Saving goes on in the background, and reading the file back earlier could find the old
    // contents.
    DataMan::instance->WaitForSaves();
    EXPECT_TRUE(SaveFile(folder_)
                    .Load(FreshSaveData(FreshGameSettings{}, engine::Time::Now()))
                    .data.enableShipMarker);
}

TEST_F(FleetTest, RebuildingTheFleetMakesFreshShipsAtFullHealth) {
    Start();
    // One hit knocks this ship out, so a rebuild that kept the old ship or its state would fail
    // the checks for life and health.
    ship(0).TakeHit();
    DataMan::Data().fleetUpgrades = 2;
    ships().InitShips();
    Frame();
    ASSERT_EQ(ships().fleet.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ship(i).alive);
        EXPECT_EQ(ship(i).currentHealth, 1);
    }
    // Exactly three children on the ring shows that the old ship was removed, not left beside the
    // new ones.
    EXPECT_EQ(ships().transform().ChildCount(), 3);
}

}  // namespace
}  // namespace game::testing
