/*
 * Carries a level from its hits to its outcome. TakeDmg lowers health_ and calls LevelFail when
 * none is left, while LevelWin books a won level; both raise an event that OnEnable has tied to
 * LevelStop, which leaves the level and raises LvStop. A loss also starts PlanetDeathCroute, which
 * turns Alive off, plays the explosion, waits until awaitingRespawn is cleared by the end of Say's
 * speech, and then restores the planet from lastHealth. Money, settlers and level are read from
 * and written to DataMan::Data(), so Start loads that record before it shows counters or pays for
 * time away.
 */
#include "game/progression/level_man.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/slow_frames.hpp"
#include "engine/core/time.hpp"
#include "engine/platform/app.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/core/number_text.hpp"
#include "game/core/tovik_library.hpp"
#include "game/fleet/weapon_man.hpp"
#include "game/loot/pow_invulnerable.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/google_manager.hpp"
#include "game/progression/level_end_man.hpp"
#include "game/progression/offline_payout.hpp"
#include "game/progression/satellite_man.hpp"
#include "game/progression/text_box_man.hpp"
#include "game/shell/away_panel.hpp"
#include "game/shell/cam_shake.hpp"
#include "game/shell/flash_comfort.hpp"
#include "game/shell/pause_menu.hpp"
#include "game/shell/post_pos_man.hpp"
#include "game/shell/settings_man.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shell/tips_manager.hpp"
#include "game/shell/ui_bar.hpp"
#include "game/shops/ark_upgrade_man.hpp"
#include "game/shops/collider_man.hpp"
#include "game/shops/reactor_upgrade_man.hpp"

