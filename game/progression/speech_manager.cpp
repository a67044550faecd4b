/*
 * Plays speeches from the loaded catalogue and builds the log that repeats them. Both PlaySpeech
 * forms end in one path: find the speech by name, check the read list, hand it to the dialogue box
 * through Show, then record its name. StartSpeech goes to Show directly, which is how a log button
 * replays a speech already read. BuildUI turns the same read list into those buttons.
 */
#include "game/progression/speech_manager.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/platform/app.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/save_record.hpp"
#include "game/progression/text_box_man.hpp"

namespace game {

void SpeechManager::Awake() {
    instance = this;
    if (const engine::App* app = engine::App::Current())
        speeches = LoadSpeechCatalogue(app->AssetsFolder() / "speeches");
    if (!repeatButtonPrefab) repeatButtonPrefab = RepeatButtonPrefab();
}

void SpeechManager::OnDestroy() {
    // A later manager may already have taken over instance, and its pointer must survive the end
    // of this one.
    if (instance == this) instance = nullptr;
}

// Returns the live list, so PlaySpeech writes straight into the record. The choice is made on each
// call because otherData may be set later.
std::vector<std::string>& SpeechManager::ReadSpeechNames() {
    if (otherData) return otherData->readSpeechNames;
    if (!warnedNoRecord_) {
        warnedNoRecord_ = true;
        engine::Log::Warning("speeches: no progress record set; read speeches are not saved");
    }
    return ownReadList_;
}

const SpeechScptObj* SpeechManager::SpeechFromName(std::string_view _speechName) const {
    for (const SpeechScptObj& s : speeches)
        if (s.name == _speechName) return &s;
    return nullptr;
}

bool SpeechManager::Show(const SpeechScptObj& speech) const {
    TextBoxMan* box = TextBoxMan::instance;
    if (!box) {
        engine::Log::Error("speeches: no dialogue box to show ", speech.name);
        return false;
    }
    box->StartSpeech(speech, 0.0f);
    return true;
}

bool SpeechManager::PlaySpeech(const SpeechScptObj& _speech) {
    // Only the argument's name counts; what is shown is the first catalogue entry with that name.
    // An unknown name is logged, while one already read returns false silently.
    const SpeechScptObj* speech = SpeechFromName(_speech.name);
    if (!speech) {
        engine::Log::Error("No speech found with speech name: ", _speech.name);
        return false;
    }
    std::vector<std::string>& read = ReadSpeechNames();
    if (std::find(read.begin(), read.end(), speech->name) != read.end()) return false;
    // Marked read only once it is really on its way to the player.
    if (!Show(*speech)) return false;
    read.push_back(speech->name);
    return true;
}

bool SpeechManager::PlaySpeech(int _index, SpeechType sT) {
    // Counts only speeches of type sT, so index 2 plays the third of them. A negative index
    // matches none and ends in the error.
    int seen = 0;
    for (const SpeechScptObj& s : speeches) {
        if (s.type != sT) continue;
        if (seen++ == _index) return PlaySpeech(s);
    }
    engine::Log::Error("No speech with tag (", SpeechTypeName(sT), ") found at index (", _index,
                       ")");
    return false;
}

void SpeechManager::StartSpeech(std::string_view _speechName) {
    if (const SpeechScptObj* speech = SpeechFromName(_speechName)) Show(*speech);
}

void SpeechManager::BuildUI() {
    engine::RectTransform* holder = repeatButtonHolder.Get();
    if (!holder) return;
    const std::vector<std::string> read = ReadSpeechNames();
    const int n = static_cast<int>(read.size());
    // The holder hangs from its parent's top: 11 entries put the lower anchor at 1 - 11 / 5.3,
    // about -1.08. With no entries it has no height.
    holder->SetAnchors(engine::Vec2{0.0f, 1.0f - static_cast<float>(n) / kLogRowsPerScreen},
                       engine::Vec2{1.0f});
    holder->SetOffsetMin(engine::Vec2{0.0f});
    holder->SetOffsetMax(engine::Vec2{0.0f});

    engine::GameObject& container = holder->gameObject();
    // Loops over a copy of the child list, so that destroying entries cannot disturb the
    // iteration.
    for (engine::Transform* child :
         std::vector<engine::Transform*>(container.transform().Children()))
        scene().Destroy(child->gameObject());

    buttonIndex = n - 1;
    for (const std::string& name : read) {
        const SpeechScptObj* speech = SpeechFromName(name);
        if (!speech) continue;
        // The log may be built while its view is still hidden.
        engine::GameObject& entry = scene().Instantiate(repeatButtonPrefab, &container.transform());
        engine::RectTransform* rt = entry.GetComponent<engine::RectTransform>();
        if (!rt) rt = &entry.AddComponent<engine::RectTransform>();
        const float fn = static_cast<float>(n);
        // The first entry has buttonIndex n - 1 and so the anchors 0 to 1/n, the bottom row; the
        // index drops after each entry, putting the next one a row higher.
        rt->SetAnchors(engine::Vec2{0.0f, static_cast<float>(n - 1 - buttonIndex) / fn},
                       engine::Vec2{1.0f, static_cast<float>(n - buttonIndex) / fn});
        rt->SetOffsetMin(engine::Vec2{0.0f});
        rt->SetOffsetMax(engine::Vec2{0.0f});
        // "Sto00 Landfall" of type Story reads "Story > Landfall". The length test matters because
        // substr throws when the start lies past the end of a shorter name.
        if (engine::Text* caption = entry.GetComponentInChildren<engine::Text>(true))
            caption->text = std::string(SpeechTypeName(speech->type)) + " > " +
                            (speech->name.size() > 6 ? speech->name.substr(6) : std::string());
        if (engine::Button* button = entry.GetComponentInChildren<engine::Button>(true)) {
            const engine::Ref<SpeechManager> self = this;
            // name is captured by value because read ends with this call; self is tested in case
            // the manager is gone when the click comes.
            button->onClick.Subscribe([self, name] {
                if (self) self->StartSpeech(name);
            });
        }
        buttonIndex -= 1;
    }
}

// The button sits in a root of its own because BuildUI sets the root's anchors and offsets; the
// inset of 4 on each side then survives and keeps neighbouring rows apart.
engine::Prefab RepeatButtonPrefab() {
    return engine::Prefab{
        "RepeatButton", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            engine::Button& button =
                engine::UiFactory::CreateButton(root, "Button", "", engine::ButtonStyle::Ghost);
            engine::UiFactory::Stretch(button.gameObject(), engine::Vec2{0.0f}, engine::Vec2{1.0f},
                                       engine::Vec2{4.0f}, engine::Vec2{-4.0f});
            if (engine::GameObject* label = button.gameObject().FindChild("Text"))
                if (auto* text = label->GetComponent<engine::Text>())
                    text->alignment = engine::TextAnchor::MiddleLeft;
        }};
}

}  // namespace game
