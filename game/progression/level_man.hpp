#pragma once
// LevelMan: the spine of the running game. It owns the planet's health, fronts the money,
// the settlers and the level (which live in the progress record) and keeps their counters
// on screen, runs the 10 Hz game tick, raises the level events, applies every hit the
// planet takes, runs the planet's death and restoration, tints the planet white, pays the
// offline income and pauses the game while the window has no focus.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/render/gradient.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/progression/speech_catalogue.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class ParticleSystem;
class Renderer;
class Text;
class Transform;
}  // namespace engine

namespace game {

class PayoutUIMan;
class UIBar;
class pow_Invulnerable;

class LevelMan : public engine::Component {
public:
    // --- Class-level state, shared by the whole running game.
    static inline LevelMan* instance = nullptr;
    // False from the planet's death until it has been restored: no ticks, no damage.
    static inline bool Alive = true;
    static inline engine::Event<> LvFail;
    static inline engine::Event<> LvWin;
    static inline engine::Event<> LvStop;
    static inline engine::Event<> Tick;
    static inline engine::Transform* BulletHolder = nullptr;
    static inline engine::Transform* PickupHolder = nullptr;
    static inline float totalDmgMult = 1.0f;  // structure damage (the damage buff sets 3)
    static inline float tickMult = 1.0f;      // tick speed (the damage buff sets 2)
    static constexpr float ticksPerSecond = 10.0f;

    // --- Scene references (set by the scene's builder).
    engine::Ref<engine::Text> txtMoney, txtCitizens, txtCitizensAwait, txtLevel, txtIncome;
    engine::Ref<UIBar> barHealth;
    engine::Ref<engine::GameObject> planet, atmosphere, fleet;
    engine::Ref<engine::Renderer> planetRenderer;
    engine::Ref<engine::ParticleSystem> deathParticle;
    engine::Ref<engine::CanvasGroup> mainCG;
    // The menu's edge button bars, which leave and come back with the main interface.
    engine::Ref<engine::CanvasGroup> mainButtonsCG;
    // The structures' payout bars.
    engine::Ref<PayoutUIMan> payoutUIMan;
    // The pause menu's message line, where refusals are shown.
    engine::Ref<engine::Text> pauseMenuText;
    engine::Gradient planetDeathGradient;
    // Hull textures of the fleet's ships, one per level of the hits-taken upgrade.
    std::vector<engine::TexturePtr> upgradeMats;
    // Sounds, by their name in the game's sound library.
    std::string planetExplodeSound = "planet_explosion";
    std::string winSound = "level_won";
    std::string respawnSound = "respawn";
    // The invulnerability powerup, which rings when its shield takes a hit; without one
    // the shield's own clang plays.
    engine::Ref<pow_Invulnerable> invPow;
    std::string shieldDeflectSound = "shield_clang";

    // --- State.
    bool inLevel = false;
    float reactorResistance = 1.0f;  // every hit on the planet is multiplied by it
    bool invulnerable = false;       // while the field is being cleared
    bool shieldActive = false;       // while the invulnerability powerup runs
    bool awaitingRespawn = false;

    // --- Properties.
    MegaInt MaxHealth() const;
    MegaInt Health() const { return health_; }
    void SetHealth(MegaInt value);
    MegaInt Money() const;
    void SetMoney(MegaInt value);
    MegaInt Citizens() const;
    void SetCitizens(MegaInt value);
    MegaInt CitizensAwait() const;
    void SetCitizensAwait(MegaInt value);
    int Level() const;
    void SetLevel(int level);
    bool InLevel() const { return inLevel; }
    void SetInLevel(bool on);
    float LevelPercent() const;
    // The Ark may launch once the level is above 5 × planet² + 10.
    int ArkAvailableAt() const;
    void SetIncomeDisplay(MegaInt perSecond);

    // "Level 007": at least three digits.
    static std::string LevelText(int level);

    // --- Operations.
    void AddMoney(MegaInt v);
    void TakeDmg(MegaInt d, bool trueDam = false);
    // d is a fraction of the maximum health, softened by every death.
    void TakePercentDmg(float d, bool trueDam = false);
    void LevelWin();
    void LevelFail();
    void LevelStop();
    void SelfDestruct();
    void SetPlanetWhiteout(float newValue, float timeTaken);
    void SetPlanetWhiteoutPulse();
    void ExitGame();
    void AwaitingRespawnOff() { awaitingRespawn = false; }
    // Pays the structures' income for `timeAway`; with `message` the player is greeted with
    // a report. Balanced payouts grow with time^0.8.
    void PayoutTime(std::chrono::duration<double> timeAway, bool message, bool balanced);

    // Re-shows every counter from the progress record.
    void RefreshCounters();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    engine::Routine PlanetDeathCroute();
    engine::Routine WhiteoutCroute(float from, float to, float timeTaken);
    engine::Routine WhiteoutPulseCroute();
    engine::Routine FadeMainCroute(bool in);
    void StartFadeMain(bool in);
    void ApplyWhiteout(engine::Color c);
    static void PlayEffect(const std::string& clip, float pitch);
    // Through the dialogue box; `withRespawnAction` lets the planet return once it closes.
    void Say(Speaker speaker, std::string_view text, bool withRespawnAction);
    static void AddTrauma(float amount);

    MegaInt health_;
    float timeCounter_ = 0.0f;
    int tickCounter_ = 0;
    float whiteoutGradVal_ = 0.0f;
    engine::RoutineHandle whiteoutCrouteHolder_;
    engine::RoutineHandle fadeMainHolder_;
    std::optional<std::chrono::system_clock::time_point> pausedTime_;
    engine::EventToken winToken_{}, failToken_{}, notationToken_{};
    // The income last shown, written again when the number notation changes.
    MegaInt incomeShown_;

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        Alive = true;
        LvFail = {};
        LvWin = {};
        LvStop = {};
        Tick = {};
        BulletHolder = nullptr;
        PickupHolder = nullptr;
        totalDmgMult = 1.0f;
        tickMult = 1.0f;
    });
};

}  // namespace game
