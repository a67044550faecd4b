#pragma once
// Satellite: one of the four that orbit the planet for the upgrade menus. Its look follows
// its menu's progress: a step from 0 to 6 picks a hull texture tier and how many of its four
// model parts (the core, then three extensions) show. When the planet dies it shakes apart,
// glows white, bursts and waits out of view for the planet's return, then fades back in on
// a new orbit.
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

class BasicOrbit;

class Satellite : public engine::Component {
public:
    // The model parts, from the core (0) to the last extension (3).
    std::vector<engine::Ref<engine::GameObject>> models;
    int CurrentMatLevel = 0;
    engine::Ref<BasicOrbit> basicOrbit;  // found on the same object at creation
    bool waitingToRespawn = false;
    engine::Ref<engine::ParticleSystem> deathParticle;

    // Progress step 0..6 to texture tier and model index; any other step changes nothing.
    void SetLevel(int level);
    // Step floor(6 ÷ sigmaUpgrades × level), in float.
    void SetLevel(int level, int sigmaUpgrades);
    // Tier clamped to the hull textures there are, on every part that is not an effect.
    void SetMatLevel(int index);
    // Parts 0..index shown (none outside 0..3), wearing the current tier.
    void SetModelLevel(int index);

    // Breaks apart after `delay` seconds, with `explodeSound` as it bursts.
    void Break(float delay, std::string explodeSound);
    // Lets a broken satellite come back (at once if it waits, or when its breaking ends).
    void Release();

    // One frame of drift: moves by the balanced noise of `seed` at `noiseTime`, times
    // `scale`.
    void Drift(float seed, float noiseTime, float scale);
    // Every part that is not an effect glows the planet's whiteout colour at `position`.
    void SetWhiteout(float position);
    // Fades from white back to the hull over two seconds.
    void FadeBack();

    void Awake() override;

private:
    engine::Routine BreakCroute(float delay, std::string explodeSound);
    engine::Routine FadeBackCroute();

    // Shaking apart, before it waits for the respawn.
    bool breaking_ = false;
    // A respawn came while the satellite was still breaking.
    bool respawnDue_ = false;
    engine::RoutineHandle routine_;
};

}  // namespace game
