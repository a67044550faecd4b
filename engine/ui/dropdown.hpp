#pragma once
// A drop-down list of text options. A click (or "Submit") opens the list over everything
// else on its canvas; choosing an item sets the value and closes it; a click outside or
// "Cancel" closes it unchanged. onValueChanged is raised only when the value differs.
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/scene/ref.hpp"
#include "engine/ui/selectable.hpp"

namespace engine {

class GameObject;
class Text;

class Dropdown : public Selectable {
public:
    std::vector<std::string> options;
    Event<int> onValueChanged;
    Ref<Text> captionText;  // shows the chosen option
    float itemHeight = 38.0f;

    // The chosen index, kept within the options (0 while there are none).
    int Value() const { return value_; }
    void SetValue(int index) { Set(index, true); }
    void SetValueWithoutNotify(int index) { Set(index, false); }
    void AddOptions(const std::vector<std::string>& more);
    void ClearOptions();
    // Clamps the value to the options and updates the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    // The list's items, for tests and navigation ("Item 0", "Item 1", ...).
    GameObject* List() const { return list_.Get(); }
    void Choose(int index);

    void OnPointerClick(const PointerEventData& e) override;
    void OnSubmit() override;
    void OnCancel() override;
    void Awake() override;
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine
