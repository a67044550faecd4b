// Reduced flashing over every flash the game plays: the screen's bloom and aberration
// pulses, the planet's whiteouts and a boss's invulnerable glow. Reduced, each rises to 30 %
// of its height above rest over twice its time, and still comes back to rest.
#include "game/shell/flash_comfort.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/render/gradient.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/post_process_volume.hpp"
#include "game/loot/pow_invulnerable.hpp"
#include "game/scene/level_effects.hpp"
#include "game/shell/post_pos_man.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

class FlashComfortTest : public EnemiesTest {
protected:
    // Start() comes first, and the effect objects are then added to the scene it leaves. The
    // planet's renderer goes to the level as well as to the fixture, so the whiteouts the level
    // plays land on the material the tests read.
    void SetUp() override {
        EnemiesTest::SetUp();
        Start();
        engine::GameObject& effects = scene().CreateObject("Effects");
        effects.AddComponent<engine::PostProcessVolume>();
        post = &effects.AddComponent<PostPosMan>();
        planet = &scene().CreateObject("Planet").AddComponent<engine::MeshRenderer>();
        level().planetRenderer = planet;
        level().planetDeathGradient =
            engine::Gradient(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{1.0f});
        Frames(10, kFrame);  // the effects settle on their defaults
    }
    // Rounds to the nearest whole frame, since a plain cast could drop one when the division lands
    // just under an integer: 0.5 s is 30 frames.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s / kFrame)), kFrame); }

    PostPosMan* post = nullptr;
    engine::MeshRenderer* planet = nullptr;
};

// Rest and peak are in the effect's own units and the rise is in seconds, all for the full flash;
// the reduced figures are derived from them in the loop.
struct Source {
    const char* name;
    float rest, peak, rise;
    std::function<void()> play;   // starts the flash
    std::function<float()> read;  // where it stands
};

