// The showcase of the structures, headless: one of each kind spread round a ring of radius
// 1.5 at equal angles, set up at level 0, spinning at 30 degrees a second, each named on a
// label 0.7 above it; the level step raises every level by fifty and the material step
// gives every hull (nothing tagged "Effect") the next upgrade tier, round to the first.
#include "game/shell/marketing_script.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/world_text.hpp"
#include "game/defences/structure.hpp"
#include "game/scene/scenes.hpp"
#include "game/shell/shell_fixture.hpp"

namespace game::testing {
namespace {

class MarketingScriptTest : public halcyra_test::ShellFixture {
protected:
    void SetUp() override {
        Build([](engine::GameObject& canvas) { BuildShowcaseScene(canvas.scene()); });
        tool = app->scene().Find("Showcase")->GetComponent<MarketingScript>();
    }
    // Whether every hull below the tool wears `texture`.
    bool HullsWear(const engine::TexturePtr& texture) const {
        int hulls = 0;
        for (engine::Renderer* r :
             tool->gameObject().GetComponentsInChildren<engine::Renderer>(true)) {
            if (r->gameObject().CompareTag("Effect")) continue;
            ++hulls;
            if (r->GetMaterial().mainTexture() != texture) return false;
        }
        return hulls > 0;
    }
    MarketingScript* tool = nullptr;
};

TEST_F(MarketingScriptTest, EveryKindStandsOnTheRingUnderItsName) {
    ASSERT_EQ(tool->structures.size(), 8u);
    const auto& slots = tool->transform().Children();
    const auto& labels = app->scene().Find("Labels")->transform().Children();
    ASSERT_EQ(labels.size(), 8u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const engine::Vec3 p = slots[i]->Position();
        const float angle = engine::kDeg2Rad * 45.0f * static_cast<float>(i);
        EXPECT_NEAR(p.x, std::sin(angle) * MarketingScript::ringRadius, 1e-3f) << i;
        EXPECT_NEAR(p.y, 0.0f, 1e-4f);
        EXPECT_NEAR(p.z, std::cos(angle) * MarketingScript::ringRadius, 1e-3f) << i;
        const Structure& s = *tool->structures[i];
        EXPECT_EQ(s.Level(), 0);
        const engine::Transform& label = *labels[i];
        EXPECT_EQ(label.gameObject().GetComponent<engine::WorldText>()->text, s.gameObject().name);
        EXPECT_FALSE(s.gameObject().name.empty());
        EXPECT_NEAR(glm::length(label.Position() - (p + engine::Vec3{0.0f, 0.7f, 0.0f})), 0.0f,
                    1e-3f);
    }
}

TEST_F(MarketingScriptTest, TheStructuresSpinAboutTheVertical) {
    engine::Transform& slot = *tool->transform().Children()[2];
    const engine::Vec3 forward = slot.Forward();
    Frames(20);  // a second
    EXPECT_NEAR(glm::degrees(std::acos(std::clamp(glm::dot(forward, slot.Forward()), -1.0f, 1.0f))),
                MarketingScript::spinSpeed, 1.0f);
    EXPECT_NEAR(slot.Up().y, 1.0f, 1e-4f);
}

TEST_F(MarketingScriptTest, TheLevelAndMaterialStepsReachEveryStructure) {
    tool->UpgradeLevel();
    tool->UpgradeLevel();
    for (const auto& s : tool->structures) EXPECT_EQ(s->Level(), 100);
    const std::size_t tiers = tool->upgradeMats.size();
    ASSERT_GT(tiers, 1u);
    for (std::size_t step = 1; step <= tiers; ++step) {
        tool->UpgradeMat();
        EXPECT_EQ(tool->matIndex, static_cast<int>(step % tiers));
        EXPECT_TRUE(HullsWear(tool->upgradeMats[step % tiers])) << step;
    }
}

}  // namespace
}  // namespace game::testing
