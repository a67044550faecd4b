#pragma once
// The collider, the small shop beside the planet: between levels it sells a skip ahead of
// one level and an emergency repair of a fifth of the planet's health, and it steps a level
// back for free. It keeps no state of its own: level, money and health are the level
// controller's. The component sits on the collider's menu: while the menu is shown its
// health read-out follows the game tick, and the purchases ("Main") are there only
// between levels.
#include <array>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"
#include "game/shell/buy_modifiers.hpp"
#include "game/shops/bulk_buy.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class ColliderMan : public engine::Component {
public:
    static inline ColliderMan* instance = nullptr;

    // Share of the maximum health one repair restores.
    static constexpr float healthPercent = 0.2f;

    // --- The menu (set by the scene).
    engine::Ref<engine::Text> txtLevelCost, txtHealthCost, txtLevelCount, txtHealthCount;
    // The purchase buttons, shown only while no level runs, and what stands in their place
    // during a level.
    engine::Ref<engine::GameObject> cgrpMain, closedNotice;
    // Sounds, by their name in the game's sound library: a refusal, a level bought, a
    // repair bought, a level stepped down.
    std::array<std::string, 4> buySounds{"ui_fail", "ui_level_skip", "ui_repair", "ui_level_down"};

    // Ten times an ordinary enemy's health at the current level.
    static MegaInt GetCostLevel();
    // A fifth of the maximum health at 0.85 a unit.
    static MegaInt GetCostHealth();

    // The purchases, each saying whether it happened. A skip or a repair needs strictly more
    // money than its price, and a repair a planet below full health; a step down needs a
    // level above 0.
    static bool BuyLevel();
    static bool BuyHealth();
    static bool LevelDown();
    // The skips ahead at their prices (each level dearer than the one before), and the
    // repairs left until the planet is whole again (each at the same price).
    static PriceLadder SkipLadder();
    static PriceLadder RepairLadder();
    // The labels of the two purchases in `mode`.
    static PriceQuote QuoteSkip(BuyMode mode);
    static PriceQuote QuoteRepair(BuyMode mode);

    // The purchases shown only between levels; the prices and the level read anew.
    void UpdateUI();
    // "<health> / <max>".
    void UpdateHealthCount();

    // The menu's buttons: each purchase with its sound (a refused one with the refusal),
    // the menu refreshed after it. A step down at level 0 is silent.
    // Both purchases buy as many as the held modifiers ask for.
    void BtnBuyLevel() { BtnBuyLevel(buy_modifiers::Current()); }
    void BtnBuyLevel(BuyMode mode);
    void BtnBuyHealth() { BtnBuyHealth(buy_modifiers::Current()); }
    void BtnBuyHealth(BuyMode mode);
    void BtnLevelDown();

    // Labels "Main/BuyHealth/Text" with the repair's share.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Play(int sound) const;

    engine::EventToken tickToken_{};
    bool subscribed_ = false;

    static inline bool reset_ = engine::StaticReset::Add([] { instance = nullptr; });
};

}  // namespace game
