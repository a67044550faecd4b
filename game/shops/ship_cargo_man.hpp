#pragma once
// The fleet's shared cargo hold, the ship menu's second page. Minerals that enemies drop
// fill its slots in order; the player puts all minerals of one kind on offer and sells
// them as one batch, with a bonus that grows with the number sold together. A kind is the
// level of the enemy that dropped it: its name, colour, picture and value all follow from
// that number. The hold is not saved: it starts empty, and a new planet empties it.
//
// Every slot the largest cargo space can use exists from the start, laid out in a grid
// under the child "MenuCargo/CargoHolder" of the ship menu; only the first `CargoSpace`
// of them are shown and used.
#include <array>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/math.hpp"
#include "engine/core/static_reset.hpp"
#include "engine/render/texture.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/ref.hpp"
#include "game/core/mega_int.hpp"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CargoSlot;

class ShipCargoMan : public engine::Component {
public:
    // Glow number 9 marks the cargo button when the hold is full.
    static constexpr int kCargoFullGlow = 9;
    static constexpr const char* kSelectText = "Select Cargo";

    static inline ShipCargoMan* instance = nullptr;
    // The hold refused a mineral: the attention glows (glow kCargoFullGlow) listen here.
    static inline engine::Event<> cargoFull;

    // The pieces mineral names are built from, one of each in turn.
    static constexpr std::array<const char*, 16> syllable00{
        "Vel", "Kor", "Thal", "Zen", "Mir", "Dra", "Quo", "Sar",
        "Bel", "Tor", "Nyx",  "Cal", "Oss", "Jor", "Pel", "Ryn"};
    static constexpr std::array<const char*, 12> syllable01{"ar", "on", "i",  "em",  "ul", "ys",
                                                            "a",  "or", "en", "ith", "u",  "ash"};
    static constexpr std::array<const char*, 12> syllable02{
        "ite", "ium", "ine", "ane", "ose", "yte", "ide", "ax", "ore", "il", "ene", "ast"};

    // --- Set by the scene.
    engine::Prefab cargoSlotsPrefab;  // one slot, carrying a CargoSlot
    std::string sellSound = "cargo_sell";
    std::string noSellSound = "cargo_no_sell";
    std::string pickupSound = "cargo_pickup";
    std::string cargoFullSound = "cargo_full";
    std::string slotSelectSound = "slot_select";
    engine::Ref<engine::CanvasGroup> btnBuyCanvas;
    engine::Ref<engine::Text> btnBuyText;
    engine::Ref<engine::Text> sumText;
    std::vector<engine::TexturePtr> mineralSprites;

    // The kind on offer, -1 for none.
    int currentMineralIndex = -1;
    std::vector<engine::Ref<CargoSlot>> cargoSlots;
    std::vector<engine::Ref<CargoSlot>> selectedCargoSlots;
    MegaInt sellValue;

    // The identity of kind `_index`, the same every time. Both re-seed the shared random
    // generator.
    static std::string GetMinName(int _index);
    static engine::Color GetMinColor(int _index);
    // Its picture, by kind among the sprites.
    engine::TexturePtr MineralSprite(int _index) const;
    // What one mineral of a kind sells for: an enemy's health at that level × 1.4.
    static MegaInt CalcCostAtIndex(int _index);
    // The offer for `count` minerals of `_index`, written out on the menu.
    MegaInt CalcSellValue(int _index, int count);

    // Builds the hold's slots anew, empty.
    void Load();
    void SetActiveSlots();
    // Puts every mineral of kind `_index` on offer.
    void SetSelection(int _index);
    void Deselect();
    void BtnSellSelection();
    void SellSelectionActual();
    // Sells the whole hold, kind by kind; whether anything was sold.
    bool SellAll();
    void BtnSellAll();
    void RemoveAll();
    // A collected mineral goes into the first free slot; a full hold refuses it.
    void AddMineral(int mineralIndex);

    // Slots holding a mineral, and those the cargo space lets the hold use.
    int FullSlots() const;
    int UsableSlots() const;

    void Awake() override { instance = this; }
    void OnDestroy() override;

private:
    engine::GameObject* Holder() const;
    void PlaySound(const std::string& name) const;

    static inline bool reset_ = engine::StaticReset::Add([] {
        instance = nullptr;
        cargoFull.Clear();
    });
};

}  // namespace game
