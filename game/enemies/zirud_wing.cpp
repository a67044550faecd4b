/*
 * Keeps a pool of enemy bullets under one holder object and reuses them in turn. CustomAwake makes
 * the holder and fills the pool, and has to come before Fire, which does nothing while the pool is
 * empty. DestroyEffect removes the holder with its bullets and empties the list.
 */
#include "game/enemies/zirud_wing.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "game/enemies/bullet_enemy.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/sound_player.hpp"

namespace game {

void ZirudWing::CustomAwake(engine::Transform& bulletParent) {
    bulletHolder = scene().CreateObject("ZirudBullHolder", &bulletParent);
    FireSource = GetComponent<engine::AudioSource>();
    InitBullets();
}

void ZirudWing::InitBullets() {
    allBullets.clear();
    engine::GameObject* holder = bulletHolder.Get();
    if (!holder || !bulletType) return;
    // Worked out once for the whole pool: a maximum health of 1000 gives 12 a bullet, and with no
    // LevelMan the damage is 0.
    const MegaInt d = (LevelMan::instance ? LevelMan::instance->MaxHealth() : MegaInt(0)) *
                      MegaInt(kBulletHealthShare);
    for (int i = 0; i < kPoolSize; ++i) {
        engine::GameObject& o = scene().Instantiate(bulletType, engine::Vec3{0.0f},
                                                    engine::kIdentity, &holder->transform());
        auto* bullet = o.GetComponent<BulletEnemy>();
        if (!bullet) {
            engine::Log::Error("Zirud's bullet template " + bulletType.name +
                               " has no enemy bullet");
            // The same template would fail again on the next round, so the fill ends here.
            scene().Destroy(o);
            return;
        }
        bullet->bulletDmg = d;
        o.SetActive(false);
        allBullets.emplace_back(bullet);
    }
}

void ZirudWing::Fire() {
    if (allBullets.empty()) return;
    // The index moves on before use, so the first shot takes bullet 1 and bullet 9 is followed by
    // bullet 0.
    bulletIndex = (bulletIndex + 1) % static_cast<int>(allBullets.size());
    if (engine::AudioSource* source = FireSource.Get()) {
        if (!source->Clip()) source->SetClip(fireSound.Get());
        source->SetVolume(SoundPlayer::GetVolume(SoundPlayer::effect));
        source->SetPitch(engine::Random::Range(0.8f, 1.2f));
        source->Play();
    }
    BulletEnemy* bullet = allBullets[static_cast<std::size_t>(bulletIndex)].Get();
    engine::GameObject* port = gunPort.Get();
    if (bullet && port) bullet->Activate(port->transform());
}

void ZirudWing::DestroyEffect() {
    if (engine::GameObject* holder = bulletHolder.Get()) scene().Destroy(*holder);
    bulletHolder.Reset();
    allBullets.clear();
}

}  // namespace game
