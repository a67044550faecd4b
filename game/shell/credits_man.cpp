/*
 * Runs the credits as one coroutine that starts another for each text and waits on playingText
 * until it ends. The fades move alpha by unscaled frame time over their duration; a missing group
 * skips its fades while the waits still run. At the end the object is destroyed.
 */
#include "game/shell/credits_man.hpp"

#include <algorithm>
#include <cstddef>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {

// Characters, not bytes: a letter written in several UTF-8 bytes counts once.
std::size_t CharacterCount(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) {
        // UTF-8 continuation bytes have 10 as their top two bits, so they are left out of the
        // count.
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float a) {
    if (group) group->SetAlpha(std::clamp(a, 0.0f, 1.0f));
}

float AlphaOf(const engine::Ref<engine::CanvasGroup>& group) {
    return group ? group->Alpha() : 0.0f;
}

}  // namespace

float CreditsMan::HoldTime(const std::string& text) {
    // Whole division: 69 characters hold for 5.5 s, 70 for 6.5 s and 140 for 7.5 s.
    return static_cast<float>(CharacterCount(text) / 70) + 5.5f;
}

void CreditsMan::Start() {
    StartCoroutine(ShowCroute());
}

engine::Routine CreditsMan::ShowCroute() {
    SetAlpha(canvasGroup, 0.0f);
    if (mainText) mainText->text.clear();
    while (canvasGroup && AlphaOf(canvasGroup) < 1.0f) {
        SetAlpha(canvasGroup,
                 AlphaOf(canvasGroup) + engine::Time::unscaledDeltaTime / canvasFadeIn);
        co_await engine::NextFrame();
    }
    co_await engine::WaitRealtime(pauseBetween);
    for (const std::string& s : creditTexts) {
        if (textRoutine_) StopCoroutine(textRoutine_);
        // Raised before the coroutine starts, since TextCroute lowers it at its end and the loop
        // below waits for that.
        playingText = true;
        textRoutine_ = StartCoroutine(TextCroute(s));
        while (playingText) co_await engine::NextFrame();
    }
    co_await engine::WaitRealtime(pauseBetween);
    while (canvasGroup && AlphaOf(canvasGroup) > 0.0f) {
        SetAlpha(canvasGroup,
                 AlphaOf(canvasGroup) - engine::Time::unscaledDeltaTime / canvasFadeOut);
        co_await engine::NextFrame();
    }
    scene().Destroy(gameObject());
}

// Takes the string by value so the coroutine keeps its own copy across its waits.
engine::Routine CreditsMan::TextCroute(std::string s) {
    co_await engine::WaitRealtime(pauseBetween);
    // Hidden before the text changes, so the new words do not appear before their fade.
    SetAlpha(textGroup, 0.0f);
    if (mainText) mainText->text = s;
    while (textGroup && AlphaOf(textGroup) < 1.0f) {
        SetAlpha(textGroup, AlphaOf(textGroup) + engine::Time::unscaledDeltaTime / textFade);
        co_await engine::NextFrame();
    }
    co_await engine::WaitRealtime(HoldTime(s));
    while (textGroup && AlphaOf(textGroup) > 0.0f) {
        SetAlpha(textGroup, AlphaOf(textGroup) - engine::Time::unscaledDeltaTime / textFade);
        co_await engine::NextFrame();
    }
    playingText = false;
}

}  // namespace game
