/*
 * Runs speeches through the one dialogue box, each as a pair of coroutines. ShowCroute waits its
 * turn in a ticket queue, takes the box by setting speechInProgress, fades it in and shows the
 * first line; Update then types the line out, and taps reach SetSpeechNext, which finishes the
 * line, moves on or starts CloseCroute. That one fades the box out, runs the end actions and
 * clears speechInProgress, which lets the next ticket through. phase_ decides whether taps count
 * and which routine owns the fade.
 */
#include "game/progression/text_box_man.hpp"

#include <cmath>
#include <utility>

#include "engine/core/log.hpp"
#include "engine/core/math.hpp"
#include "engine/core/slow_frames.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game {

namespace {

// A waiting speech's place in the line. It leaves the line when it gets the box, or when
// its routine is stopped (the box switched off, the scene closed) so no one waits for it.
class QueueTicket {
public:
    QueueTicket(std::shared_ptr<std::deque<std::uint64_t>> queue, std::uint64_t id)
        : queue_(std::move(queue)), id_(id) {
        queue_->push_back(id_);
    }
    ~QueueTicket() { Leave(); }
    QueueTicket(const QueueTicket&) = delete;
    QueueTicket& operator=(const QueueTicket&) = delete;

    bool First() const { return !queue_->empty() && queue_->front() == id_; }
    void Leave() {
        if (left_) return;
        left_ = true;
        // Erases by value wherever the ticket stands, so a routine stopped in the middle of the
        // queue does not hold up those behind it.
        std::erase(*queue_, id_);
    }

private:
    std::shared_ptr<std::deque<std::uint64_t>> queue_;
    std::uint64_t id_;
    bool left_ = false;
};

}  // namespace

void TextBoxMan::Awake() {
    instance = this;
    for (std::size_t i = 0; i < kSpeakerCount; ++i) {
        const SpeakerLook& look = LookOf(static_cast<Speaker>(i));
        // Only gaps are filled: a name or accent set before Awake wins over the default from
        // LookOf, and an accent with zero alpha counts as not set.
        if (names[i].empty()) names[i] = std::string(look.name);
        if (accents[i].a <= 0.0f) accents[i] = look.accent;
    }
    SetAlpha(0.0f);
    if (engine::CanvasGroup* g = TextboxCanvasGroup.Get()) {
        g->SetInteractable(false);
        g->SetBlocksRaycasts(false);
    }
    if (engine::Button* b = tapArea.Get()) {
        const engine::Ref<TextBoxMan> self = this;
        b->onClick.Subscribe([self] {
            if (self) self->SetSpeechNext();
        });
    }
    UpdateCue();
}

void TextBoxMan::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void TextBoxMan::StartSpeech(SpeechScptObj speech, float delay) {
    // Without lines ShowLine would return early, and the box would fade in with whatever text it
    // last held and wait for a tap.
    if (speech.speechGroups.empty()) {
        engine::Log::Warning("dialogue: speech '", speech.name, "' has no lines; not shown");
        return;
    }
    StartCoroutine(ShowCroute(std::move(speech), delay, 0.0f));
}

void TextBoxMan::SingleSpeech(Speaker _speaker, std::string _text, float delay, float delayEnd) {
    SpeechScptObj speech;
    speech.type = SpeechType::System;
    speech.speechGroups.push_back(SpeechGroup{_speaker, {}, std::move(_text)});
    // The end delay travels with this speech: set now, it would hold up whichever speech
    // is showing at the moment instead.
    StartCoroutine(ShowCroute(std::move(speech), delay, delayEnd));
}

