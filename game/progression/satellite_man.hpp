#pragma once
// SatelliteMan: the four satellites that orbit the planet for the upgrade menus (the
// former, the reactor, the shipyard and the Ark). It creates them from their templates,
// tells each how far its menu has come, tells the menus where each one is, breaks them
// apart when the planet dies and brings them back with it, and plays the Ark's launch.
#include <array>
#include <string>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Transform;
}

namespace game {

class PostPosMan;
class Satellite;

class SatelliteMan : public engine::Component {
public:
    enum SateliteNames { former = 0, reactor = 1, shipyard = 2, ark = 3 };
    static constexpr int kSatelliteCount = 4;

    static inline SatelliteMan* instance = nullptr;

    // The four satellite models, in the order of SateliteNames.
    std::array<engine::Prefab, kSatelliteCount> templates;
    // The created satellites, by SateliteNames.
    std::array<engine::Ref<Satellite>, kSatelliteCount> satellites;
    // Sounds, by their name in the game's sound library: a satellite breaking, and the
    // Ark's launch at its start and at its flash.
    std::string explodeSound = "satellite_explosion";
    std::array<std::string, 2> arkResetSounds{"ark_launch_start", "ark_launch_flash"};
    engine::Ref<PostPosMan> postPos;

    // Breaks all four apart, each after its own short delay.
    void DestroySatellites();
    // Brings back every broken satellite together.
    void RespawnSatellites();
    // Satellite s shows progress step floor(6 ÷ totalUpgrades × level).
    static void SetLevel(SateliteNames satellite, int level, int totalUpgrades);
    static void SetMatLevel(SateliteNames satellite, int level);
    static void SetModelLevel(SateliteNames satellite, int level);
    // Where satellite s is, for the camera to fly to when its menu opens; null when there is
    // none.
    static engine::Transform* GetSatTrans(SateliteNames satellite);
    // The Ark's launch: it glows white over `endTime` seconds, flashes and comes back on a
    // new orbit.
    void ArkReset(float endTime);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static Satellite* Get(SateliteNames satellite);
    void PlayEffect(const std::string& clip, float pitch) const;
    engine::Routine ArkResetCroute(float endTime);

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
