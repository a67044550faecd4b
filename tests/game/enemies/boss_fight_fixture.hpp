#pragma once
// A story boss fought headless: the spawner holds the story's boss roster, a boss level is
// started with the next-level button, and the test fights with real player-bullet contacts
// (trigger spheres on the player bullets' layer moved onto a target for one frame and off
// again, so every placement is one hit). The planet has a renderer, so its white flash
// can be read, and the summary's tally runs.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/physics/sphere_collider.hpp"
#include "engine/render/gen/mesh_gen.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/boss_roster.hpp"
#include "game/enemies/enemy_boss.hpp"
#include "game/fleet/level_tally.hpp"
#include "tests/game/enemies/enemies_fixture.hpp"

namespace game::testing {

class BossFight : public EnemiesTest {
protected:
    static constexpr float kDt = 1.0f / 30.0f;
    static constexpr int kShots = 48;
    static inline const engine::Vec3 kAway{0.0f, 0.0f, 200.0f};

    void StartFight() {
        Start();
        spawner().bossEnemies = boss_roster::StoryBossTemplates();
        engine::GameObject& planet = scene().CreateObject("Planet");
        auto& look = planet.AddComponent<engine::MeshRenderer>();
        look.mesh = engine::gen::Sphere(1.9f, 16, 8);
        level().planetRenderer = &look;
        level().planetDeathGradient =
            engine::Gradient(engine::Color{0.0f, 0.0f, 0.0f, 1.0f}, engine::Color{1.0f});
        scene().CreateObject("Tally").AddComponent<LevelTally>();
        shots_.clear();
        for (int i = 0; i < kShots; ++i) {
            engine::GameObject& o = scene().CreateObject("Shot");
            o.layer = kLayerPlayerBullets;
            o.transform().SetPosition(kAway);
            auto& c = o.AddComponent<engine::SphereCollider>();
            c.radius = 0.25f;
            c.isTrigger = true;
            shots_.emplace_back(&o);
        }
        Frames(10, kDt);
    }

    // Story boss `number` on the next level, through the next-level button and the spawner;
    // null if none came.
    EnemyBoss* CallBoss(int number) {
        DataMan::Data().currentBossLevel = number;
        for (int i = 0; i < 600 && (level().InLevel() || spawner().spawning); ++i) Frame(kDt);
        Frames(90, kDt);  // the between-levels interface settles
        spawner().BtnNextLeve();
        for (int i = 0; i < 600; ++i) {
            Frame(kDt);
            if (EnemyBoss* boss = LivingBoss()) return boss;
        }
        return nullptr;
    }

    EnemyBoss* LivingBoss() {
        for (const auto& e : spawner().otherEnemiesList)
            if (auto* boss = dynamic_cast<EnemyBoss*>(e.Get()); boss && boss->alive) return boss;
        return nullptr;
    }

    // Frames until the boss has settled into its orbit.
    void AwaitOrbit(const EnemyBoss& boss) {
        for (int i = 0; i < 900 && boss.alive && !boss.inOrbit; ++i) Frame(kDt);
        ASSERT_TRUE(boss.inOrbit);
    }

    // `perTarget` bullets onto each target for one frame, then away for one frame.
    template <typename E>
    void Volley(const std::vector<E*>& targets, int perTarget = 1) {
        std::size_t next = 0;
        for (E* target : targets)
            for (int i = 0; i < perTarget && next < shots_.size(); ++i)
                shots_[next++]->transform().SetPosition(target->transform().Position());
        Frame(kDt);
        for (auto& shot : shots_) shot->transform().SetPosition(kAway);
        Frame(kDt);
    }

    // Volleys at whatever `targets` returns until `done`; false if the frames ran out.
    template <typename E>
    bool FightUntil(const std::function<bool()>& done,
                    const std::function<std::vector<E*>()>& targets, int maxRounds = 3000,
                    int perTarget = 1) {
        for (int i = 0; i < maxRounds; ++i) {
            if (done()) return true;
            Volley(targets(), perTarget);
        }
        return done();
    }

    std::vector<engine::Ref<engine::GameObject>> shots_;
};

}  // namespace game::testing
