/*
 * Pages through the speech log by sliding and filtering a list that SpeechManager builds. The
 * buttons only change page_ and call Apply, which sets the page text, the button states, the
 * list's anchors and the visibility of its rows. Apply also runs in LateUpdate, so a rebuilt log
 * is brought back to the current page without notice.
 */
#include "game/progression/speech_log_pager.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "game/progression/speech_manager.hpp"

namespace game {

int SpeechLogPager::Entries() const {
    SpeechManager* s = speeches.Get();
    return s ? static_cast<int>(s->ReadSpeechNames().size()) : 0;
}

// Rounds up, and an empty log still has one page: 11 entries give (11 + 4) / 5 = 3.
int SpeechLogPager::Pages() const {
    return std::max(1, (Entries() + kRowsPerPage - 1) / kRowsPerPage);
}

void SpeechLogPager::BtnNewer() {
    page_ = std::max(0, page_ - 1);
    Apply();
}

void SpeechLogPager::BtnOlder() {
    page_ = std::min(Pages() - 1, page_ + 1);
    Apply();
}

void SpeechLogPager::Apply() {
    page_ = std::clamp(page_, 0, Pages() - 1);
    if (engine::Text* t = pageText.Get())
        t->text = std::to_string(page_ + 1) + " / " + std::to_string(Pages());
    if (engine::Button* b = newerButton.Get()) b->SetInteractable(page_ > 0);
    if (engine::Button* b = olderButton.Get()) b->SetInteractable(page_ < Pages() - 1);

    engine::RectTransform* list = holder.Get();
    if (!list) return;
    const int n = Entries();
    const float rows = SpeechManager::kLogRowsPerScreen;
    // The list's own place (as the log builds it) moved up by the pages turned.
    const float shift = static_cast<float>(page_ * kRowsPerPage) / rows;
    // With 11 entries and page_ 1 the shift is 5 / 5.3, about 0.94, so the list spans roughly
    // -0.13 to 1.94 and row 5 starts at the view's top.
    const float top = 1.0f + shift;
    const engine::Vec2 low{0.0f, top - static_cast<float>(n) / rows};
    const engine::Vec2 high{1.0f, top};
    // Only a change moves it: a moved rectangle lays the canvas out again.
    if (list->AnchorMin() != low || list->AnchorMax() != high) list->SetAnchors(low, high);
    // Rows are read back from the anchors BuildUI set, so n must match the count it used: of 11,
    // an upper anchor of 6/11 gives row 5. Rounding absorbs the float error.
    const int first = page_ * kRowsPerPage;
    for (engine::Transform* child : list->transform().Children()) {
        const auto* rt = child->gameObject().GetComponent<engine::RectTransform>();
        if (!rt) continue;
        // The entry's row counted from the newest at the top.
        const int row =
            static_cast<int>(std::lround((1.0f - rt->AnchorMax().y) * static_cast<float>(n)));
        const bool shown = row >= first && row < first + kRowsPerPage;
        if (child->gameObject().ActiveSelf() != shown) child->gameObject().SetActive(shown);
    }
}

}  // namespace game
