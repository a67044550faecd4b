#pragma once
// The four satellites that stand for the upgrade menus. They are built with the menus;
// until then the planet's death has none to take away or bring back.
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class Transform;
}

namespace game {

class SatelliteMan : public engine::Component {
public:
    enum SateliteNames { former = 0, reactor = 1, shipyard = 2, ark = 3 };

    static inline SatelliteMan* instance = nullptr;

    void DestroySatellites() {}
    void RespawnSatellites() {}
    // The look of a satellite follows how much of its menu is bought (s of t levels).
    void SetLevel(SateliteNames /*satellite*/, int /*s*/, int /*t*/) {}
    // The model and the material of satellite s follow its menu's purchases.
    static void SetModelLevel(SateliteNames /*s*/, int /*level*/) {}
    static void SetMatLevel(SateliteNames /*s*/, int /*level*/) {}
    // Where satellite s is, for the camera to fly to when its menu opens.
    static engine::Transform* GetSatTrans(SateliteNames /*satellite*/) { return nullptr; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

private:
    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
