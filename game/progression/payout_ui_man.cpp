/*
 * Builds a bar for each structure handed to BuildNewPayout and lets it count down on its own,
 * paying into LevelMan each time the countdown runs out. The panel's buttonIndex decides column
 * and row, so it advances only once a bar is complete. ResetPayouts clears bars and index
 * together.
 */
#include "game/progression/payout_ui_man.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/defences/planet_man.hpp"
#include "game/defences/structure.hpp"
#include "game/progression/level_man.hpp"
#include "game/shell/ui_bar.hpp"

namespace game {

// --- One bar ---------------------------------------------------------------------------

void PayoutMan::Init(Structure& s, bool leftBar) {
    str = s;
    gameObject().name = "Payout - " + s.structureName;
    const engine::TextAnchor side =
        leftBar ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight;
    if (engine::GameObject* label = gameObject().Find("Text"))
        if (auto* text = label->GetComponent<engine::Text>()) {
            text->text = s.structureName;
            text->alignment = side;
        }
    if (engine::Text* amount = txtPayoutAmount.Get()) amount->alignment = side;
    // Needs str, set above, because SetPayout and SetTimer both read the structure through it.
    SetPayout();
    SetTimer(s.payoutTime);
    if (UIBar* b = bar.Get()) b->SetFillFromLeft(leftBar);
}

void PayoutMan::SetPayout() {
    const Structure* s = str.Get();
    if (!s) return;
    // The amount is kept until SetPayout runs again, so a change in the structure's damage does
    // not reach the instalments before then.
    payout = s->DamagePerSecond() * MegaInt(s->payoutTime);
    if (engine::Text* t = txtPayoutAmount.Get()) t->text = "$" + payout;
}

void PayoutMan::SetTimer(float t) {
    timer_ = t;
    const Structure* s = str.Get();
    if (UIBar* b = bar.Get(); b && s) b->SetBarValue(1.0f - timer_ / s->payoutTime);
}

void PayoutMan::Update() {
    const Structure* s = str.Get();
    if (!s) return;  // its planet has been left behind; the Ark's launch clears the panel
    SetTimer(timer_ - engine::Time::deltaTime);
    // At most one instalment is paid per frame, and the countdown restarts at the full payout
    // time: with 2 seconds, a timer at -0.1 goes back to 2.0.
    if (timer_ < 0.0f) {
        if (LevelMan::instance) LevelMan::instance->AddMoney(payout);
        SetTimer(s->payoutTime);
    }
}

// --- The panel ---------------------------------------------------------------------------

PayoutMan* PayoutUIMan::BuildNewPayout(Structure& s) {
    const bool leftBar = buttonIndex % 2 == 0;
    engine::GameObject* column = gameObject().FindChild(leftBar ? "HolderLeft" : "HolderRight");
    if (!column || !payoutPrefab) return nullptr;
    engine::GameObject& o = scene().Instantiate(payoutPrefab, &column->transform());
    auto* payout = o.GetComponent<PayoutMan>();
    if (!payout) {
        // An instance without a PayoutMan is removed again and buttonIndex stays put, so the slot
        // remains free.
        scene().Destroy(o);
        return nullptr;
    }
    payout->Init(s, leftBar);

    const int kinds =
        PlanetMan::instance ? static_cast<int>(PlanetMan::instance->structureTypes.size()) : 0;
    const float m = static_cast<float>(std::max(1, kinds));
    const float row = std::floor(static_cast<float>(buttonIndex) * 0.5f);
    // Two bars share a row, so each takes 2/m of the height. With 6 structure types h is 1/3, and
    // index 3 lands in the right column at row 1, anchored from 1/3 to 2/3.
    const float h = 1.0f / (m * 0.5f);
    engine::RectTransform* rt = o.GetComponent<engine::RectTransform>();
    if (!rt) rt = &o.AddComponent<engine::RectTransform>();
    rt->SetAnchors(engine::Vec2{0.0f, 1.0f - h * (row + 1.0f)}, engine::Vec2{1.0f, 1.0f - h * row});
    rt->SetOffsetMin(engine::Vec2{0.0f});
    rt->SetOffsetMax(engine::Vec2{0.0f});
    ++buttonIndex;
    payoutList.emplace_back(payout);
    return payout;
}

void PayoutUIMan::ResetPayouts() {
    for (const engine::Ref<PayoutMan>& p : payoutList)
        if (PayoutMan* payout = p.Get()) scene().Destroy(payout->gameObject());
    payoutList.clear();
    buttonIndex = 0;
}

}  // namespace game
