// The augment orb: placed by the spawner with a random augment, its skin and the weapon; a
// shot while it grows does nothing, a shot after grants its augment and sends it away,
// and an orb nobody shoots is gone after its growth, its life and its shrinking.
#include "game/loot/augment_orb.hpp"

#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.hpp"
#include "game/core/balance_vars.hpp"
#include "tests/game/loot/loot_fixture.hpp"

namespace game::testing {
namespace {

class Orb : public LootTest {
protected:
    // A player bullet parked far from the field until a test moves it onto an orb.
    void SetUp() override {
        LootTest::SetUp();
        engine::GameObject& o = scene().CreateObject("Shot");
        o.layer = kLayerPlayerBullets;
        o.transform().SetPosition(kAway);
        auto& c = o.AddComponent<engine::SphereCollider>();
        c.radius = 0.1f;
        c.isTrigger = true;
        shot_ = &o;
    }

    AugmentOrb& Drop(engine::Vec3 at = engine::Vec3{3.0f, 3.0f, 0.0f}) {
        spawner().SpawnAugmentOrb(at);
        EXPECT_EQ(AugmentOrb::All().size(), 1u);
        return *AugmentOrb::All().front();
    }
    // The bullet flies into the orb and out again.
    void Shoot(const AugmentOrb& orb) {
        shot_->transform().SetPosition(orb.transform().Position());
        Frames(3);
        shot_->transform().SetPosition(kAway);
        Frames(3);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    bool Gone() const { return AugmentOrb::All().empty(); }
    int ActiveAugments() const {
        int n = 0;
        for (const WeaponMan::BulletAugment& a : WeaponMan::instance->bulletAugments) n += a.active;
        return n;
    }

    static constexpr engine::Vec3 kAway{40.0f, 40.0f, 0.0f};
    engine::GameObject* shot_ = nullptr;
};

TEST_F(Orb, TheSpawnerGivesItAnAugmentItsSkinAndTheWeapon) {
    std::vector<int> seen(weapon().bulletAugments.size(), 0);
    for (int i = 0; i < 40; ++i) {
        AugmentOrb& orb = Drop(engine::Vec3{1.0f, 2.0f, 0.0f});
        ASSERT_GE(orb.augIndex, 0);
        ASSERT_LT(orb.augIndex, static_cast<int>(seen.size()));
        ++seen[static_cast<std::size_t>(orb.augIndex)];
        EXPECT_EQ(orb.wMan.Get(), &weapon());
        EXPECT_EQ(orb.transform().Parent(), &spawner().transform());
        EXPECT_EQ(orb.transform().Position(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
        EXPECT_EQ(orb.GetComponent<engine::MeshRenderer>()->GetMaterial().mainTexture(),
                  spawner().enemyTextures[static_cast<std::size_t>(orb.augIndex + 4)]);
        scene().Destroy(orb.gameObject());
        Frame();
    }
    for (const int n : seen) EXPECT_GT(n, 0) << "every augment comes up";
}

TEST_F(Orb, AShotWhileItGrowsDoesNothingAndTheSameShotAfterwardsGrantsItsAugment) {
    AugmentOrb& orb = Drop();
    Frames(6);  // 0.1 s into its growth
    EXPECT_FALSE(orb.active);
    EXPECT_GT(orb.transform().LocalScale().x, 0.0f);
    EXPECT_LT(orb.transform().LocalScale().x, AugmentOrb::kFullScale);
    Shoot(orb);
    EXPECT_FALSE(Gone());
    EXPECT_EQ(ActiveAugments(), 0);

    Seconds(0.7f);
    ASSERT_TRUE(orb.active);
    EXPECT_NEAR(orb.transform().LocalScale().x, AugmentOrb::kFullScale, 1e-4f);
    const int granted = orb.augIndex;
    Shoot(orb);
    const WeaponMan::BulletAugment& a = weapon().bulletAugments[static_cast<std::size_t>(granted)];
    EXPECT_TRUE(a.active);
    EXPECT_EQ(ActiveAugments(), 1);
    EXPECT_FALSE(orb.active);
    Seconds(0.7f);  // it shrinks away at once
    EXPECT_TRUE(Gone());
    EXPECT_EQ(ActiveAugments(), 1) << "granted once";
}

TEST_F(Orb, AnOrbNobodyShootsIsGoneAfterItsGrowthItsLifeAndItsShrinking) {
    AugmentOrb& orb = Drop();
    const float life =
        AugmentOrb::kGrowTime + BalanceVars::enmDrop_AugDropTime + AugmentOrb::kGrowTime;
    Seconds(AugmentOrb::kGrowTime + BalanceVars::enmDrop_AugDropTime - 0.1f);
    EXPECT_TRUE(orb.active);
    Seconds(0.3f);
    EXPECT_FALSE(orb.active) << "shrinking";
    EXPECT_FALSE(Gone());
    Seconds(life - (AugmentOrb::kGrowTime + BalanceVars::enmDrop_AugDropTime + 0.2f) + 0.1f);
    EXPECT_TRUE(Gone());
    EXPECT_EQ(ActiveAugments(), 0);
}

}  // namespace
}  // namespace game::testing
