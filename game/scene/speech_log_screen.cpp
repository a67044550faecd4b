/*
 * Builds the speech log's menu on the left side frame and connects it to the speech manager and a
 * pager. The manager and the pager are given the same list element as the holder of the entries,
 * so both must go on pointing at one object. The page buttons do nothing themselves but call the
 * pager, which also holds the page text. EmptyLogLine watches the manager separately and shows its
 * message while no speech has been read.
 */
#include "game/scene/speech_log_screen.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/progression/speech_log_pager.hpp"
#include "game/progression/speech_manager.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/side_menu.hpp"

namespace game {

namespace {

using engine::UiFactory;
using engine::Vec2;

constexpr float kPanelHeight = 520.0f;
// Heights are measured from the panel's top. The list ends at 520 − 48 − 16 = 456, and the page
// row runs from 462 to 510, which leaves 6 between them and 10 below.
constexpr float kListTop = menu_look::kHeaderHeight + 8.0f;
constexpr float kPagesHeight = 48.0f;
constexpr float kListHeight = kPanelHeight - kListTop - kPagesHeight - 16.0f;

// Shown while the list is empty, so the view never opens on nothing.
class EmptyLogLine : public engine::Component {
public:
    engine::Ref<SpeechManager> speeches;
    // Switches the children and not its own object, which has to stay active to go on receiving
    // updates. A missing manager counts as an empty log, and SetActive is called only when the
    // state really changes.
    void LateUpdate() override {
        SpeechManager* s = speeches.Get();
        const bool empty = !s || s->ReadSpeechNames().empty();
        for (engine::Transform* child : transform().Children())
            if (child->gameObject().ActiveSelf() != empty) child->gameObject().SetActive(empty);
    }
};

}  // namespace

engine::CanvasGroup& BuildSpeechLogMenu(engine::GameObject& area, UIMan& ui,
                                        SpeechManager& speeches, float barShift) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    const SideMenu side =
        BuildSideMenu(area, ui, barShift,
                      SideMenuLook{"SpeechLogMenu", "BLACK BOX", "Speech log", kPanelHeight, true});

    engine::GameObject& view = UiFactory::CreateElement(side.menu, "Entries");
    side.frame.PutTop(view, menu_look::kPanelPad, -menu_look::kPanelPad, kListTop, kListHeight);
    engine::GameObject& list = UiFactory::CreateElement(view, "List");
    UiFactory::Stretch(list);
    // This hands the manager its holder, so the menu must be built before entries are put into the
    // list.
    speeches.repeatButtonHolder = list.GetComponent<engine::RectTransform>();

    engine::GameObject& empty = UiFactory::CreateElement(side.menu, "Empty");
    // The same rectangle as the entries' view, so the message stands where the first entry would.
    side.frame.PutTop(empty, menu_look::kPanelPad, -menu_look::kPanelPad, kListTop, kListHeight);
    empty.AddComponent<EmptyLogLine>().speeches = &speeches;
    engine::Text& none = UiFactory::CreateText(empty, "Text", "Nothing recorded yet.", 16.0f,
                                               engine::TextAnchor::UpperLeft);
    none.color = theme.textDim;
    UiFactory::Stretch(none.gameObject());

    engine::GameObject& pages = UiFactory::CreateElement(side.menu, "Pages");
    side.frame.PutTop(pages, menu_look::kPanelPad, -menu_look::kPanelPad,
                      kPanelHeight - kPagesHeight - 10.0f, kPagesHeight);
    engine::Button& newer = UiFactory::CreateIconButton(pages, "BtnNewer", engine::icons::kUp,
                                                        engine::ButtonStyle::Secondary);
    UiFactory::Place(newer.gameObject(), Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f}, Vec2{0.0f},
                     Vec2{40.0f});
    engine::Button& older = UiFactory::CreateIconButton(pages, "BtnOlder", engine::icons::kDown,
                                                        engine::ButtonStyle::Secondary);
    UiFactory::Place(older.gameObject(), Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{0.0f},
                     Vec2{40.0f});
    engine::Text& pageText = menu_look::Line(pages, "PageText", "1 / 1", 15.0f,
                                             engine::TextAnchor::MiddleCenter, theme.textDim);
    // The 50 kept free at either end holds a 40 wide button and a gap of 10.
    UiFactory::Stretch(pageText.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{50.0f, 0.0f},
                       Vec2{-50.0f, 0.0f});

    // Added once the widgets it refers to exist.
    auto& pager = side.menu.AddComponent<SpeechLogPager>();
    pager.speeches = &speeches;
    pager.holder = list.GetComponent<engine::RectTransform>();
    pager.pageText = &pageText;
    pager.newerButton = &newer;
    pager.olderButton = &older;
    // Both handlers share this Ref and test it, so a click without a pager is ignored.
    const engine::Ref<SpeechLogPager> p = &pager;
    newer.onClick.Subscribe([p] {
        if (p) p->BtnNewer();
    });
    older.onClick.Subscribe([p] {
        if (p) p->BtnOlder();
    });
    return side.group;
}

}  // namespace game