engine::Routine TextBoxMan::ShowCroute(SpeechScptObj speech, float delay, float delayEnd) {
    QueueTicket ticket(queue_, ++lastTicket_);
    while (speechInProgress || !ticket.First()) co_await engine::NextFrame();
    // Kept until the routine ended, the ticket would count as waiting through the delay and the
    // fade. No co_await lies between the loop above and speechInProgress = true, so no other
    // speech can slip in.
    ticket.Leave();

    SetMusic(kMusicWhileSpeaking);
    speechInProgress = true;
    phase_ = Phase::Opening;
    if (engine::CanvasGroup* g = TextboxCanvasGroup.Get()) g->SetBlocksRaycasts(true);
    currentSpeechIndex = 0;
    currentSpeechFull = std::move(speech);
    endSpeechDelay = delayEnd;

    if (delay > 0.0f) co_await engine::WaitSeconds(delay);

    if (engine::CanvasGroup* g = TextboxCanvasGroup.Get()) g->SetInteractable(true);
    phase_ = Phase::FadingIn;
    ShowLine();
    if (sounds.startSound) sounds.startSound();
    TakeFocus();

    // A tap that closes the box during the fade hands it to the close routine.
    float alpha = 0.0f;
    SetAlpha(alpha);
    while (alpha < 1.0f && phase_ == Phase::FadingIn) {
        co_await engine::NextFrame();
        // Going on would raise the alpha against CloseCroute's fade and set phase_ back to
        // Showing.
        if (phase_ != Phase::FadingIn) co_return;
        alpha += kFadeRate * engine::Time::deltaTime;
        SetAlpha(alpha);
    }
    SetAlpha(1.0f);
    phase_ = Phase::Showing;
}

void TextBoxMan::ShowLine() {
    const engine::TimedStep timed("speech");
    const auto index = static_cast<std::size_t>(currentSpeechIndex);
    if (index >= currentSpeechFull.speechGroups.size()) return;
    const SpeechGroup& line = currentSpeechFull.speechGroups[index];
    auto speaker = static_cast<std::size_t>(line.currentSpeaker);
    // An out-of-range speaker gets System's portrait, name and accent instead of indexing past the
    // arrays.
    if (speaker >= kSpeakerCount) speaker = static_cast<std::size_t>(Speaker::System);

    if (engine::Image* icon = speakerIcon.Get()) icon->texture = artworks[speaker];
    if (engine::Image* frame = speakerFrame.Get()) frame->color = accents[speaker];
    if (engine::Text* name = speakerName.Get()) {
        name->text = names[speaker];
        name->color = accents[speaker];
    }

    currentSpeechText = line.speechText;
    if (engine::Text* t = mainText.Get()) {
        // Lay the whole line out once to learn where the box wraps it.
        const engine::Canvas* canvas = t->gameObject().GetComponentInParent<engine::Canvas>();
        // The full text is set only for measuring; SetShownText({}) below empties it again within
        // this call, so it is not drawn.
        t->text = currentSpeechText;
        const engine::TextLayoutResult layout = t->Layout(canvas ? canvas->ScaleFactor() : 1.0f);
        typed_.Set(currentSpeechText, &layout);
    } else {
        typed_.Set(currentSpeechText);
    }
    fillAmount = 0.0f;
    running = true;
    shownCount_ = 0;
    SetShownText({});

    // Stopped first, so a line without a clip does not go on with the previous line's voice.
    if (sounds.stopVoice) sounds.stopVoice();
    if (!line.speechClip.empty() && sounds.playVoice) sounds.playVoice(line.speechClip);
    UpdateCue();
}

void TextBoxMan::Update() {
    if (running) {
        fillAmount += engine::Time::deltaTime * kCharactersPerSecond;
        // At 25 characters a second a 50-character line takes two seconds. A fill of 3.7 shows
        // three characters, and the text is rebuilt only when the whole number changes. An empty
        // line ends on the first pass, since no fill is below a length of 0.
        if (fillAmount < static_cast<float>(typed_.Length())) {
            const auto count = static_cast<std::size_t>(fillAmount);
            if (count != shownCount_) {
                shownCount_ = count;
                SetShownText(typed_.Prefix(count));
            }
        } else {
            shownCount_ = typed_.Length();
            SetShownText(typed_.Full());
            running = false;
        }
    }
    UpdateCue();
}

