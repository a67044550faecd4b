#pragma once
// The catalogue of authored speeches. It plays them by name, by position among the speeches
// of a type, or as objects; remembers in the progress record which it has played, so each
// plays once per game; and builds the log of read speeches from which the player can hear
// any of them again.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/progression/speech_catalogue.hpp"

namespace engine {
class RectTransform;
}

namespace game {

struct OtherData;

class SpeechManager : public engine::Component {
public:
    static inline SpeechManager* instance = nullptr;

    // Loaded from the assets' "speeches" folder when the component is created.
    std::vector<SpeechScptObj> speeches;
    // The live progress record, whose readSpeechNames is the read list. Set by whoever owns
    // the record; until then the manager keeps a list of its own.
    OtherData* otherData = nullptr;
    // The log: a button template (a Button with a Text somewhere below it) and its holder.
    engine::Prefab repeatButtonPrefab;
    engine::Ref<engine::RectTransform> repeatButtonHolder;
    int buttonIndex = 0;

    // Each log entry takes this share (1 / 5.3) of the holder's parent's height.
    static constexpr float kLogRowsPerScreen = 5.3f;

    std::vector<std::string>& ReadSpeechNames();

    // Plays a catalogue speech the first time only: true when it is shown.
    bool PlaySpeech(const SpeechScptObj& _speech);
    // The `_index`-th speech (from 0) of type `sT`, in catalogue order, as above.
    bool PlaySpeech(int _index, SpeechType sT);
    void PlaySpeechBtn(const SpeechScptObj& _speech) { PlaySpeech(_speech); }
    // Shows a catalogue speech at once, read or not, without touching the read list.
    void StartSpeech(std::string_view _speechName);
    const SpeechScptObj* SpeechFromName(std::string_view _speechName) const;
    // Rebuilds the log of read speeches: the first read at the bottom, later ones above.
    void BuildUI();

    void Awake() override;
    void OnDestroy() override;

private:
    bool Show(const SpeechScptObj& speech) const;

    std::vector<std::string> ownReadList_;
    bool warnedNoRecord_ = false;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

// The log's button: a slim row with its caption at the left.
engine::Prefab RepeatButtonPrefab();

}  // namespace game
