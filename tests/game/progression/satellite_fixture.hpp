/*
 * Starts the spine's game with a satellite manager and a screen effects volume added through the
 * setup callback, then hands the level the textures and gradient that the tests compare against. A
 * test calls StartSatellites first, because the accessors dereference the manager's instance. It
 * then moves time on in fixed frames and reads the outcome from the parts' active flags and the
 * materials on their renderers.
 */
#pragma once
// The spine's game with the four satellites and the screen effects, the fleet's hull
// textures as the upgrade tiers and a black-to-white whiteout, for the satellites' tests.
#include <cstddef>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/post_process_volume.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/fleet/fleet_templates.hpp"
#include "game/progression/satellite.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/satellite_models.hpp"
#include "game/shell/basic_orbit.hpp"
#include "game/shell/post_pos_man.hpp"
#include "spine_fixture.hpp"

namespace game::testing {

class SatelliteTest : public SpineTest {
protected:
    static constexpr float kFrame = 0.05f;

    void StartSatellites() {
        Start([](engine::Scene& s) {
            engine::GameObject& effects = s.CreateObject("Screen Effects");
            auto& volume = effects.AddComponent<engine::PostProcessVolume>();
            volume.bloomIntensity = 0.9f;
            volume.chromaticAberration = 0.08f;
            auto& post = effects.AddComponent<PostPosMan>();
            auto& man = s.Find("Game")->AddComponent<SatelliteMan>();
            man.templates = satellite_models::All();
            man.postPos = &post;
        });
        level().upgradeMats = fleet_templates::HullTextures();
        // With black at one end and white at the other, the grey on a hull reads directly as
        // progress: 0.5 is halfway.
        level().planetDeathGradient =
            engine::Gradient(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{1.0f});
    }

    // Adding a half rounds to the nearest frame, so 0.95 s gives 19 frames even if the float
    // division lands just under 19.
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f), kFrame); }

    SatelliteMan& man() { return *SatelliteMan::instance; }
    Satellite& sat(SatelliteMan::SateliteNames s) {
        return *man().satellites[static_cast<std::size_t>(s)];
    }

    // Hidden parts are searched too, so a check on the hull also covers parts not shown yet.
    static std::vector<engine::Renderer*> Hull(engine::GameObject& o) {
        std::vector<engine::Renderer*> out;
        for (engine::Renderer* r : o.GetComponentsInChildren<engine::Renderer>(true))
            if (!r->gameObject().CompareTag("Effect")) out.push_back(r);
        return out;
    }
    static std::vector<bool> Shown(const Satellite& s) {
        std::vector<bool> out;
        for (const auto& part : s.models) out.push_back(part->ActiveSelf());
        return out;
    }
    // The whiteout of every hull part of `s` is `c`.
    static void ExpectWhiteout(Satellite& s, engine::Color c, float tolerance = 0.02f) {
        // The distance runs over the whole colour: three channels each off by 0.01 make 0.017,
        // still inside the default 0.02.
        for (const auto& part : s.models)
            for (engine::Renderer* r : Hull(*part))
                EXPECT_LT(glm::distance(r->SharedMaterial()->GetColor("_WhiteOut"), c), tolerance)
                    << part->name;
    }
};

}  // namespace game::testing
