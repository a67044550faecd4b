/*
 * Keeps a label's price text and colour in step with what the player can pay. Refresh asks the
 * quote and remembers the buy mode, money, settlers and text it ended with; Update compares these
 * and refreshes only on a difference.
 */
#include "game/scene/price_tag.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "game/progression/level_man.hpp"

namespace game {

PriceTag& PriceTag::Attach(engine::Text& label, Quote quote, bool followsModifiers) {
    auto& tag = label.gameObject().AddComponent<PriceTag>();
    tag.price = &label;
    tag.quote = std::move(quote);
    tag.followsModifiers = followsModifiers;
    // The label's colour at this moment becomes the normal one, so it must be set before
    // attaching.
    tag.normalColor = label.color;
    tag.shortColor = ShortColorFor(label.color);
    return tag;
}

engine::Color PriceTag::ShortColorFor(engine::Color normal) {
    // Grey 0.2 weighs 0.2 and gets the dark red; white weighs 1 and gets the theme's danger
    // colour.
    const float light = 0.3f * normal.r + 0.6f * normal.g + 0.1f * normal.b;
    if (light < 0.35f) return engine::Color{0.6f, 0.02f, 0.1f, normal.a};
    return engine::UiTheme::Default().danger;
}

void PriceTag::Refresh() {
    engine::Text* label = price.Get();
    if (!label) return;
    const LevelMan* level = LevelMan::instance;
    mode_ = followsModifiers ? buy_modifiers::Current() : BuyMode::one;
    money_ = level ? level->Money() : MegaInt();
    settlers_ = level ? level->Citizens() : MegaInt();
    const std::optional<PriceQuote> offer = quote ? quote(mode_) : std::nullopt;
    // Without an offer the old text stays, in the normal colour.
    if (offer) label->text = offer->text;
    label->color = !offer || offer->affordable ? normalColor : shortColor;
    written_ = label->text;
    fresh_ = true;
}

void PriceTag::Update() {
    const engine::Text* label = price.Get();
    if (!label) return;
    const LevelMan* level = LevelMan::instance;
    // A missing level counts as zero here as in Refresh, so the two agree.
    const bool same = fresh_ && label->text == written_ &&
                      (followsModifiers ? buy_modifiers::Current() : BuyMode::one) == mode_ &&
                      (level ? level->Money() : MegaInt()) == money_ &&
                      (level ? level->Citizens() : MegaInt()) == settlers_;
    if (!same) Refresh();
}

}  // namespace game
