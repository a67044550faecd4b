// Loot drawn in a real window (Xvfb under scripts/test), saved to /tmp for a look: three
// wrecks scatter coins, crystals and charge cells that tumble, then streak to the planet,
// and an augment orb glows beside them. Every piece in view is drawn.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/platform/window.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "game/defences/planet_templates.hpp"
#include "game/loot/augment_orb.hpp"
#include "tests/game/loot/loot_fixture.hpp"

namespace game::testing {
namespace {

class LootWindow : public LootTest {
protected:
    bool Windowed() const override { return true; }

    void SetUp() override {
        LootTest::SetUp();
        if (IsSkipped()) return;
        engine::GameObject& cam = scene().CreateObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().SetPosition(engine::Vec3{0.0f, 0.0f, -14.0f});
        camera_ = &cam.AddComponent<engine::Camera>();
        camera_->fieldOfView = 60.0f;
        engine::GameObject& sun = scene().CreateObject("Sun");
        sun.transform().SetRotation(engine::LookRotation(engine::Vec3{0.6f, -0.3f, 0.75f}));
        auto& light = sun.AddComponent<engine::Light>();
        light.intensity = 1.2f;
        light.ambient = engine::Color{0.12f, 0.14f, 0.2f, 1.0f};
        scene().Instantiate(planet_templates::Planets().front(), nullptr);
    }

    void Save(const std::string& file) {
        std::string error;
        if (app_->window()->SavePng(file, error)) std::printf("loot written to %s\n", file.c_str());
    }

    // The brightest pixel within a few pixels of where `world` is drawn.
    int Brightest(const std::vector<std::uint8_t>& px, int w, int h, engine::Vec3 world) const {
        const engine::Vec3 p = camera_->WorldToScreenPoint(world);
        int best = 0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const int x = static_cast<int>(p.x) + dx;
                const int y = h - static_cast<int>(p.y) + dy;
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                       static_cast<std::size_t>(x)) *
                                      4;
                best = std::max(best, px[i] + px[i + 1] + px[i + 2]);
            }
        return best;
    }

    // Every piece of loot still in flight is drawn brighter than the night around it.
    template <typename Kind>
    void ExpectDrawn(const std::vector<std::uint8_t>& px, int w, int h) {
        for (Kind* k : Loot<Kind>()) {
            if (k->Collected()) continue;
            EXPECT_GT(Brightest(px, w, h, k->transform().Position()), 150)
                << k->ClassName() << " at " << k->transform().Position().x << ", "
                << k->transform().Position().y;
        }
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(LootWindow, WrecksScatterLootThatStreaksToThePlanetBesideAnAugmentOrb) {
    const engine::Vec3 wrecks[] = {{-5.5f, 2.5f, 0.0f}, {5.0f, 3.5f, 0.0f}, {1.5f, -5.0f, 0.0f}};
    for (const engine::Vec3& at : wrecks) Bare(6, at).SpawnLoot(3.0f, 2.5f, 1.0f);
    spawner().SpawnAugmentOrb(engine::Vec3{-3.0f, -3.5f, 0.0f});
    Seconds(0.9f);
    Save("/tmp/halcyra_loot_burst.png");
    int w = 0, h = 0;
    std::vector<std::uint8_t> px = app_->window()->ReadPixels(w, h);
    ASSERT_GT(w, 0);
    ExpectDrawn<PickupCoin>(px, w, h);
    ExpectDrawn<PickupMineral>(px, w, h);
    ExpectDrawn<PickupPower>(px, w, h);
    ASSERT_EQ(AugmentOrb::All().size(), 1u);
    EXPECT_GT(Brightest(px, w, h, AugmentOrb::All().front()->transform().Position()), 200);

    Seconds(1.3f);  // the first pieces are homing
    Save("/tmp/halcyra_loot_homing.png");
    px = app_->window()->ReadPixels(w, h);
    ExpectDrawn<PickupCoin>(px, w, h);
    ExpectDrawn<PickupMineral>(px, w, h);
}

}  // namespace
}  // namespace game::testing
