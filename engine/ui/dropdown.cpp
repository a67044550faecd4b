/*
 * Shows a list of text options on demand and keeps the chosen index within them. Show builds the
 * open list anew under the root canvas: first a blocker over the whole canvas, then the panel with
 * an item per option, so the panel lies above the blocker as the later sibling. Items and blocker
 * hold a reference back to the dropdown and call Choose or Hide on it. Hide tears both objects
 * down, and the list reference alone says whether the dropdown is open.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"

namespace engine {
namespace {

// One row of the open list.
class DropdownItem : public Selectable {
public:
    Ref<Dropdown> owner;
    int index = 0;
    int rows = 1;  // items per column: left and right step by a column

    void OnPointerClick(const PointerEventData& e) override {
        if (e.button == kMouseLeft && owner) owner->Choose(index);
    }
    void OnSubmit() override {
        if (owner) owner->Choose(index);
    }
    void OnCancel() override {
        if (owner) owner->Hide();
    }
    // The focus stays inside the open list: up and down walk its items.
    bool OnMove(MoveDirection d) override {
        // Items fill a column from top to bottom before the next one starts, so with 5 rows Right
        // goes from item 2 to item 7.
        const int step = d == MoveDirection::Up     ? -1
                         : d == MoveDirection::Down ? 1
                         : d == MoveDirection::Left ? -rows
                                                    : rows;
        const Transform* list = transform().Parent();
        EventSystem* es = EventSystem::Current();
        // True claims the move even when nothing happens; on false the event system would look for
        // a neighbour, perhaps outside the list.
        if (!list || !es) return true;
        // The list's children are exactly its items in option order, so an option index is also a
        // child index.
        const auto& items = list->Children();
        const int next = index + step;
        if (next < 0 || next >= static_cast<int>(items.size())) return true;  // at an edge: stay
        es->SetSelectedGameObject(&items[static_cast<std::size_t>(next)]->gameObject());
        return true;
    }
};

// Catches clicks everywhere behind the open list and closes it.
class DropdownBlocker : public Component, public PointerHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerDown(const PointerEventData&) override {
        if (owner) owner->Hide();
    }
};

// Keeps overwriting its find on the way up, so the outermost canvas wins; null when there is none.
Canvas* RootCanvasOf(const GameObject& object) {
    Canvas* found = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>()) found = c;
    return found;
}

// Anchors on the parent's opposite corners with no size delta make the rectangle take the parent's
// size.
RectTransform& Stretch(GameObject& o) {
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchors(Vec2{0.0f}, Vec2{1.0f});
    rt.SetSizeDelta(Vec2{0.0f});
    return rt;
}

}  // namespace

void Dropdown::Awake() {
    Selectable::Awake();
    RefreshShownValue();
}

void Dropdown::OnDisable() {
    // The open list hangs under the root canvas, not under this object, so it would stay on screen
    // when the dropdown goes off.
    Hide();
    Selectable::OnDisable();
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options are a public field and may have shrunk since the last call. The empty case
    // stands apart because std::clamp must not get an upper bound of -1 below a lower bound of 0.
    value_ = options.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options.size()) - 1);
    if (Text* caption = captionText.Get())
        caption->text = options.empty() ? std::string{} : options[static_cast<std::size_t>(value_)];
}

void Dropdown::Set(int index, bool notify) {
    // Without options this is 0, so index 0 is accepted without a warning.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    if (index < 0 || index > last) {
        Log::Warning("dropdown '", gameObject().name, "' has no option ", index, "; using ",
                     std::clamp(index, 0, last));
        index = std::clamp(index, 0, last);
    }
    // Compared after clamping: asking for 9 of 3 options while 2 is chosen logs a warning but
    // raises no event.
    const bool changed = index != value_;
    value_ = index;
    RefreshShownValue();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::Choose(int index) {
    // Closed before the value is set, so a listener of onValueChanged finds the list gone. The
    // focus goes back last and so overrides a selection made by such a listener.
    Hide();
    SetValue(index);
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(&gameObject());
}

void Dropdown::OnPointerClick(const PointerEventData& e) {
    if (e.button != kMouseLeft || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnSubmit() {
    if (IsInteractable() && !IsExpanded()) Show();
}

void Dropdown::OnCancel() {
    Hide();
}

void Dropdown::Hide() {
    for (Ref<GameObject>* r : {&list_, &blocker_}) {
        if (GameObject* o = r->Get()) {
            // Switched off at once, so it neither shows nor catches pointers while its destruction
            // is pending.
            o->SetActive(false);
            o->scene().Destroy(*o);
        }
        // IsExpanded turns false here, so Show can open a new list straight away.
        r->Reset();
    }
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    Canvas* canvas = RootCanvasOf(gameObject());
    const RectTransform* own = GetComponent<RectTransform>();
    if (!canvas || !own) {
        Log::Warning("dropdown '", gameObject().name, "' is not on a canvas; its list cannot open");
        return;
    }
    const UiTheme& theme = UiTheme::Default();
    Transform& root = canvas->transform();

    GameObject& blocker = gameObject().scene().CreateObject("Blocker", &root);
    Stretch(blocker);
    // The image is there to be hit, not seen: pointers reach a handler through the graphic under
    // them.
    blocker.AddComponent<Image>().color = Color{0.0f};
    blocker.AddComponent<DropdownBlocker>().owner = this;
    blocker_ = &blocker;

    // Under the dropdown, or above it when there is no room below; a list taller than the
    // canvas wraps into columns side by side, and the whole list is kept on the canvas.
    const auto corners = own->GetWorldCorners();
    // The dropdown may sit deep in a scaled hierarchy; in the root canvas's own space its corners
    // share units with the sizes and gaps below.
    const Vec3 bottomLeft = root.InverseTransformPoint(corners[0]);
    const Vec3 topLeft = root.InverseTransformPoint(corners[1]);
    const float itemWidth = own->Rect().width;
    constexpr float kPad = 5.0f;
    constexpr float kGap = 6.0f;
    const engine::Rect canvasRect = canvas->rectTransform().Rect();
    const int count = static_cast<int>(options.size());
    // On a canvas 720 high with items of 38, (720 - 22) / 38 gives 18 rows. The minimum of 1 keeps
    // the next division from having a zero divisor.
    const int fitting =
        std::max(1, static_cast<int>((canvasRect.height - 2.0f * (kGap + kPad)) / itemHeight));
    // Both divisions round up: 40 options with 18 fitting make 3 columns, and then 14 rows, which
    // fills the columns evenly instead of leaving 4 in the last.
    const int columns = (count + fitting - 1) / fitting;
    const int rows = (count + columns - 1) / columns;
    const float width = itemWidth * static_cast<float>(columns);
    const float height = itemHeight * static_cast<float>(rows) + kPad * 2.0f;
    float top = bottomLeft.y - kGap;
    // Y grows upwards, so the list's bottom is top - height. Flipped, that bottom lies one gap
    // above the dropdown's upper edge.
    if (top - height < canvasRect.y) top = topLeft.y + kGap + height;
    // Kept inside the canvas; on one too small for a single row its bottom stays on it.
    top = std::max(std::min(top, canvasRect.y + canvasRect.height - kGap),
                   canvasRect.y + kGap + height);
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // does not allow, when the list is wider than the canvas; its left edge then stays in view.
    const float left =
        std::clamp(bottomLeft.x, canvasRect.x + kGap,
                   std::max(canvasRect.x + kGap, canvasRect.x + canvasRect.width - kGap - width));

    GameObject& list = gameObject().scene().CreateObject("Dropdown List", &root);
    auto& rt = list.AddComponent<RectTransform>();
    rt.SetAnchors(Vec2{0.5f}, Vec2{0.5f});
    rt.SetPivot(Vec2{0.0f, 1.0f});
    rt.SetSizeDelta(Vec2{width, height});
    // The pivot is the list's top left corner and the anchor the canvas's centre, so the corner's
    // position is given relative to that centre.
    rt.SetAnchoredPosition(Vec2{left, top} - canvasRect.Center());
    auto& panel = list.AddComponent<Image>();
    panel.shape = ImageShape::RoundedRectangle;
    panel.cornerRadius = theme.corner;
    panel.color = theme.surfaceRaised;
    panel.shadowSize = 10.0f;
    list_ = &list;

    GameObject* current = nullptr;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject& item = list.CreateChild("Item " + std::to_string(i));
        auto& irt = item.AddComponent<RectTransform>();
        // With 14 rows, option 31 lands in column 2, row 3, both counted from 0.
        const int column = static_cast<int>(i) / rows, row = static_cast<int>(i) % rows;
        irt.SetAnchors(Vec2{0.0f, 1.0f}, Vec2{0.0f, 1.0f});
        irt.SetPivot(Vec2{0.0f, 1.0f});
        irt.SetSizeDelta(Vec2{itemWidth - kPad * 2.0f, itemHeight});
        irt.SetAnchoredPosition(Vec2{kPad + itemWidth * static_cast<float>(column),
                                     -kPad - itemHeight * static_cast<float>(row)});
        auto& bg = item.AddComponent<Image>();
        bg.shape = ImageShape::RoundedRectangle;
        bg.cornerRadius = theme.corner - 3.0f;
        bg.color = theme.accent;
        auto& sel = item.AddComponent<DropdownItem>();
        sel.owner = this;
        sel.index = static_cast<int>(i);
        sel.rows = rows;
        // An alpha of 0 hides the accent background until the row is highlighted, selected or
        // pressed.
        sel.colors.normal = Color{1.0f, 1.0f, 1.0f, 0.0f};
        sel.colors.highlighted = Color{1.0f, 1.0f, 1.0f, 0.22f};
        sel.colors.selected = Color{1.0f, 1.0f, 1.0f, 0.22f};
        sel.colors.pressed = Color{1.0f, 1.0f, 1.0f, 0.4f};
        bg.stateTint = sel.colors.normal;

        GameObject& label = item.CreateChild("Text");
        auto& lrt = Stretch(label);
        // Leaves the left 36 units free for the check mark.
        lrt.SetOffsetMin(Vec2{36.0f, 0.0f});
        auto& text = label.AddComponent<Text>();
        text.text = options[i];
        text.fontSize = theme.bodySize - 2.0f;
        text.alignment = TextAnchor::MiddleLeft;
        text.wrap = false;
        text.color = theme.text;

        if (static_cast<int>(i) == value_) {
            current = &item;
            GameObject& mark = item.CreateChild("Check");
            auto& mrt = mark.AddComponent<RectTransform>();
            mrt.SetAnchors(Vec2{0.0f, 0.5f}, Vec2{0.0f, 0.5f});
            mrt.SetSizeDelta(Vec2{18.0f});
            mrt.SetAnchoredPosition(Vec2{20.0f, 0.0f});
            auto& icon = mark.AddComponent<Image>();
            icon.shape = ImageShape::Icon;
            icon.icon = icons::kCheck;
            icon.color = theme.accent;
            icon.raycastTarget = false;
        }
    }
    // The focus starts on the chosen row, so the arrows walk from there. If the options shrank
    // below the value without a refresh, no row matches and the focus stays where it was.
    if (EventSystem* es = EventSystem::Current(); es && current) es->SetSelectedGameObject(current);
}

}  // namespace engine