void TextBoxMan::SetSpeechNext() {
    if (!AcceptsTaps()) return;
    if (running) {
        // running stays true until the next Update sees this value, so a second tap in between
        // finishes the line again instead of skipping it.
        fillAmount = kFinishLine;
        return;
    }
    currentSpeechIndex += 1;
    if (static_cast<std::size_t>(currentSpeechIndex) >= currentSpeechFull.speechGroups.size()) {
        StartCoroutine(CloseCroute());
        return;
    }
    ShowLine();
    if (sounds.nextSound) sounds.nextSound();
}

engine::Routine TextBoxMan::CloseCroute() {
    phase_ = Phase::Closing;
    if (sounds.stopVoice) sounds.stopVoice();
    if (sounds.startSound) sounds.startSound();
    if (engine::CanvasGroup* g = TextboxCanvasGroup.Get()) g->SetInteractable(false);
    ReturnFocus();
    UpdateCue();

    // From wherever the fade-in had got to.
    float alpha = TextboxCanvasGroup ? TextboxCanvasGroup->Alpha() : 1.0f;
    while (alpha > 0.0f) {
        // At 2 alpha a second, a box caught at 0.5 is gone in a quarter of a second. The last step
        // may pass below zero, which is why 0 is set after the loop.
        alpha -= kFadeRate * engine::Time::deltaTime;
        SetAlpha(alpha);
        co_await engine::NextFrame();
    }
    SetAlpha(0.0f);

    // speechInProgress is still true here, so a speech started by an end action queues up and
    // shows only after the end delay.
    EndSpeechAction.RunAndClear();

    if (endSpeechDelay > 0.0f) co_await engine::WaitSeconds(endSpeechDelay);
    endSpeechDelay = 0.0f;
    SetMusic(1.0f);
    if (engine::CanvasGroup* g = TextboxCanvasGroup.Get()) {
        g->SetBlocksRaycasts(false);
        g->SetInteractable(false);
    }
    phase_ = Phase::Free;
    speechInProgress = false;
}

void TextBoxMan::SetShownText(const std::string& text) {
    if (engine::Text* t = mainText.Get()) t->text = text;
}

void TextBoxMan::SetAlpha(float alpha) {
    if (engine::CanvasGroup* g = TextboxCanvasGroup.Get()) g->SetAlpha(alpha);
}

void TextBoxMan::SetMusic(float multiplier) {
    if (setMusicVol) setMusicVol(multiplier);
}

void TextBoxMan::TakeFocus() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::Button* button = tapArea.Get();
    if (!events || !button) return;
    focusBefore_ = events->CurrentSelectedGameObject();
    events->SetSelectedGameObject(&button->gameObject());
}

void TextBoxMan::ReturnFocus() {
    engine::EventSystem* events = engine::EventSystem::Current();
    engine::Button* button = tapArea.Get();
    if (!events || !button) return;
    // Only if the player has not moved the focus elsewhere meanwhile.
    if (events->CurrentSelectedGameObject() == &button->gameObject())
        events->SetSelectedGameObject(focusBefore_.Get());
    focusBefore_.Reset();
}

void TextBoxMan::UpdateCue() {
    engine::CanvasGroup* cue = continueCue.Get();
    if (!cue) return;
    if (running || !AcceptsTaps()) {
        cue->SetAlpha(0.0f);
        return;
    }
    // A slow breath so the eye finds it without it nagging.
    const float t = engine::PingPong(static_cast<float>(engine::Time::unscaledTime) / 0.7f, 1.0f);
    // The wave climbs for 0.7 seconds and falls for 0.7, so alpha swings between 0.4 and 1:
    // halfway up, t = 0.5 gives 0.4 + 0.6 * 0.5 = 0.7. Unscaled time keeps it breathing while the
    // game is slowed or stopped.
    cue->SetAlpha(0.4f + 0.6f * engine::SmoothStep(0.0f, 1.0f, t));
}

}  // namespace game
