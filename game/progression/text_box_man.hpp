#pragma once
// The dialogue box at the bottom of the screen. A speech is a list of lines, each with its
// speaker; the box shows the speaker's portrait and name and types the line out at 25
// characters a second. A tap finishes the line, the next tap goes on to the next line or
// closes the box. Speeches started while the box is taken wait and follow in the order
// they were started. One-shot end actions run when the next speech closes.
//
// The box never plays a sound itself: the sound player binds the hooks in `sounds`, and
// the settings bind `setMusicVol` (music is ducked to 0.3 while a speech is up).
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/static_reset.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/end_action_list.hpp"
#include "game/progression/speaker_portraits.hpp"
#include "game/progression/speech_catalogue.hpp"
#include "game/progression/typed_line.hpp"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

// What the box asks of the sound player. Empty hooks stay silent.
struct DialogueSounds {
    std::function<void()> startSound;  // the box opening or closing (general category)
    std::function<void()> nextSound;   // moving on to the next line (general category)
    // A line's voice clip by name, at the player's dialogue volume; the previous one stops.
    std::function<void(const std::string& clip)> playVoice;
    std::function<void()> stopVoice;
};

class TextBoxMan : public engine::Component {
public:
    using EndAction = std::function<void()>;

    static inline TextBoxMan* instance = nullptr;
    // Actions run once, when the next speech has faded out.
    static inline EndActionList EndSpeechAction;

    static constexpr float kCharactersPerSecond = 25.0f;
    static constexpr float kFadeRate = 2.0f;            // alpha per second: half a second
    static constexpr float kMusicWhileSpeaking = 0.3f;  // music volume multiplier
    // A tap while typing jumps this far ahead, so the next frame shows the whole line.
    static constexpr float kFinishLine = 2147483648.0f;

    // Indexed by speaker.
    std::array<engine::TexturePtr, kSpeakerCount> artworks{};
    std::array<std::string, kSpeakerCount> names{};
    std::array<engine::Color, kSpeakerCount> accents{};

    engine::Ref<engine::CanvasGroup> TextboxCanvasGroup;
    engine::Ref<engine::Image> speakerIcon;
    engine::Ref<engine::Image> speakerFrame;  // ring round the portrait, in the speaker's colour
    engine::Ref<engine::Text> speakerName;
    engine::Ref<engine::Text> mainText;
    engine::Ref<engine::CanvasGroup> continueCue;  // "tap to continue", while a line waits
    engine::Ref<engine::Button> tapArea;           // the box's tap; focused for keys and pads

    DialogueSounds sounds;
    std::function<void(float)> setMusicVol;

    float endSpeechDelay = 0.0f;  // seconds the box stays taken after it faded out; then 0
    SpeechScptObj currentSpeechFull;
    int currentSpeechIndex = 0;
    bool speechInProgress = false;
    std::string currentSpeechText;
    float fillAmount = 0.0f;  // characters typed so far
    bool running = false;     // the line is still typing

    // Shows `speech` after `delay` seconds once the box is free (and every speech started
    // before it has had its turn).
    void StartSpeech(SpeechScptObj speech, float delay = 0.0f);
    // A one-line speech without a name (system messages); the box stays taken `delayEnd`
    // seconds after it has closed.
    void SingleSpeech(Speaker _speaker, std::string _text, float delay = 0.0f,
                      float delayEnd = 0.0f);
    // The box's tap: while typing, completes the line; otherwise the next line, or close.
    void SetSpeechNext();

    // The box takes taps (from its fade-in until it starts to close).
    bool AcceptsTaps() const { return phase_ == Phase::FadingIn || phase_ == Phase::Showing; }
    // Speeches waiting for the box.
    std::size_t WaitingCount() const { return queue_->size(); }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    enum class Phase { Free, Opening, FadingIn, Showing, Closing };
    using Queue = std::deque<std::uint64_t>;

    engine::Routine ShowCroute(SpeechScptObj speech, float delay, float delayEnd);
    engine::Routine CloseCroute();
    void ShowLine();
    void SetShownText(const std::string& text);
    void SetAlpha(float alpha);
    void SetMusic(float multiplier);
    void TakeFocus();
    void ReturnFocus();
    void UpdateCue();

    Phase phase_ = Phase::Free;
    TypedLine typed_;
    std::size_t shownCount_ = 0;
    // Tickets of the speeches waiting, oldest first; shared with their routines so a routine
    // that is stopped can still leave the line.
    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
    std::uint64_t lastTicket_ = 0;
    engine::Ref<engine::GameObject> focusBefore_;

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        EndSpeechAction.Clear();
    });
};

}  // namespace game
