#pragma once
// Screen-effect fades: four parameters of the screen-effects volume on the same object
// (focus distance, chromatic aberration, bloom intensity, bloom threshold) fade to values
// the game asks for and back to their defaults. While effects are switched off in the
// settings, requests are ignored.
#include <array>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class GameObject;
class PostProcessVolume;
}  // namespace engine

namespace game {

class PostPosMan : public engine::Component {
public:
    enum Layers { dof = 0, cab = 1, bloomInt = 2, bloomThr = 3, enumCount = 4 };

    static inline PostPosMan* instance = nullptr;

    // The settings switch's "on" mark.
    engine::Ref<engine::GameObject> toggltBtnFill;

    // Screen effects on (the saved `postActive`): switches the volume on or off, writes
    // the record and shows the switch's mark.
    bool IsActive() const { return isActive_; }
    void SetActive(bool on);
    // The settings switch.
    void ToggleActive() { SetActive(!isActive_); }

    void SetValue(Layers layer, float val, float timeTaken);
    void SetDefault(Layers layer, float timeTaken);
    float Value(Layers layer) const;
    float DefaultValue(Layers layer) const { return defaultVals_[layer]; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ChangeValueCroute(float val, Layers layer, float timeTaken);
    void Apply(Layers layer, float value);

    engine::PostProcessVolume* posVol_ = nullptr;
    std::array<float, enumCount> defaultVals_{};
    std::array<engine::RoutineHandle, enumCount> layerCoroutes_{};
    bool isActive_ = true;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
