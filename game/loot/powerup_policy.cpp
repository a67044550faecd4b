/*
 * Uses at most one powerup per call. Play gathers the level, the charges and the living enemies
 * into a State, Choose turns that State alone into an index, and Play calls Action on the powerup
 * at that index. Because Choose reads nothing else, its rules can be followed from the State's
 * values.
 */
#include "game/loot/powerup_policy.hpp"

#include <glm/glm.hpp>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "game/enemies/enemy_base.hpp"
#include "game/fleet/ship_man.hpp"
#include "game/loot/powerup.hpp"
#include "game/loot/powerup_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"

namespace game::powerup_policy {

namespace {

// The beam's strip, with a little room: enemies nearer its axis than this are in it.
constexpr float kLineHalfWidth = 0.8f;

bool Wants(const State& s, int kind) {
    const bool anyone = s.enemies > 0;
    switch (kind) {
        case kShield:
            // Low health alone is not enough: with no enemy alive the shield stays unspent.
            return s.healthShare < kShieldBelow && anyone;
        case kBomb:
            return s.enemies >= kCrowd;
        case kBuff:
            return s.bossOnField || (s.miniBossLevel && s.enemies >= kMiniBossCrowd);
        case kBolt:
            return s.enemiesInLine >= kLinedUp;
        default:
            return false;
    }
}

}  // namespace

int Choose(const State& s) {
    // The planet first, then the biggest effect.
    for (int kind : {kShield, kBomb, kBuff, kBolt})
        if (s.usable[static_cast<std::size_t>(kind)] && Wants(s, kind)) return kind;
    // Reached only when no usable powerup met its own rule. A single enemy off the axis lets a
    // full bomb go but holds a full bolt back, since the bolt needs a target in line.
    for (int kind : {kShield, kBomb, kBuff, kBolt}) {
        const auto k = static_cast<std::size_t>(kind);
        const bool target = kind == kBolt ? s.enemiesInLine > 0 : s.enemies > 0;
        if (s.usable[k] && s.full[k] && target) return kind;
    }
    return -1;
}

void Play() {
    LevelMan* level = LevelMan::instance;
    PowerupMan* man = PowerupMan::instance;
    EnemiesMan* enemies = EnemiesMan::instance;
    if (!level || !man || !enemies || !level->InLevel() || !LevelMan::Alive) return;
    // The kinds index this list directly below, so it must hold all four.
    if (man->powerups.size() < 4) return;

    // Nothing to use, nothing to look at: most frames end here.
    State s;
    bool anyUsable = false;
    for (std::size_t k = 0; k < 4; ++k) {
        const Powerup* p = man->powerups[k].Get();
        s.usable[k] = p && p->CanUse();
        s.full[k] = p && p->quant >= p->maxQuant;
        anyUsable = anyUsable || s.usable[k];
    }
    if (!anyUsable) return;
    const MegaInt max = level->MaxHealth();
    // With a maximum of zero the share keeps its default of 1, which avoids the division and
    // leaves the shield unwanted.
    if (max > MegaInt(0)) s.healthShare = (level->Health() / max).ToFloat();
    // Level 0 is ruled out first because its remainder is always 0.
    s.miniBossLevel = level->Level() > 0 && level->Level() % EnemiesMan::newBossLevel == 0;
    const engine::Vec3 axis = ShipMan::instance ? ShipMan::instance->transform().Up() : engine::kUp;
    for (const auto* list : {&enemies->enemiesList, &enemies->otherEnemiesList})
        for (const engine::Ref<Enemy>& e : *list) {
            if (!e || !e->alive) continue;
            ++s.enemies;
            if (e->isBoss) s.bossOnField = true;
            const engine::Vec3 p = e->transform().Position();
            const float along = glm::dot(p, axis);
            // `along` is the distance up the axis from the world origin, and taking that part away
            // leaves the distance to the side. With the axis (0, 1, 0), an enemy at (0.5, 3, 0)
            // has along 3 and side 0.5, so it counts; at (0.5, -3, 0) it is behind and does not.
            // This relies on an axis of unit length.
            if (along > 0.0f && glm::length(p - axis * along) < kLineHalfWidth) ++s.enemiesInLine;
        }
    // Choose returns only usable kinds, and a null slot was never marked usable, so the pointer is
    // valid here.
    if (const int pick = Choose(s); pick >= 0)
        man->powerups[static_cast<std::size_t>(pick)]->Action();
}

}  // namespace game::powerup_policy
