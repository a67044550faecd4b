/*
 * Builds the upgrade menu from the table in former_tree. Each entry becomes a button with its own
 * StructureUpgrade, and one StructureUpgradeMan on the buttons' parent ties them together. The
 * tree has to be built before the detail area, which fills in the manager's text and buy-button
 * links and then has it refresh them. From then on a click on a node selects that upgrade, and the
 * buy button asks the manager to buy.
 */
#include "game/scene/former_screen.hpp"

#include <map>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/defences/structure_templates.hpp"
#include "game/scene/menu_look.hpp"
#include "game/scene/price_tag.hpp"
#include "game/scene/side_menu.hpp"
#include "game/shell/ui_man.hpp"
#include "game/shops/former_tree.hpp"
#include "game/shops/structure_upgrade.hpp"
#include "game/shops/structure_upgrade_man.hpp"

namespace game {

namespace {

using engine::Color;
using engine::TextAnchor;
using engine::UiFactory;
using engine::Vec2;
using menu_look::Fitted;
using menu_look::Line;
using menu_look::PanelFrame;
using menu_look::Rim;
using menu_look::WithAlpha;

constexpr float kPad = menu_look::kPanelPad;
constexpr float kPanelAlpha = 0.97f;
// A new structure kind needs this raised: with 8 columns the tree is 720 wide, and a
// structureIndex of 8 would be centred at 765, outside it.
constexpr int kColumns = 8;  // one per structure kind
// The tree keeps its size on every screen (the panel is never narrower than at the
// reference size), so its lines are laid once and the buttons stay finger-sized.
constexpr float kColumnPitch = 90.0f;
constexpr Vec2 kNodeSize{70.0f, 78.0f};
constexpr float kRowGap = 26.0f;
// From the top of one row to the top of the next: 78 + 26 = 104.
constexpr float kRowPitch = kNodeSize.y + kRowGap;
constexpr float kThumbSize = 50.0f;
// The last row has no gap under it, so one gap is taken off: three tiers give 3 * 104 - 26 = 286.
constexpr Vec2 kTreeSize{kColumnPitch * kColumns, kRowPitch* former_tree::kTopTier - kRowGap};
constexpr float kTreeTop = menu_look::kHeaderHeight + 10.0f;
// Follows from the tree's height, so a larger node or another tier pushes the detail area down by
// itself.
constexpr float kDetailTop = kTreeTop + kTreeSize.y + 18.0f;
constexpr Vec2 kBuySize{250.0f, 56.0f};

const engine::UiTheme& Theme() {
    return engine::UiTheme::Default();
}

// Tiers count from 1, so entry 0 is empty. A tier out of range gives an empty string, but the
// check goes by kTopTier, so raising that constant means adding a numeral here too.
const char* TierNumeral(int tier) {
    static constexpr const char* kNumerals[] = {"", "I", "II", "III"};
    return tier >= 0 && tier <= former_tree::kTopTier ? kNumerals[tier] : "";
}

// A point at the button's top or bottom edge where the tree's lines meet it.
void Anchor(engine::GameObject& node, const char* name, float y) {
    engine::GameObject& a = UiFactory::CreateElement(node, name);
    UiFactory::Place(a, Vec2{0.5f, y}, Vec2{0.5f}, Vec2{0.0f}, Vec2{0.0f});
}

// One upgrade's button at its kind's column and its tier's row.
StructureUpgrade& Node(engine::GameObject& tree, const former_tree::UpgradeDef& def,
                       const engine::TexturePtr& picture) {
    const engine::UiTheme& theme = Theme();
    engine::Button& button =
        UiFactory::CreateButton(tree, def.name, "", engine::ButtonStyle::Secondary);
    engine::GameObject& o = button.gameObject();
    // The node shows a picture, a tier and a bonus in place of the button's own label.
    if (engine::GameObject* label = o.FindChild("Text")) label->SetActive(false);
    // Half a column is added to reach the column's centre, and the tier is counted from 1: kind 2
    // at tier 3 lands at x = 90 * 2.5 = 225 and y = -104 * 2 = -208, measured from the tree's top
    // left corner to the middle of the button's top edge.
    const Vec2 at{kColumnPitch * (static_cast<float>(def.structureIndex) + 0.5f),
                  -kRowPitch * static_cast<float>(def.upgradeIndex - 1)};
    UiFactory::Place(o, Vec2{0.0f, 1.0f}, Vec2{0.5f, 1.0f}, at, kNodeSize);
    if (auto* plate = o.GetComponent<engine::Image>()) {
        plate->color = theme.surface;
        plate->cornerRadius = 12.0f;
        plate->shadowSize = 6.0f;
    }
    o.AddComponent<engine::CanvasGroup>();
    Rim(o, WithAlpha(theme.panelEdge, 0.6f), 12.0f);

    engine::Image& thumb =
        UiFactory::CreateImage(o, "Thumbnail", engine::ImageShape::Rectangle, Color{1.0f});
    thumb.texture = picture;
    thumb.raycastTarget = false;
    UiFactory::Place(thumb.gameObject(), Vec2{0.5f, 1.0f}, Vec2{0.5f, 1.0f}, Vec2{0.0f, -6.0f},
                     Vec2{kThumbSize});

    engine::Text& tier =
        Line(o, "Tier", TierNumeral(def.upgradeIndex), 11.0f, TextAnchor::MiddleLeft, theme.text);
    tier.raycastTarget = false;
    UiFactory::Place(tier.gameObject(), Vec2{0.0f, 0.0f}, Vec2{0.0f, 0.0f}, Vec2{7.0f, 3.0f},
                     Vec2{28.0f, 18.0f});
    engine::Text& bonus =
        Line(o, "Bonus", def.bonusText, 13.0f, TextAnchor::MiddleRight, theme.accentWarm);
    bonus.raycastTarget = false;
    UiFactory::Place(bonus.gameObject(), Vec2{1.0f, 0.0f}, Vec2{1.0f, 0.0f}, Vec2{-7.0f, 3.0f},
                     Vec2{36.0f, 18.0f});

    // A second, brighter rim over the faint one, hidden until the upgrade is selected. It is
    // renamed so the two rims can be told apart by path.
    engine::Image& ring = Rim(o, theme.accent, 12.0f);
    ring.gameObject().name = "Selected";
    ring.outlineWidth = 2.5f;
    ring.gameObject().SetActive(false);
    engine::Image& mark = CheckMark(o, "BoughtIcon", Vec2{1.0f}, Vec2{5.0f}, 22.0f);

    // The heights are fractions of the button: 1 is its top edge, 0 its bottom. The points are the
    // button's children, so they move with it.
    Anchor(o, "AnchorTop", 1.0f);
    Anchor(o, "AnchorBottom", 0.0f);

    // Added once the bonus label, the tick and the ring exist, since it keeps links to all three.
    // The indices are copied from the table entry and must agree with the column and row chosen
    // above.
    auto& upgrade = o.AddComponent<StructureUpgrade>();
    upgrade.upgradeName = def.name;
    upgrade.upgradeDecription = def.description;
    upgrade.structureIndex = def.structureIndex;
    upgrade.upgradeIndex = def.upgradeIndex;
    upgrade.costIndex = def.costIndex;
    upgrade.upgradeBonusText = &bonus.gameObject();
    upgrade.imageBought = &mark.gameObject();
    upgrade.selectionMark = &ring.gameObject();
    engine::Ref<StructureUpgrade> self = &upgrade;
    button.onClick.Subscribe([self] {
        if (self) self->SetSelection();
    });
    return upgrade;
}

// The tree in the middle of its strip, the lines under it covering the same rectangle.
StructureUpgradeMan& BuildTree(engine::GameObject& menu, const PanelFrame& frame) {
    engine::GameObject& area = UiFactory::CreateElement(menu, "TreeArea");
    frame.PutTop(area, kPad, -kPad, kTreeTop, kTreeSize.y);
    engine::GameObject& lines = UiFactory::CreateElement(area, "Lines");
    // The anchor is the strip's top centre but the pivot is the middle, so the element goes down
    // by half its height to bring the top edges together: 143 for a height of 286. "Tree" below
    // must use the same numbers, or the lines would miss the buttons.
    UiFactory::Place(lines, Vec2{0.5f, 1.0f}, Vec2{0.5f}, Vec2{0.0f, -kTreeSize.y / 2.0f},
                     kTreeSize);
    engine::GameObject& tree = UiFactory::CreateElement(area, "Tree");
    UiFactory::Place(tree, Vec2{0.5f, 1.0f}, Vec2{0.5f}, Vec2{0.0f, -kTreeSize.y / 2.0f},
                     kTreeSize);

    const std::vector<engine::TexturePtr>& pictures = structure_templates::Thumbnails();
    // Prerequisites are given by name, so names must be unique: a repeated one would leave only
    // the later button to be found.
    std::map<std::string, StructureUpgrade*> byName;
    std::vector<StructureUpgrade*> nodes;
    for (const former_tree::UpgradeDef& def : former_tree::Upgrades()) {
        const auto kind = static_cast<std::size_t>(def.structureIndex);
        // A kind with no thumbnail gets a null picture. A negative index turns into a huge
        // unsigned number in the cast and fails the same test.
        StructureUpgrade& node = Node(tree, def, kind < pictures.size() ? pictures[kind] : nullptr);
        byName[def.name] = &node;
        nodes.push_back(&node);
    }
    // A second pass, because an upgrade may name one that stands later in the table. nodes[i]
    // belongs to entry i only because the first loop added one node for each entry in table order;
    // skipping an entry there would shift the links. A name that matches no button is passed over.
    for (std::size_t i = 0; i < nodes.size(); ++i)
        for (const std::string& name : former_tree::Upgrades()[i].preceding)
            if (const auto it = byName.find(name); it != byName.end())
                nodes[i]->precedingUpgrades.emplace_back(it->second);

    // After its buttons: it gathers them when it is created.
    auto& man = tree.AddComponent<StructureUpgradeMan>();
    man.LevelBonuses = former_tree::LevelBonuses();
    man.lineHolder = &lines;
    man.lineColour = WithAlpha(Theme().accent, 0.45f);
    return man;
}

// The chosen upgrade's name and description on the left, its price and the buy button on
// the right.
void BuildDetail(engine::GameObject& menu, const PanelFrame& frame, StructureUpgradeMan& man) {
    const engine::UiTheme& theme = Theme();
    engine::GameObject& detail = UiFactory::CreateElement(menu, "Detail");
    frame.Put(detail, kPad, -kPad, kDetailTop, kPad);
    engine::Image& backing = menu_look::Plate(detail, "Backing", 0.9f, 14.0f);
    backing.color = WithAlpha(theme.surface, 0.6f);
    backing.shadowSize = 0.0f;
    UiFactory::Stretch(backing.gameObject());

    // The width kept free of text: the button's 250 plus 18 on either side of it, so the text
    // stops 286 from the right edge and the button begins at 268.
    constexpr float kTextRight = kBuySize.x + 36.0f;
    engine::Text& title = Fitted(Line(detail, "Title", StructureUpgradeMan::kTitle, 24.0f,
                                      TextAnchor::MiddleLeft, theme.text),
                                 16.0f);
    // A band 36 high, from 12 to 48 below the top. The description starts at 52, which leaves 4
    // between them.
    UiFactory::Stretch(title.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{18.0f, -48.0f},
                       Vec2{-kTextRight, -12.0f});
    engine::Text& description = UiFactory::CreateText(
        detail, "Description", StructureUpgradeMan::kPrompt, 15.0f, TextAnchor::UpperLeft);
    description.color = theme.textDim;
    Fitted(description, 12.0f);
    UiFactory::Stretch(description.gameObject(), Vec2{0.0f}, Vec2{1.0f}, Vec2{18.0f, 12.0f},
                       Vec2{-kTextRight, -52.0f});

    engine::GameObject& buyRow = UiFactory::CreateElement(detail, "BuyRow");
    UiFactory::Place(buyRow, Vec2{1.0f, 0.5f}, Vec2{1.0f, 0.5f}, Vec2{-18.0f, 0.0f}, kBuySize);
    engine::Button& buy = menu_look::PriceButton(buyRow, "BtnBuy", {"Action", "Refit"}, "Text",
                                                 engine::ButtonStyle::Primary, 0.0f, kBuySize.y);
    engine::Ref<StructureUpgradeMan> owner = &man;
    buy.onClick.Subscribe([owner] {
        if (owner) owner->AttemptBuy();
    });

    man.titleText = &title;
    man.descriptionText = &description;
    // The name has to match the "Text" given to PriceButton above, as the result of the search is
    // used at once.
    man.costText = buy.gameObject().FindChild("Text")->GetComponent<engine::Text>();
    // The quote comes from the manager, which knows the chosen upgrade, so the buy mode is
    // ignored. Once the manager is gone the function returns no price.
    PriceTag::Attach(
        *man.costText, [owner](BuyMode) { return owner ? owner->Quote() : std::nullopt; }, false);
    man.BuyButton = &buy.gameObject();
    // Comes last, when the texts and the button are linked, so the refresh has somewhere to write.
    man.ChangeSelectionVariables();
}

}  // namespace

// The result holds references to components of the menu built here, so it must not be used after
// that menu is destroyed.
FormerScreen BuildFormerMenu(engine::GameObject& area, UIMan& ui, float barShift) {
    engine::GameObject& menu = UiFactory::CreateElement(area, "FormerMenu");
    UiFactory::Stretch(menu);
    auto& group = menu.AddComponent<engine::CanvasGroup>();
    const PanelFrame frame{barShift};

    engine::Image& panel = menu_look::Plate(menu, "Panel", kPanelAlpha, 18.0f);
    frame.Put(panel.gameObject(), 0.0f, 0.0f, 0.0f, 0.0f);
    // The panel catches pointers so a tap on it never reaches the planet behind.
    panel.raycastTarget = true;
    Rim(panel.gameObject(), Theme().panelEdge, 18.0f);

    engine::Ref<UIMan> owner = &ui;
    // The header hands back its close button, which is subscribed on the spot. Closing goes
    // through UIMan and doesn't hide the menu directly.
    menu_look::PanelHeader(menu, frame, "ORBITAL FORMER", "Structure Upgrades")
        .onClick.Subscribe([owner] {
            if (owner) owner->BtnCloseMenu();
        });
    StructureUpgradeMan& man = BuildTree(menu, frame);
    BuildDetail(menu, frame, man);
    return {group, man};
}

}  // namespace game
