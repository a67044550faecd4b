#pragma once
// The speech log shows five entries at a time. The log's list grows downwards from the top
// of its view with the newest speech first (SpeechManager::BuildUI); the pager slides the
// list up a page at a time and hides the entries outside the view, since the interface
// draws whatever lies outside a panel.
#include "engine/scene/component.hpp"
#include "engine/scene/ref.hpp"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class SpeechManager;

class SpeechLogPager : public engine::Component {
public:
    static constexpr int kRowsPerPage = 5;

    engine::Ref<SpeechManager> speeches;
    engine::Ref<engine::RectTransform> holder;
    // "1 / 3"; and the buttons, greyed out where there is no page to go to.
    engine::Ref<engine::Text> pageText;
    engine::Ref<engine::Button> newerButton, olderButton;

    int Page() const { return page_; }
    int Pages() const;
    void BtnNewer();
    void BtnOlder();
    // Places the list for the current page; the log is rebuilt under it at any time.
    void Apply();

    void LateUpdate() override { Apply(); }

private:
    int Entries() const;

    int page_ = 0;
};

}  // namespace game
