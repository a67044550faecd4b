// The cargo hold: what minerals sell for alone and together, the offer's text, an offer
// that follows the minerals collected, a full hold, and selling everything at once.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/text.hpp"
#include "game/core/balance_vars.hpp"
#include "game/progression/enemies_man.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/menu_fixture.hpp"
#include "game/shell/sound_player.hpp"
#include "game/shops/cargo_slot.hpp"
#include "game/shops/ship_cargo_man.hpp"
#include "game/shops/ship_upgrade_man.hpp"

namespace game::testing {
namespace {

// Fills and sells the hold through the same calls the game uses. Each test starts the scene first,
// because the hold and the money are reached through their live instances.
class CargoHold : public MenuTest {
protected:
    ShipCargoMan& cargo() const { return *ShipCargoMan::instance; }
    MegaInt Money() const { return LevelMan::instance->Money(); }
    // Minerals go in one at a time, as when they are collected, so each takes its own slot and may
    // meet a full hold.
    void Add(int kind, int count) const {
        for (int i = 0; i < count; ++i) cargo().AddMineral(kind);
    }
    // How many of the player's sounds play `name`.
    int Playing(const std::string& name) const {
        int n = 0;
        // A source without a clip is skipped before its name is read, and one that has finished is
        // not counted.
        for (const auto* s :
             SoundPlayer::Master()->gameObject().GetComponents<engine::AudioSource>())
            n += s->Clip() && s->Clip()->Name() == name && s->IsPlaying();
        return n;
    }
};

// The sale is n units plus a bonus of 1.03^n − 1 units. Two sell for 2 + 0.0609 = 2.0609 units and
// three for 3.092727. A single mineral gets no bonus, not even the 0.03 the formula would give.
TEST_F(CargoHold, OneMineralSellsForItsValueAndMoreSellWithABonus) {
    ASSERT_TRUE(Start());
    constexpr int kKind = 6;
    const MegaInt unit = EnemiesMan::EnemyHealthAtLevel(kKind) * MegaInt(1.4f);
    EXPECT_EQ(ShipCargoMan::CalcCostAtIndex(kKind), unit);
    struct SaleCase {
        int count;
        float bonusFactor;  // 1.03^n − 1, none for one
    };
    // Every round sells all it added, so the next one starts from an empty hold and its count is
    // exact.
    for (const SaleCase c :
         {SaleCase{1, 0.0f}, SaleCase{2, 1.0609f - 1.0f}, SaleCase{3, 1.092727f - 1.0f}}) {
        Add(kKind, c.count);
        cargo().SetSelection(kKind);
        EXPECT_EQ(cargo().selectedCargoSlots.size(), static_cast<std::size_t>(c.count));
        const MegaInt expected = unit * MegaInt(c.count) + unit * MegaInt(c.bonusFactor);
        // Compared as text, because the two sums are rounded along different paths and may differ
        // in their last digits.
        EXPECT_EQ(cargo().sellValue.ToString(), expected.ToString()) << c.count;
        EXPECT_EQ(cargo().btnBuyText->text, cargo().sellValue.ToString());
        const MegaInt before = Money();
        cargo().BtnSellSelection();
        EXPECT_EQ((Money() - before).ToString(), expected.ToString()) << c.count;
        EXPECT_EQ(cargo().FullSlots(), 0);
        EXPECT_EQ(LastSound(), "cargo_sell");
        EXPECT_EQ(cargo().btnBuyText->text, "Select Cargo");
        // After the sale the offer is gone, so the button must go dead together with its label.
        EXPECT_FALSE(cargo().btnBuyCanvas->Interactable());
    }
}

TEST_F(CargoHold, TheOfferIsWrittenOutWithItsBonus) {
    ASSERT_TRUE(Start());
    constexpr int kKind = 11;
    Add(kKind, 3);
    cargo().SetSelection(kKind);
    const MegaInt unit = ShipCargoMan::CalcCostAtIndex(kKind);
    // PowerMult gives the unit times 1.03³, so taking one unit away leaves the bonus alone,
    // 0.092727 of a unit.
    const MegaInt bonus = MegaInt::PowerMult(unit, 1.03f, 3) - unit;
    EXPECT_EQ(cargo().sumText->text, ShipCargoMan::GetMinName(kKind) + " (" + unit.ToString() +
                                         ")  * 3 = " + (unit * MegaInt(3)).ToString() +
                                         "\n + bonus (" + bonus.ToString() + ") =");
    // The same kind always has the same name and colour, each a piece of each list.
    EXPECT_EQ(ShipCargoMan::GetMinName(kKind), ShipCargoMan::GetMinName(kKind));
    EXPECT_NE(ShipCargoMan::GetMinName(kKind), ShipCargoMan::GetMinName(kKind + 1));
    EXPECT_EQ(ShipCargoMan::GetMinColor(kKind), ShipCargoMan::GetMinColor(kKind));
    EXPECT_EQ(ShipCargoMan::GetMinColor(kKind).a, 1.0f);
}

// An offer is tied to a kind, not to the slots filled when it was made. A new mineral of that kind
// joins the selection and the price is worked out again for three, while one of kind 9 changes
// neither.
TEST_F(CargoHold, CollectingTheKindOnOfferAddsItToTheOfferAndOtherKindsLeaveIt) {
    ASSERT_TRUE(Start());
    Add(4, 2);
    cargo().SetSelection(4);
    const MegaInt two = cargo().sellValue;
    cargo().AddMineral(9);
    EXPECT_EQ(cargo().sellValue, two) << "another kind";
    EXPECT_EQ(cargo().selectedCargoSlots.size(), 2u);
    cargo().AddMineral(4);
    EXPECT_EQ(cargo().selectedCargoSlots.size(), 3u);
    EXPECT_EQ(cargo().sellValue, cargo().CalcSellValue(4, 3));
    EXPECT_EQ(cargo().currentMineralIndex, 4);
}

// The hold has 38 slots from the start, and cargo space only decides how many are usable: 22 at
// first and 26 after one level.
TEST_F(CargoHold, AFullHoldRefusesAMineralUntilMoreCargoSpaceIsBought) {
    ASSERT_TRUE(Start());
    int refused = 0;
    ShipCargoMan::cargoFull.Subscribe([&refused] { ++refused; });
    ASSERT_EQ(cargo().cargoSlots.size(), 38u);
    EXPECT_EQ(cargo().UsableSlots(), 22);
    Add(2, 22);
    EXPECT_EQ(LastSound(), "cargo_pickup");
    EXPECT_EQ(refused, 0);
    // The 23rd mineral is dropped: the count stays at 22, and the refusal is announced once by the
    // event and once by the sound.
    cargo().AddMineral(2);
    EXPECT_EQ(cargo().FullSlots(), 22);
    EXPECT_EQ(LastSound(), "cargo_full");
    EXPECT_EQ(refused, 1);
    // Slots count from 0, so index 22 is the first one beyond the usable 22.
    EXPECT_FALSE(cargo().cargoSlots[22]->active);

    LevelMan::instance->SetMoney(MegaInt(1.0f, 9));
    ASSERT_TRUE(ShipUpgradeMan::instance->BuyUpgrade(ShipUpgradeMan::cargoSpace));
    EXPECT_EQ(cargo().UsableSlots(), 26);
    for (int i = 22; i < 26; ++i)
        EXPECT_TRUE(cargo().cargoSlots[static_cast<std::size_t>(i)]->active);
    EXPECT_FALSE(cargo().cargoSlots[26]->active);
    // The mineral refused before does not come back by itself. A new one has to be added, and it
    // makes 23.
    cargo().AddMineral(2);
    EXPECT_EQ(cargo().FullSlots(), 23);
    EXPECT_EQ(refused, 1);
}

TEST_F(CargoHold, SellingAllSellsEachKindAsOneBatchWithOneSound) {
    ASSERT_TRUE(Start());
    // Selling an empty hold is allowed and answers with a sound of its own.
    cargo().BtnSellAll();
    EXPECT_EQ(LastSound(), "cargo_no_sell");
    Add(3, 2);
    Add(8, 3);
    Add(3, 1);
    Add(15, 4);
    // Kind 3 came in as two and later one, with kind 8 between them, and must still sell as three:
    // 3.092727 units, where separate sales would bring 2.0609 + 1 = 3.0609.
    const MegaInt expected =
        cargo().CalcSellValue(3, 3) + cargo().CalcSellValue(8, 3) + cargo().CalcSellValue(15, 4);
    Frames(30);  // the pickups' sounds are over
    const MegaInt before = Money();
    cargo().BtnSellAll();
    EXPECT_EQ((Money() - before).ToString(), expected.ToString());
    EXPECT_EQ(cargo().FullSlots(), 0);
    // Three kinds are sold in one go, and a sound for each of them would make this 3.
    EXPECT_EQ(Playing("cargo_sell"), 1);
    EXPECT_EQ(cargo().currentMineralIndex, -1);
}

}  // namespace
}  // namespace game::testing
