// The asteroid: its health and push toward the planet, its colour by the level, what its
// contacts with the planet and a ship do, what it pays when shot and the fragments it
// breaks into.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "contacts.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/enemies/asteroid_templates.hpp"
#include "game/enemies/destroy_effect.hpp"
#include "game/enemies/enm_asteroid.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/loot/loot_templates.hpp"
#include "game/loot/pickup_kinds.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

// Puts single asteroids into a running level and checks what they do to it. A test starts the
// level, gives the spawner its rock, fragment and loot templates, and lets Make place a rock with
// the current level and a scale, in that order. It then lets physics run, or hands the rock a
// contact or calls its break-up directly, and reads the planet's health, the money and what was
// left behind. Coins and fragments gather under shared holders and outlive their rock, so tests
// that make several rocks compare before with after.
class Asteroid : public EnemiesTest {
protected:
    void SetUpSpawner() {
        spawner().otherEnemies = AsteroidTemplates();
        spawner().destroyEffectModelsAsteroid = AsteroidFragmentTemplates();
        loot_templates::EquipSpawner(spawner());
    }

    Enm_Asteroid& Make(int which = 0, float scale = 1.0f, engine::Vec3 at = {0.0f, 20.0f, 0.0f}) {
        // The rock faces the origin, so `at` must not be the origin itself. The default spot lies
        // straight up the y axis, where an upward hint would be parallel to the view direction,
        // hence the backward one.
        engine::GameObject& o =
            scene().Instantiate(spawner().otherEnemies[static_cast<std::size_t>(which)], at,
                                engine::LookRotation(-at, engine::kBack), &spawner().transform());
        auto& rock = *o.GetComponent<Enm_Asteroid>();
        // The spawner is linked before CustomAwake sets the rock up for its level and scale.
        rock.EnemiesManInstance = &spawner();
        rock.CustomAwake(level().Level(), scale, false);
        return rock;
    }

    static std::vector<engine::GameObject*> Fragments() {
        std::vector<engine::GameObject*> pieces;
        // Destruction is deferred, so a fragment on its way out still hangs under the spawner
        // until the frame ends. The pending check leaves it out.
        for (engine::Transform* child : EnemiesMan::instance->transform().Children())
            if (child->gameObject().name == "AsteroidFragment" &&
                !child->gameObject().DestroyPending())
                pieces.push_back(&child->gameObject());
        return pieces;
    }

    // A running total of coins only, so a test subtracts the count it took beforehand.
    static int Coins() {
        int n = 0;
        for (engine::Transform* child : LevelMan::PickupHolder->Children())
            if (child->gameObject().GetComponent<PickupCoin>()) ++n;
        return n;
    }
};

TEST_F(Asteroid, EachRockIsTougherThanAShipAndTumblesStraightAtThePlanet) {
    Start();
    SetUpSpawner();
    ASSERT_GE(spawner().otherEnemies.size(), 3u);
    for (std::size_t i = 0; i < spawner().otherEnemies.size(); ++i) {
        Enm_Asteroid& rock = Make(static_cast<int>(i), 0.8f);
        // At scale 0.8 this is 54 × 0.8 × 1.3 = 56.16.
        EXPECT_NEAR(rock.maxHealth.ToFloat(), 54.0f * 0.8f * 1.3f, 1e-3f);
        EXPECT_EQ(rock.health, rock.maxHealth);
        EXPECT_EQ(rock.gameObject().layer, kLayerEnemies);
        Frames(30);
        const auto* body = rock.GetComponent<engine::Rigidbody>();
        const engine::Vec3 p = rock.transform().Position();
        // Toward the centre, within a degree, at 20 × [3, 4] × one step's 0.02 s a second.
        EXPECT_LT(engine::Angle(body->velocity, -p), 1.0f);
        // The limits are 1.08 and 1.76, ten percent beyond 1.2 and 1.6. After 30 frames the speed
        // still fits a single push; one repeated at each step would have left this range long
        // before.
        EXPECT_GT(engine::Magnitude(body->velocity), 20.0f * 3.0f * 0.02f * 0.9f);
        EXPECT_LT(engine::Magnitude(body->velocity), 20.0f * 4.0f * 0.02f * 1.1f);
        EXPECT_GT(engine::Magnitude(body->angularVelocity), 0.0f);
    }
}

TEST_F(Asteroid, ItsColourFollowsTheLevelFromAFifthOfTheGradientUp) {
    Start();
    SetUpSpawner();
    struct LevelColour {
        int level;
        float at;
    };
    // The place on the gradient is 0.2 + level / 150, capped at 1: level 60 gives 0.2 + 0.4 = 0.6,
    // level 120 reaches the end, and 400 stays there.
    for (const LevelColour c : {LevelColour{0, 0.2f}, LevelColour{60, 0.6f}, LevelColour{120, 1.0f},
                                LevelColour{400, 1.0f}}) {
        // Set before the rock is made, because the colour is chosen while it is being set up.
        level().SetLevel(c.level);
        Enm_Asteroid& rock = Make();
        const engine::Color expected = rock.astGrad.Evaluate(c.at);
        EXPECT_FLOAT_EQ(rock.astColor.r, expected.r) << "level " << c.level;
        EXPECT_FLOAT_EQ(rock.astColor.g, expected.g) << "level " << c.level;
        // Blue is read from the material and not from `astColor`, so the test also shows that the
        // colour reached the renderer.
        EXPECT_FLOAT_EQ(rock.GetComponent<engine::Renderer>()->GetMaterial().color().b, expected.b)
            << "level " << c.level;
    }
}

