#pragma once
// Camera shake: a "trauma" level in [0, 1] becomes a decaying noise shake of the object it
// sits on (a holder inside the camera rig). Hits on the planet, deaths and story moments
// add trauma; the shake's strength is linear in it and it dies away faster the larger it is.
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"

namespace game {

class CamShake : public engine::Component {
public:
    static inline CamShake* instance = nullptr;
    // The share of the shake's strength a reduced shake keeps: enough to feel a hit.
    static constexpr float kReducedStrength = 0.35f;

    bool camShakeAcive = true;    // the settings toggle, kept in the save
    bool reducedShake = false;    // the comfort setting, kept in the save
    float traumaMult = 16.0f;     // noise speed
    float traumaMag = 0.8f;       // position amplitude
    float traumaRotMag = 17.0f;   // degrees of rotation per unit of offset
    float traumaDepthMag = 0.6f;  // share of the amplitude along the depth axis
    float traumaDecay = 1.3f;

    float Trauma() const { return trauma_; }
    void SetTrauma(float value);
    void AddTrauma(float amount) { SetTrauma(trauma_ + amount); }
    // Holds the trauma at least at m.
    void MinTrauma(float m);
    // The offset at full trauma: the full amplitude, or its reduced share.
    float Amplitude() const { return traumaMag * (reducedShake ? kReducedStrength : 1.0f); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    engine::Vec3 GetVec3() const;

    float trauma_ = 0.0f;
    float timeCounter_ = 0.0f;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
