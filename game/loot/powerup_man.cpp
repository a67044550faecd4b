#include "game/loot/powerup_man.hpp"

#include "engine/core/random.hpp"
#include "game/loot/powerup.hpp"

namespace game {

Powerup* PowerupMan::GetRandomPower() {
    std::vector<Powerup*> open;
    for (const engine::Ref<Powerup>& p : powerups)
        if (p && p->quant < p->maxQuant) open.push_back(p.Get());
    if (open.empty()) return nullptr;
    return open[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
}

void PowerupMan::AddCharge(Powerup* p) {
    if (p) p->SetQuant(p->quant + 1);
}

}  // namespace game