TEST_F(Asteroid, ReachingThePlanetHurtsItByFourTenthsOfItsOwnHealthAndPaysNothing) {
    Start();
    SetUpSpawner();
    level().SetInLevel(true);
    Enm_Asteroid& rock = Make();
    // The planet must outlast the blow, or the loss measured below would be cut short.
    ASSERT_GT(level().Health(), rock.maxHealth);
    const MegaInt planet = level().Health();
    const MegaInt money = level().Money();
    const int slain = spawner().currLvSlain;
    rock.OnTriggerEnter(ContactOn(scene(), kLayerPlanetBody));
    EXPECT_FALSE(rock.alive);
    // The loss is based on the rock's full health, scaled by the reactor's resistance: with a
    // resistance of 1, a rock of 50 would cost the planet 20.
    EXPECT_NEAR((planet - level().Health()).ToFloat(),
                (rock.maxHealth * MegaInt(0.4f * level().reactorResistance)).ToFloat(),
                rock.maxHealth.ToFloat() * 1e-5f);
    EXPECT_EQ(level().Money(), money);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(spawner().currLvSlain, slain);  // not one of the level's counted enemies
}

TEST_F(Asteroid, RammingAShipCostsItOneHitAndSparesThePlanet) {
    Start();
    SetUpSpawner();
    level().SetInLevel(true);
    Enm_Asteroid& rock = Make();
    engine::GameObject& shipObject = scene().CreateObject("Ship");
    auto& ship = shipObject.AddComponent<ShipIndevidual>();
    const int hits = ship.currentHealth;
    const MegaInt planet = level().Health();
    rock.OnTriggerEnter(*ship.spCollider.Get());
    EXPECT_FALSE(rock.alive);
    // A ship's health counts hits, so the loss is one whatever the rock's own health.
    EXPECT_EQ(ship.currentHealth, hits - 1);
    EXPECT_EQ(level().Health(), planet);
}

TEST_F(Asteroid, ShotDownItPaysHalfItsHealthAndTwoOrThreeCoins) {
    Start();
    SetUpSpawner();
    // Enough for one bullet to destroy the rock, so a single contact settles each round.
    spawner().damagePerPlayerBullet = MegaInt(1.0e6f);
    engine::Collider& bullet = ContactOn(scene(), kLayerPlayerBullets);
    // Coin factor 2.5: floor([0.8, 1.5] × 2.5) is 2 or 3; an ordinary enemy's 1.7 never gives 3.
    bool sawThree = false;
    for (int seed = 0; seed < 12; ++seed) {
        Enm_Asteroid& rock = Make();
        const MegaInt money = level().Money();
        // Worked out while the rock is still whole, along with the money and coins to compare
        // against.
        const MegaInt worth = rock.maxHealth / MegaInt(2);
        const int before = Coins();
        // Seeded after Make, so random draws made while building the rock do not shift the one for
        // the coins, and a given seed repeats its result.
        engine::Random::InitState(seed);
        rock.OnTriggerEnter(bullet);
        ASSERT_FALSE(rock.alive);
        EXPECT_EQ(level().Money(), money + worth);
        const int coins = Coins() - before;
        EXPECT_GE(coins, 2);
        EXPECT_LE(coins, 3);
        sawThree = sawThree || coins == 3;
    }
    // Without a three among the twelve seeds, the asteroid's factor could not be told from the
    // ordinary enemy's, whose best is 1.5 × 1.7 = 2.55, floored to 2.
    EXPECT_TRUE(sawThree);
}

TEST_F(Asteroid, ItBreaksIntoThreeToSixTintedFragmentsThatFadeAway) {
    Start();
    SetUpSpawner();
    for (int seed = 0; seed < 8; ++seed) {
        Enm_Asteroid& rock = Make(seed % 3, 0.9f);
        engine::Ref<engine::GameObject> self = &rock.gameObject();
        const engine::Color colour = rock.astColor;
        // Fragments of earlier rounds may still be fading, so only pieces missing from this list
        // belong to the present rock.
        const std::vector<engine::GameObject*> earlier = Fragments();
        engine::Random::InitState(seed);
        rock.DestroyEffect(false);
        std::vector<engine::GameObject*> pieces;
        for (engine::GameObject* piece : Fragments())
            if (std::find(earlier.begin(), earlier.end(), piece) == earlier.end())
                pieces.push_back(piece);
        const int n = static_cast<int>(pieces.size());
        EXPECT_GE(n, 3);
        EXPECT_LE(n, 6);
        for (engine::GameObject* piece : pieces) {
            // The pieces share the rock's size, so more of them means smaller ones: at scale 0.9,
            // three pieces measure 0.36 to 0.54 and six measure 0.18 to 0.27.
            const float s = piece->transform().LocalScale().x;
            EXPECT_GE(s, 1.2f * 0.9f / static_cast<float>(n) - 1e-5f);
            EXPECT_LE(s, 1.8f * 0.9f / static_cast<float>(n) + 1e-5f);
            EXPECT_NE(piece->GetComponent<game::DestroyEffect>(), nullptr);
            EXPECT_EQ(piece->layer, kLayerDebris);
            // Dividing by the rock's own red gives the tint as a share of its colour, from 0.4 to
            // 1, so a piece is never brighter than the rock. This needs a rock colour with some
            // red in it.
            const float shade =
                piece->GetComponent<engine::Renderer>()->GetMaterial().color().r / colour.r;
            EXPECT_GE(shade, 0.4f - 1e-4f);
            EXPECT_LE(shade, 1.0f + 1e-4f);
        }
        Frame();
        // The break-up also removes the rock itself, which shows once a frame has passed.
        EXPECT_FALSE(self);
    }
    Frames(150);  // the longest piece lives two seconds
    EXPECT_TRUE(Fragments().empty());
}

}  // namespace
}  // namespace game::testing
