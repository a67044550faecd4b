#include "game/shell/tips_manager.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/data_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/ambient_random.hpp"

namespace game {

void TipsManager::Awake() {
    instance = this;
}

void TipsManager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TipsManager::OnEnable() {
    winToken_ = LevelMan::LvWin.Subscribe([this] { SetTip(); });
}

void TipsManager::OnDisable() {
    LevelMan::LvWin.Unsubscribe(winToken_);
}

bool TipsManager::Active() const {
    return DataMan::Data().tipsActive;
}

void TipsManager::SetActive(bool v) {
    DataMan::Data().tipsActive = v;
    if (engine::CanvasGroup* g = cgrpMain.Get()) g->SetAlpha(v ? 1.0f : 0.0f);
    if (engine::GameObject* mark = tipsActiveImage.Get()) mark->SetActive(v);
}

void TipsManager::CustomAwake() {
    if (!cgrpMain) cgrpMain = GetComponent<engine::CanvasGroup>();
    if (transform().ChildCount() > 0) {
        engine::GameObject& first = transform().GetChild(0)->gameObject();
        if (!cgrpText) cgrpText = first.GetComponent<engine::CanvasGroup>();
        if (!txtMain)
            if (engine::GameObject* text = first.Find("Text"))
                txtMain = text->GetComponent<engine::Text>();
    }
    SetActive(Active());
    SetTip();
}

void TipsManager::SetTip() {
    Fade(true);
    const int level = DataMan::Data().currentLevel;
    const int planet = DataMan::instance ? DataMan::instance->planetData.planetLevel : 0;
    const std::string* tip = nullptr;
    if (level >= static_cast<int>(defaultTips.size()) || planet != 0) {
        // Which tip comes up is no part of the game: drawn apart from the shared generator, a
        // game plays the same with tips on or off.
        if (!extraTips.empty())
            tip = &extraTips[static_cast<std::size_t>(
                AmbientRandom::Range(0, static_cast<int>(extraTips.size())))];
    } else if (level >= 0) {
        tip = &defaultTips[static_cast<std::size_t>(level)];
    }
    if (engine::Text* t = txtMain.Get(); t && tip) t->text = *tip;
}

void TipsManager::FadeTip() {
    if (Active()) Fade(false);
}

// One fade at a time: a tip shown again while the last one is still fading away turns round
// at once instead of two fades pulling the alpha both ways for ever.
void TipsManager::Fade(bool in) {
    StopCoroutine(fade_);
    fade_ = StartCoroutine(FadeTipCroute(in));
}

engine::Routine TipsManager::FadeTipCroute(bool FadeIn) {
    const float target = FadeIn ? 1.0f : 0.0f;
    // The group keeps its alpha within [0, 1], so the fade lands on its target.
    while (cgrpText && cgrpText->Alpha() != target) {
        const float step = engine::Time::deltaTime / kFadeTime;
        cgrpText->SetAlpha(cgrpText->Alpha() + (FadeIn ? step : -step));
        co_await engine::NextFrame();
    }
}

}  // namespace game