TEST_F(FlashComfortTest, EveryFlashRisesLowerAndSlowerWhenReduced) {
    // The rest value is read while the table is built, so the layers must already have settled.
    // The inner lambdas copy their arguments because they outlive this call.
    const auto screen = [this](PostPosMan::Layers layer, float peak, float rise, const char* name) {
        return Source{name,
                      post->DefaultValue(layer),
                      peak,
                      rise,
                      [this, layer, peak, rise] { post->SetValue(layer, peak, rise); },
                      [this, layer] { return post->Value(layer); }};
    };
    const auto planetWhite = [this] { return planet->GetMaterial().GetColor("_WhiteOut").r; };
    // The glow's play function holds this ship by reference, so it has to live as long as the
    // table.
    AssembledShip ship = Ship(kOrb, kLance, kRing);
    ASSERT_TRUE(ship.cockpit);
    engine::Renderer* hull = nullptr;
    // With no break, the last renderer not tagged as an effect is the one measured.
    for (engine::Renderer* r :
         ship.cockpit->gameObject().GetComponentsInChildren<engine::Renderer>())
        if (!r->gameObject().CompareTag("Effect")) hull = r;
    ASSERT_NE(hull, nullptr);
    const Source sources[] = {
        screen(PostPosMan::bloomInt, 50.0f, 4.2f, "the planet's death: bloom"),
        screen(PostPosMan::cab, 1.5f, 2.0f, "the planet's death: aberration"),
        screen(PostPosMan::bloomInt, 50.0f, 5.0f, "the Ark's launch: bloom"),
        screen(PostPosMan::bloomInt, 40.0f, 3.0f, "the gamma bomb: bloom"),
        screen(PostPosMan::bloomInt, 3.0f, 4.0f, "the bolt: bloom"),
        screen(PostPosMan::bloomThr, 0.3f, 3.0f, "the bolt: bloom threshold"),
        screen(PostPosMan::cab, 0.6f, 0.3f, "a level's start signal: aberration"),
        {"the planet's death: whiteout", 0.0f, 1.0f, 3.0f,
         [this] { level().SetPlanetWhiteout(1.0f, 3.0f); }, planetWhite},
        {"a boss's last pulse on the planet", 0.0f, 1.0f, 0.2f,
         [this] { level().SetPlanetWhiteoutPulse(); }, planetWhite},
        {"the shield on the planet", 0.0f, pow_Invulnerable::kWhiteout,
         pow_Invulnerable::kWhiteoutSeconds,
         [this] {
             // Played straight on the level with the power-up's own constants, so a change to
             // those constants is followed here.
             level().SetPlanetWhiteout(pow_Invulnerable::kWhiteout,
                                       pow_Invulnerable::kWhiteoutSeconds);
         },
         planetWhite},
        {"an invulnerable boss's glow", 0.0f, 0.7f, 1.0f,
         [&ship] { ship.cockpit->SetWhiteout(0.7f, 1.0f); },
         [hull] { return hull->GetMaterial().GetColor("_WhiteOut").r; }},
    };
    for (const Source& s : sources) {
        for (const bool reduced : {false, true}) {
            SCOPED_TRACE(std::string(s.name) + (reduced ? ", reduced" : ", full"));
            FlashComfort::SetReduced(reduced);
            // Negative when the peak lies below rest; dividing by it still makes the share climb
            // from 0 to 1. A peak equal to rest would divide by zero.
            const float height = s.peak - s.rest;
            const float share = reduced ? FlashComfort::kPeakShare : 1.0f;
            s.play();
            float highest = 0.0f, atRise = 0.0f;
            // Twice the full rise, so a reduced flash has time to reach its peak: a 3 s rise is
            // watched for 360 frames.
            const int frames = static_cast<int>(std::lround(2.0f * s.rise / kFrame));
            for (int i = 1; i <= frames; ++i) {
                Frame(kFrame);
                const float above = (s.read() - s.rest) / height;
                highest = std::max(highest, above);
                // Counting starts at 1 and the reading follows the frame, so for a 3 s rise this
                // is the value after exactly 180 frames.
                if (i == static_cast<int>(std::lround(s.rise / kFrame))) atRise = above;
            }
            // For the boss's glow of 0.7, reduced, the top is about 0.21, a share of 0.3, and the
            // reading at 1 s is about 0.105, a share of 0.15.
            EXPECT_NEAR(highest, share, 0.03f) << "the peak, as a share of the full height";
            if (reduced)
                EXPECT_NEAR(atRise, share / 2.0f, 0.05f) << "halfway up at the full flash's peak";
            else
                EXPECT_GT(atRise, 0.95f);
            // Back to rest (a pulse's own fade included) for the next case.
            Seconds(1.5f);
            // Every effect is sent back, whichever one played, so no case starts from another's
            // leftovers. These fades must end within their half second in both modes.
            post->SetDefault(PostPosMan::bloomInt, 0.5f);
            post->SetDefault(PostPosMan::bloomThr, 0.5f);
            post->SetDefault(PostPosMan::cab, 0.5f);
            level().SetPlanetWhiteout(0.0f, 0.5f);
            ship.cockpit->SetWhiteout(0.0f, 0.5f);
            Seconds(0.5f + kFrame);
            EXPECT_NEAR(s.read(), s.rest, 1e-3f) << "at rest after the fade back";
        }
    }
}

// A reduced rise would stand far below 0.4 after half a second, so reaching it shows this layer
// keeps its full height and speed.
TEST_F(FlashComfortTest, TheMenusFocusBlurIsNoFlash) {
    FlashComfort::SetReduced(true);
    post->SetValue(PostPosMan::dof, 0.4f, 0.5f);
    Seconds(0.5f + kFrame);
    EXPECT_NEAR(post->Value(PostPosMan::dof), 0.4f, 1e-4f);
}

TEST_F(FlashComfortTest, ThePlanetsLastFlashStartsDimmerWhileReduced) {
    BuildPlanetDeathEffect(scene());
    engine::GameObject* flash = scene().Find("PlanetDeath/Flash");
    ASSERT_NE(flash, nullptr);
    auto& particles = *flash->GetComponent<engine::ParticleSystem>();
    const float full = particles.startColor.a;
    ASSERT_GT(full, 0.0f);
    // Going back to reduced a second time catches a share applied to the already dimmed alpha,
    // which would drift to 0.09 of full instead of returning to 0.3.
    for (const bool reduced : {true, false, true}) {
        FlashComfort::SetReduced(reduced);
        Frame(kFrame);
        EXPECT_FLOAT_EQ(particles.startColor.a, full * (reduced ? FlashComfort::kPeakShare : 1.0f))
            << (reduced ? "reduced" : "full");
    }
}

}  // namespace
}  // namespace game::testing
