#pragma once
// IVen: how a Vendetta drone reports to the boss that released it (Vendetta, or Vivoz
// Reborn in its drone phase). The drone knows its boss only through this, so either boss
// can own the same drones.
namespace game {

class IVen {
public:
    // Called once by every drone when it dies, however it dies (shot, rammed, cleared).
    virtual void VenDroneDestroyed() = 0;

protected:
    ~IVen() = default;
};

}  // namespace game
