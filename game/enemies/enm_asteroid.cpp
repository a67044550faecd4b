/*
 * Runs an asteroid from its push toward the origin to its break-up. CustomAwake scales the health
 * and picks astColor, which the fragments later shade, so it has to run before a death.
 * OnTriggerEnter settles planet and ship contacts itself, through DestroyEffect without credit,
 * and hands the rest to Enemy. DestroyEffect marks the rock dead, pays out if credited, tells the
 * spawner, sets off effects and fragments, and destroys the object last.
 */
#include "game/enemies/enm_asteroid.hpp"

#include <string>

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/layers.hpp"
#include "game/enemies/destroy_effect.hpp"
#include "game/fleet/ship_indevidual.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

namespace {

// Renderers tagged Effect keep their own colours.
void Recolour(engine::GameObject& o, engine::Color c) {
    for (engine::Renderer* r : o.GetComponentsInChildren<engine::Renderer>())
        if (!r->gameObject().CompareTag("Effect")) r->GetMaterial().SetColor(c);
}

void PlayEffect(const std::string& name, float pitch) {
    if (SoundPlayer* player = SoundPlayer::Master())
        player->PlayNamed(name, SoundPlayer::effect, pitch, 1.0f);
}

}  // namespace

void Enm_Asteroid::CustomAwake(int _level, float _scaleFactor, bool setAsBoss) {
    Enemy::CustomAwake(_level, _scaleFactor, setAsBoss);
    // The multiplier works on the maxHealth left by the base set-up, so it must follow that call;
    // health is then raised to match.
    maxHealth = maxHealth * MegaInt(BalanceVars::enmHealth_OtherMult);
    health = maxHealth;
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // The push points at the origin and grows with distance: from 20 units out it is 60 to 80.
        // It is given once, so nothing here steers the rock afterwards.
        body->AddForce(-transform().Position() * engine::Random::Range(3.0f, 4.0f),
                       engine::ForceMode::Force);
        body->AddTorque(engine::EulerAngles(engine::Random::RotationUniform()) *
                            engine::Random::Range(0.04f, 0.14f),
                        engine::ForceMode::Force);
    }
    // Without a running level the saved one counts.
    const int current =
        LevelMan::instance ? LevelMan::instance->Level() : DataMan::Data().currentLevel;
    // Level 30 gives 0.4; from level 120 on the clamp holds the last colour.
    astColor = astGrad.Evaluate(engine::Clamp01(0.2f + static_cast<float>(current) / 150.0f));
    Recolour(gameObject(), astColor);
    PlayEffect("asteroid_rumble", EffectPitch());
}

void Enm_Asteroid::OnTriggerEnter(engine::Collider& col) {
    if (alive) {
        const int layer = col.gameObject().layer;
        if (layer == kLayerPlanetBody) {
            // Dying first clears alive, so a second contact cannot hurt the planet or a ship
            // again. maxHealth is still read afterwards, so the object has to outlive this call.
            // The damage rests on full health, not on what is left.
            DestroyEffect(false);
            if (LevelMan* lm = LevelMan::instance)
                lm->TakeDmg(maxHealth * MegaInt(BalanceVars::enmOther_HealthToDam), false);
            return;
        }
        if (layer == kLayerShips) {
            DestroyEffect(false);
            if (auto* ship = col.gameObject().GetComponent<ShipIndevidual>()) ship->TakeHit();
            return;
        }
    }
    Enemy::OnTriggerEnter(col);
}

void Enm_Asteroid::DestroyEffect(bool credit) {
    alive = false;
    if (credit)
        CreditKill(BalanceVars::enmDropOther_CoinChance, BalanceVars::enmDropOther_MineralChance,
                   BalanceVars::enmDropOther_PowerupChance);
    gameObject().tag = "EnmElse";
    gameObject().layer = kLayerDefault;
    EnemiesMan* spawner = EnemiesManInstance.Get();
    // Passes false even for a credited kill, since asteroids are not among the level's counted
    // enemies.
    if (spawner) spawner->EnemyKilled(false);
    if (spawner && spawner->destroyEffectParticle)
        scene().Instantiate(spawner->destroyEffectParticle, transform().Position(),
                            engine::kIdentity, LevelMan::BulletHolder);
    BreakIntoFragments();
    if (SoundPlayer* player = SoundPlayer::Master();
        player && spawner && !spawner->destroyEffectSounds.empty()) {
        const auto& sounds = spawner->destroyEffectSounds;
        // The upper bound is exclusive, so the draw is a valid index as long as the list is not
        // empty, which the condition checks.
        player->PlayNamed(sounds[static_cast<std::size_t>(
                              engine::Random::Range(0, static_cast<int>(sounds.size())))],
                          SoundPlayer::effect, EffectPitch(), 1.0f);
    }
    PlayEffect("asteroid_crack", EffectPitch());
    scene().Destroy(gameObject());
}

void Enm_Asteroid::BreakIntoFragments() {
    const EnemiesMan* spawner = EnemiesManInstance.Get();
    // An empty list leaves no index to draw, so the rock then vanishes without fragments.
    if (!spawner || spawner->destroyEffectModelsAsteroid.empty()) return;
    const auto& models = spawner->destroyEffectModelsAsteroid;
    const int n = engine::Random::Range(3, 7);
    for (int i = 0; i < n; ++i) {
        const auto pick =
            static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(models.size())));
        engine::GameObject& piece =
            scene().Instantiate(models[pick], transform().Position(),
                                engine::Random::RotationUniform(), transform().Parent());
        // Dividing by the count makes many pieces smaller: with scaleFactor 1, three pieces
        // measure 0.4 to 0.6 and six 0.2 to 0.3.
        piece.transform().SetLocalScale(engine::Vec3{1.0f} * engine::Random::Range(1.2f, 1.8f) *
                                        scaleFactor / static_cast<float>(n));
        engine::Color shade = astColor * engine::Random::Range(0.4f, 1.0f);
        // Only the brightness varies, so alpha is put back after the scaling.
        shade.a = astColor.a;
        Recolour(piece, shade);
        piece.layer = kLayerDebris;
        // The qualifier is needed: inside this class plain DestroyEffect names the method, not the
        // component.
        piece.AddComponent<game::DestroyEffect>();
    }
}

}  // namespace game