namespace game {

namespace {

// A reference the scene left unset is skipped, so the setters below still store their values when
// there is no display.
void SetText(const engine::Ref<engine::Text>& t, std::string s) {
    if (t) t->text = std::move(s);
}

}  // namespace

// --- Life cycle ---------------------------------------------------------------------------

void LevelMan::Awake() {
    instance = this;
    reactorResistance = 1.0f;
    if (engine::GameObject* b = scene().Find("Effects/Temp/BulletHolder"))
        BulletHolder = &b->transform();
    if (engine::GameObject* p = scene().Find("Effects/Temp/PickupHolder"))
        PickupHolder = &p->transform();
}

void LevelMan::OnDestroy() {
    // Cleared only while it still names this object; a LevelMan that woke later has put itself
    // there and must keep its place.
    if (instance == this) instance = nullptr;
}

// LevelWin and LevelFail do not call LevelStop themselves; the first two subscriptions do it when
// the events fire. The events are static and can outlive this object, and the lambdas hold `this`,
// so OnDisable needs the tokens to take the subscriptions off again.
void LevelMan::OnEnable() {
    failToken_ = LvFail.Subscribe([this] { LevelStop(); });
    winToken_ = LvWin.Subscribe([this] { LevelStop(); });
    notationToken_ = NumberNotationChanged.Subscribe([this] { RefreshCounters(); });
}

void LevelMan::OnDisable() {
    LvFail.Unsubscribe(failToken_);
    LvWin.Unsubscribe(winToken_);
    NumberNotationChanged.Unsubscribe(notationToken_);
}

void LevelMan::Start() {
    if (DataMan::instance) {
        // Loading comes before the counters and the payout, because both read the record:
        // lastPlayed, the level and the damage per tick.
        DataMan::instance->Load();
        if (!DataMan::instance->loadNotice.empty())
            Say(Speaker::System, DataMan::instance->loadNotice, false);
    }
    RefreshCounters();
    const auto away = engine::Time::Now() - DataMan::Data().lastPlayed;
    PayoutTime(std::chrono::duration<double>(away), true, true);
    if (TipsManager::instance) TipsManager::instance->CustomAwake();
    if (PostPosMan::instance) PostPosMan::instance->SetActive(DataMan::Data().postActive);
    if (SettingsMan::instance) SettingsMan::instance->RequestFullScreen(true);
}

void LevelMan::OnApplicationFocus(bool focused) {
    if (!focused) {
        engine::Time::timeScale = 0.0f;
        pausedTime_ = engine::Time::Now();
        return;
    }
    // A focus gain without an earlier loss (as some platforms report at start-up) pays
    // nothing: the start-up payout already covered the time the game was closed.
    if (pausedTime_)
        PayoutTime(std::chrono::duration<double>(engine::Time::Now() - *pausedTime_), false, false);
    // Forgotten once paid, so a second focus gain in a row does not pay for the same absence
    // again.
    pausedTime_.reset();
    // Back to the pause menu's creep if it is still open.
    engine::Time::timeScale = PauseMenu::Paused() ? PauseMenu::pausedTimeScale : 1.0f;
    if (SettingsMan::instance) SettingsMan::instance->RequestFullScreen(false);
}

// --- The game tick ---------------------------------------------------------------------------

void LevelMan::Update() {
    if (!Alive) return;
    constexpr float kTickSeconds = 1.0f / ticksPerSecond;
    // tickMult scales the time added, so at 2 the 0.1 s threshold is reached after 0.05 s of game
    // time. A counter at 0.25 fires one tick and keeps 0.05: 0.25 - 0.1 leaves 0.15, and the
    // remainder by 0.1 drops the further whole tick.
    timeCounter_ += engine::Time::deltaTime * tickMult;
    if (timeCounter_ < kTickSeconds) return;
    // At most one tick a frame, and the time past it carries over: dropping it would make
    // the tick (and with it income, regeneration and structure fire) slower at low frame
    // rates. Whatever a slow frame holds beyond one more tick is let go, so ticks never bank.
    timeCounter_ = std::fmod(timeCounter_ - kTickSeconds, kTickSeconds);
    Tick.Invoke();
    if (++tickCounter_ >= 11) {
        tickCounter_ = 0;
        if (ReactorUpgradeMan::instance)
            SetHealth(Health() + ReactorUpgradeMan::instance->healthRegenPerSecond);
    }
}

// --- Properties ---------------------------------------------------------------------------

MegaInt LevelMan::MaxHealth() const {
    return ReactorUpgradeMan::instance ? ReactorUpgradeMan::instance->totalHealth
                                       : ReactorUpgradeMan::GetTotalHealth(0);
}

// Caps the value at the maximum but sets no floor: a deadly hit may leave health_ below zero, and
// TakeDmg tests for zero or less right after calling this.
void LevelMan::SetHealth(MegaInt value) {
    const MegaInt max = MaxHealth();
    if (value > max) value = max;
    health_ = value;
    // The reactor's total is zero until its levels are loaded; the bar waits for it.
    if (barHealth && max > MegaInt(0)) barHealth->SetBarValue((value / max).ToFloat());
}

MegaInt LevelMan::Money() const {
    return DataMan::Data().money;
}

void LevelMan::SetMoney(MegaInt value) {
    DataMan::Data().money = value;
    SetText(txtMoney, "$" + value);
}

MegaInt LevelMan::Citizens() const {
    return DataMan::Data().citizens;
}

void LevelMan::SetCitizens(MegaInt value) {
    DataMan::Data().citizens = value;
    SetText(txtCitizens, "Settlers\n" + value);
}

MegaInt LevelMan::CitizensAwait() const {
    return DataMan::Data().citizensAwait;
}

void LevelMan::SetCitizensAwait(MegaInt value) {
    DataMan::Data().citizensAwait = value;
    SetText(txtCitizensAwait, "Awaiting Transport\n" + value);
}

int LevelMan::Level() const {
    return DataMan::Data().currentLevel;
}

std::string LevelMan::LevelText(int level) {
    // The longest int, -2147483648, takes 11 characters and a terminator, so 16 is enough. Levels
    // above 999 are not cut: 1234 gives "Level 1234".
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", level);
    return std::string("Level ") + digits;
}

void LevelMan::SetLevel(int level) {
    SetText(txtLevel, LevelText(level));
    DataMan::Data().currentLevel = level;
}

void LevelMan::SetInLevel(bool on) {
    // The health on entering a level is what PlanetDeathCroute later restores from. Leaving a
    // level does not touch it; LevelWin writes the health after the win itself.
    if (on) DataMan::Data().lastHealth = health_;
    inLevel = on;
    // The collider sells only between levels.
    if (ColliderMan::instance) ColliderMan::instance->UpdateUI();
}

float LevelMan::LevelPercent() const {
    // The casts keep the division from being a whole-number one: level 50 of a maximum of 200
    // gives 0.25 and not 0. Levels past the maximum stay at 1.
    return std::clamp(static_cast<float>(Level()) / static_cast<float>(BalanceVars::level_Max),
                      0.0f, 1.0f);
}

int LevelMan::ArkAvailableAt() const {
    const int p = DataMan::instance ? DataMan::instance->planetData.planetLevel : 0;
    // Planet level 3 gives 5 × 9 + 10 = 55; planet level 0, or no DataMan, gives 10.
    return 5 * p * p + 10;
}

void LevelMan::SetIncomeDisplay(MegaInt perSecond) {
    // Kept even when no text is found, so that RefreshCounters can show the same income again in a
    // new notation.
    incomeShown_ = perSecond;
    engine::Text* t = txtIncome.Get();
    // The display sits deep in the heads-up display; a scene that does not hand it over
    // may still keep it at its root.
    if (!t)
        if (engine::GameObject* o = scene().Find("IncomeDisplay"))
            t = o->GetComponentInChildren<engine::Text>();
    if (t) t->text = "Income (sec): $" + RateText(perSecond);
}

// Sends each value through its own setter, which rebuilds the text in the current notation. The
// values stay as they were, except that health_ comes down if it is above the present maximum.
void LevelMan::RefreshCounters() {
    SetMoney(Money());
    SetCitizens(Citizens());
    SetCitizensAwait(CitizensAwait());
    SetLevel(Level());
    SetHealth(health_);
    SetIncomeDisplay(incomeShown_);
}

// --- Money and damage ---------------------------------------------------------------------------

void LevelMan::AddMoney(MegaInt v) {
    // Ark upgrade 8 scales the money alone. The settlers are worked out from the unscaled v and
    // scaled by upgrade 4: with upgrade 8 at 2, a v of 100 earns 200, but the settlers still
    // follow from 100.
    const MegaInt earned = v * MegaInt(ArkUpgradeMan::ArkUpgrades[8]);
    SetMoney(Money() + earned);
    DataMan::Data().statistics.moneyEarned += earned;
    SetCitizensAwait(CitizensAwait() + (v / MegaInt(BalanceVars::incomeCit_Mult)) *
                                           MegaInt(ArkUpgradeMan::ArkUpgrades[4]));
}

void LevelMan::AddTrauma(float amount) {
    if (CamShake::instance) CamShake::instance->AddTrauma(amount);
}

void LevelMan::TakeDmg(MegaInt d, bool trueDam) {
    // A true hit goes through the shield but not through `invulnerable`, and neither kind counts
    // outside a level or while the planet is dead.
    if (Alive && inLevel && !invulnerable && (!shieldActive || trueDam)) {
        const MegaInt dealt = d * MegaInt(reactorResistance);
        SetHealth(Health() - dealt);
        if (Health() <= MegaInt(0)) {
            // Returns before the shake below, because the death routine adds its own trauma.
            LevelFail();
            return;
        }
        // The shake follows the share of maximum health lost: a hit of 5% adds 0.05 × 8 = 0.4
        // trauma.
        AddTrauma((dealt / MaxHealth()).ToFloat() * 8.0f);
    } else if (shieldActive) {
        // Reached by a refused hit while the shield is up, so the player hears that it landed.
        if (pow_Invulnerable* shield = invPow.Get())
            shield->PlayClang();
        else
            PlayEffect(shieldDeflectSound, 1.0f);
    }
}

void LevelMan::TakePercentDmg(float d, bool trueDam) {
    // With a maximum of 1000, a precentDamMult of 0.8 and d at 0.1, the hit is 80 before TakeDmg
    // applies reactorResistance.
    TakeDmg(MaxHealth() * MegaInt(DataMan::Data().precentDamMult * d), trueDam);
}

void LevelMan::SelfDestruct() {
    if (!Alive || !inLevel) {
        SetText(pauseMenuText, "Can only destruct while in level");
        return;
    }
    if (EnemiesMan::instance) EnemiesMan::instance->SetHoldNextLevel(false);
    // Doubled to leave room for reactorResistance: at 0.6, a health of 500 takes 600 and still
    // falls below zero. Passed as true damage so that a running shield does not stop it.
    TakeDmg(health_ * MegaInt(2), true);
}

// --- Level events ---------------------------------------------------------------------------

void LevelMan::LevelWin() {
    const engine::TimedStep timed("level won");
    SetLevel(Level() + 1);
    PlayStatistics::Count(DataMan::Data().statistics.levelsWon);
    const float perLevel = ReactorUpgradeMan::HealthRegenPerLevel();
    // The regeneration is in percent of the maximum: 5 with a maximum of 1000 heals 50. SetHealth
    // caps the sum, so a nearly full planet gains less.
    SetHealth(Health() + MaxHealth() * MegaInt(perLevel / 100.0f));
    // Taken after the healing, so the record holds the health the planet leaves the level with.
    DataMan::Data().lastHealth = Health();
    PlayEffect(winSound, 1.0f);
    GoogleManager::UpdateScore(Money().ToScore());
    LvWin.Invoke();
}

void LevelMan::LevelFail() {
    const engine::TimedStep timed("level lost");
    // Before the planet dies: a dead planet's pause menu could not be closed.
    if (PauseMenu::instance) PauseMenu::instance->SwitchPauseMenu(false);
    PlayStatistics::Count(DataMan::Data().statistics.levelsLost);
    StartCoroutine(PlanetDeathCroute());
    LvFail.Invoke();
}

// Runs for a win and a loss alike. inLevel goes off first, so listeners to LvStop already find the
// level closed and later hits are refused.
void LevelMan::LevelStop() {
    SetInLevel(false);
    if (WeaponMan::instance) WeaponMan::instance->StopFiring();
    LvStop.Invoke();
}

void LevelMan::ExitGame() {
    if (auto* app = engine::App::Current()) app->Quit();
}

void LevelMan::PayoutTime(std::chrono::duration<double> timeAway, bool message, bool balanced) {
    const auto amount =
        offline_payout::Amount(timeAway, Level(), DataMan::Data().damagePerTick, balanced);
    // An empty amount means there is nothing to pay, and ends the call before the backup, the
    // greeting and the report.
    if (!amount) return;
    if (DataMan::instance) DataMan::instance->BackupBeforePayout();
    if (message) {
        const int g = engine::Random::Range(0, static_cast<int>(offline_payout::kGreetings.size()));
        Say(Speaker::Core,
            offline_payout::WelcomeText(offline_payout::kGreetings[static_cast<std::size_t>(g)],
                                        timeAway, *amount),
            false);
    }
    // The panel reports what the counters gained and not *amount, because AddMoney applies the Ark
    // upgrades: with upgrade 8 at 2, an amount of 100 is reported as 200.
    const MegaInt moneyBefore = Money(), settlersBefore = CitizensAwait();
    AddMoney(*amount);
    if (timeAway.count() > offline_payout::kReportAfterSeconds && AwayPanel::instance)
        AwayPanel::instance->Show(
            {timeAway, Money() - moneyBefore, CitizensAwait() - settlersBefore});
}

// --- The planet's death
// ---------------------------------------------------------------------------

engine::Routine LevelMan::PlanetDeathCroute() {
    StartFadeMain(false);
    // A planet that is already dead does not die again; a second pass would lower precentDamMult
    // twice for one death.
    if (!Alive) co_return;
    OtherData& data = DataMan::Data();
    // Lowers the multiplier that TakePercentDmg uses, within the clamp's bounds. From 1.0 with a
    // drop of 0.1, a hit of 0.2 of the maximum health would become one of 0.18.
    data.precentDamMult =
        std::clamp(data.precentDamMult - BalanceVars::enmBoss_DamMultDrop,
                   BalanceVars::enmBoss_DamMultMin, BalanceVars::enmBoss_DamMultMax);
    AddTrauma(1.0f);
    if (PostPosMan::instance) {
        // The 4.2 here is also the limit of the tumble loop below; change the two together.
        PostPosMan::instance->SetValue(PostPosMan::bloomInt, 50.0f, 4.2f);
        PostPosMan::instance->SetValue(PostPosMan::cab, 1.5f, 2.0f);
    }
    Alive = false;
    if (EnemiesMan::instance) {
        EnemiesMan::instance->FailLevel();
        EnemiesMan::instance->DestroyAllEnemies(false, 3.5f);
    }
    PlayEffect(planetExplodeSound, engine::Random::Range(0.95f, 1.05f));
    if (deathParticle) deathParticle->Play();
    SetPlanetWhiteout(1.0f, 3.0f);

    // The planet tumbles as it dies; it returns upright, so the structures on its rim face
    // the enemies' plane again.
    const engine::Quat planetRotation = planet ? planet->transform().Rotation() : engine::kIdentity;
    float timer = 0.0f;
    while (timer < 4.2f) {
        // The tumble grows with the timer: over 4.2 seconds the factor on the offset climbs from
        // 0.1 to about 0.52, and the one on the turn from 1 to about 5.2.
        timer += engine::Time::deltaTime;
        const engine::Vec3 n = TovikLibrary::RandomPerlinVec3Balanced(0.0f, timer / 2.5f);
        const engine::Vec3 shakePos = n * (timer / 10.0f + 0.1f);
        if (planet) {
            planet->transform().SetPosition(shakePos);
            planet->transform().Rotate(TovikLibrary::RandomPerlinVec3Balanced(0.0f, timer / 1.5f) *
                                       (timer + 1.0f));
        }
        if (atmosphere) atmosphere->transform().SetPosition(shakePos);
        if (CamShake::instance) CamShake::instance->MinTrauma(timer / 20.0f + 0.02f);
        co_await engine::NextFrame();
    }

    AddTrauma(2.0f);
    if (fleet) fleet->transform().SetPosition({0.0f, 100.0f, 0.0f});
    if (PostPosMan::instance) {
        PostPosMan::instance->SetDefault(PostPosMan::bloomInt, 3.0f);
        PostPosMan::instance->SetDefault(PostPosMan::cab, 6.0f);
    }
    if (SatelliteMan::instance) SatelliteMan::instance->DestroySatellites();
    if (planet) planet->transform().SetPosition({0.0f, 20.0f, 0.0f});
    if (atmosphere) atmosphere->transform().SetPosition({0.0f, 20.0f, 0.0f});
    // Must be set before Say below. Without a dialogue box Say clears the flag at once, and
    // setting it afterwards would leave the wait loop running for good.
    awaitingRespawn = true;
    if (deathParticle) deathParticle->Stop();
    co_await engine::WaitSeconds(2.5f);

    if (LevelEndMan::instance) LevelEndMan::instance->LevelFailCheck();
    StartFadeMain(true);
    Say(Speaker::Core, "Planet destroyed by outside forces.\nTransferring to temporal snapshot",
        true);
    while (awaitingRespawn) co_await engine::NextFrame();

    if (fleet) fleet->transform().SetPosition(engine::Vec3(0.0f));
    if (planet) planet->transform().SetPositionAndRotation(engine::Vec3(0.0f), planetRotation);
    if (atmosphere) atmosphere->transform().SetPosition(engine::Vec3(0.0f));
    if (SatelliteMan::instance) SatelliteMan::instance->RespawnSatellites();
    SetPlanetWhiteout(0.0f, 3.0f);
    PlayEffect(respawnSound, 1.0f);
    // Starts from the health kept in lastHealth and adds a share of the maximum: 400 kept, a
    // maximum of 1000 and a share of 0.2 give 600. SetHealth caps the sum.
    SetHealth(data.lastHealth + MaxHealth() * MegaInt(BalanceVars::health_DeathRegenPercent));
    co_await engine::WaitSeconds(2.0f);

    // Ticks and damage stay off for the two seconds after the planet is back in place. The save
    // follows last, so it includes the lowered precentDamMult.
    Alive = true;
    if (DataMan::instance) DataMan::instance->Save("level lost");
}

// --- Whiteout ---------------------------------------------------------------------------

void LevelMan::SetPlanetWhiteout(float newValue, float timeTaken) {
    // Two fades at once would both write the colour in the same frame, so the running one is
    // stopped first.
    StopCoroutine(whiteoutCrouteHolder_);
    const float old = whiteoutGradVal_;
    const FlashComfort::Flash toned = FlashComfort::Tone(0.0f, newValue, timeTaken);
    // Holds the target of the latest fade, not the shade on screen: a fade that cuts another short
    // starts from the target the other was heading for. The target is the toned peak, which may
    // differ from newValue.
    whiteoutGradVal_ = toned.peak;
    whiteoutCrouteHolder_ = StartCoroutine(WhiteoutCroute(old, toned.peak, toned.rise));
}

engine::Routine LevelMan::WhiteoutCroute(float from, float to, float timeTaken) {
    float t = 0.0f;
    // timeTaken must be above zero, or the loop does not run and no colour is applied. The last
    // step usually overshoots, as with 0.21 of 0.2 seconds, and the clamp turns that into exactly
    // `to`.
    while (t < timeTaken) {
        t += engine::Time::deltaTime;
        ApplyWhiteout(planetDeathGradient.Evaluate(
            engine::Lerp(from, to, std::clamp(t / timeTaken, 0.0f, 1.0f))));
        co_await engine::NextFrame();
    }
}

void LevelMan::ApplyWhiteout(engine::Color c) {
    if (planetRenderer) planetRenderer->GetMaterial().SetColor("_WhiteOut", c);
    if (!fleet) return;
    // The first child of every ship carries its hull.
    for (engine::Transform* ship : fleet->transform().Children()) {
        if (ship->Children().empty()) continue;
        if (auto* r = ship->Children().front()->gameObject().GetComponent<engine::Renderer>())
            r->GetMaterial().SetColor("_WhiteOut", c);
    }
}

void LevelMan::SetPlanetWhiteoutPulse() {
    StartCoroutine(WhiteoutPulseCroute());
}

engine::Routine LevelMan::WhiteoutPulseCroute() {
    SetPlanetWhiteout(1.0f, 0.2f);
    AddTrauma(3.0f);
    PlayEffect(respawnSound, 1.0f);
    // Longer than the 0.2 seconds asked for the rise, so the white holds for a moment before the
    // fade back replaces the first routine.
    co_await engine::WaitSeconds(0.4f);
    SetPlanetWhiteout(0.0f, 1.3f);
}

// --- Presentation helpers
// ---------------------------------------------------------------------------

void LevelMan::StartFadeMain(bool in) {
    // The button bars fade along with mainCG, so without it they are left alone too.
    if (!mainCG) return;
    StopCoroutine(fadeMainHolder_);
    fadeMainHolder_ = StartCoroutine(FadeMainCroute(in));
}

engine::Routine LevelMan::FadeMainCroute(bool in) {
    // Switched before the fade: going out, the interface stops taking input at once; coming in, it
    // can be used while still faint.
    mainCG->SetInteractable(in);
    if (mainButtonsCG) mainButtonsCG->SetInteractable(in);
    const float target = in ? 1.0f : 0.0f;
    // Checked again after each frame, since the group may be gone by then. The exact comparison
    // relies on the alpha stopping at 0 and 1. A full fade takes 0.4 seconds: at 0.02 seconds a
    // frame, each step is 0.05.
    while (mainCG && mainCG->Alpha() != target) {
        const float step = engine::Time::deltaTime / 0.4f;
        mainCG->SetAlpha(in ? mainCG->Alpha() + step : mainCG->Alpha() - step);
        if (mainButtonsCG) mainButtonsCG->SetAlpha(mainCG->Alpha());
        co_await engine::NextFrame();
    }
}

void LevelMan::PlayEffect(const std::string& clip, float pitch) {
    if (SoundPlayer::Master())
        SoundPlayer::Master()->PlayNamed(clip, SoundPlayer::effect, pitch, 1.0f);
}

void LevelMan::Say(Speaker speaker, std::string_view text, bool withRespawnAction) {
    TextBoxMan* box = TextBoxMan::instance;
    if (!box) {
        // Without a dialogue box there is nobody to dismiss the speech: go on at once.
        engine::Log::Info(SpeakerName(speaker), ": ", text);
        if (withRespawnAction) AwaitingRespawnOff();
        return;
    }
    // Added before the speech starts, so it is in place when the speech ends. The lambda looks up
    // `instance` instead of holding `this`, because this object may be gone by the time the player
    // closes the box.
    if (withRespawnAction)
        TextBoxMan::EndSpeechAction.Add([] {
            if (instance) instance->AwaitingRespawnOff();
        });
    box->SingleSpeech(speaker, std::string(text));
}

}  // namespace game
