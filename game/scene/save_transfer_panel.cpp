/*
 * Builds the dialog that carries a save in and out of the game, and holds the panel's behaviour.
 * An import takes three steps: BtnImport lists the exported files, a file or the pasted text is
 * checked and passed to Consider, and BtnReplace puts the accepted save in place of the game.
 * Between the last two steps the save waits in pending_, and nothing of the running game is
 * changed. The choices and the confirmation fill the same area, so each step hides one before it
 * shows the other.
 */
#include "game/scene/save_transfer_panel.hpp"

#include "engine/core/time.hpp"
#include "engine/platform/clipboard.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/theme.hpp"
#include "engine/ui/ui_factory.hpp"
#include "game/core/number_text.hpp"
#include "game/progression/data_man.hpp"
#include "game/shell/modal_card.hpp"

namespace game {

namespace {

using engine::TextAnchor;
using engine::Vec2;
using F = engine::UiFactory;

constexpr float kCardWidth = 600.0f;
constexpr float kCardHeight = 410.0f;
constexpr float kInset = 28.0f;
constexpr float kButtonHeight = 44.0f;
constexpr float kChoiceHeight = 36.0f;
constexpr float kChoiceGap = 6.0f;
constexpr float kButtonsTop = 76.0f;
// The status spans 132 to 216 below the card's top, and the choices start at 224. The card is 410
// high with 28 kept free at the bottom, which leaves them 158, so more or taller choices may need
// a taller card.
constexpr float kStatusTop = kButtonsTop + kButtonHeight + 12.0f;
constexpr float kStatusHeight = 84.0f;
constexpr float kChoicesTop = kStatusTop + kStatusHeight + 8.0f;

void SetLabel(engine::Button& b, const std::string& text) {
    if (engine::GameObject* label = b.gameObject().FindChild("Text"))
        if (auto* t = label->GetComponent<engine::Text>()) t->text = text;
}

// Across `parent` from `from` to `to` of its width, `height` high at `top` below its top.
engine::Button& Button(engine::GameObject& parent, const std::string& name,
                       const std::string& label, engine::ButtonStyle style, float from, float to,
                       float top, float height) {
    engine::Button& b = F::CreateButton(parent, name, label, style);
    // Only a side that lies inside the parent is drawn in by 6: two halves end up 12 apart, and a
    // full-width button stays flush on both sides.
    F::Stretch(b.gameObject(), Vec2{from, 1.0f}, Vec2{to, 1.0f},
               Vec2{from > 0.0f ? 6.0f : 0.0f, -top - height},
               Vec2{to < 1.0f ? -6.0f : 0.0f, -top});
    return b;
}

// The planet is counted from zero in the save and from one on screen, while the level is shown as
// stored: planetLevel 2 with currentLevel 14 reads "planet 3, level 14".
std::string Describe(const SaveData& d) {
    return "planet " + std::to_string(d.planetData.planetLevel + 1) + ", level " +
           std::to_string(d.otherData.currentLevel) + ", $" + AmountText(d.otherData.money);
}

}  // namespace

SaveTransferPanel& BuildSaveTransferPanel(engine::GameObject& canvas) {
    const engine::UiTheme& theme = engine::UiTheme::Default();
    const ModalCard modal = BuildModalCard(canvas, "SaveTransfer", Vec2{0.5f},
                                           Vec2{kCardWidth, kCardHeight}, theme.panelEdge);
    engine::GameObject& inner = F::CreateElement(modal.card, "Inner");
    // No inset at the top, so the tops above are measured from the card's own edge.
    F::Stretch(inner, Vec2{0.0f}, Vec2{1.0f}, Vec2{kInset, kInset}, Vec2{-kInset, 0.0f});
    engine::Text& title = F::CreateText(inner, "Title", "Transfer your save", 26.0f);
    title.bold = true;
    title.color = theme.text;
    F::Stretch(title.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f}, Vec2{0.0f, -66.0f},
               Vec2{-60.0f, -18.0f});

    auto& panel = modal.group.gameObject().AddComponent<SaveTransferPanel>();
    const engine::Ref<SaveTransferPanel> owner = &panel;
    // Turns a panel method into a click handler that holds a Ref and calls the method only while
    // the panel exists.
    const auto on = [owner](void (SaveTransferPanel::*f)()) {
        return [owner, f] {
            if (SaveTransferPanel* p = owner.Get()) (p->*f)();
        };
    };
    engine::Button& close = F::CreateIconButton(inner, "BtnClose", engine::icons::kClose);
    F::Place(close.gameObject(), Vec2{1.0f, 1.0f}, Vec2{1.0f, 1.0f}, Vec2{0.0f, -20.0f},
             Vec2{44.0f});
    close.onClick.Subscribe(on(&SaveTransferPanel::Close));
    Button(inner, "BtnExport", "Export save", engine::ButtonStyle::Primary, 0.0f, 0.5f, kButtonsTop,
           kButtonHeight)
        .onClick.Subscribe(on(&SaveTransferPanel::BtnExport));
    Button(inner, "BtnImport", "Import save", engine::ButtonStyle::Secondary, 0.5f, 1.0f,
           kButtonsTop, kButtonHeight)
        .onClick.Subscribe(on(&SaveTransferPanel::BtnImport));

    engine::Text& status = F::CreateText(inner, "Status", "", 15.0f, TextAnchor::UpperLeft);
    status.color = theme.textDim;
    status.wrap = true;
    F::Stretch(status.gameObject(), Vec2{0.0f, 1.0f}, Vec2{1.0f},
               Vec2{0.0f, -kStatusTop - kStatusHeight}, Vec2{0.0f, -kStatusTop});
    panel.status = &status;

    engine::GameObject& choices = F::CreateElement(inner, "Choices");
    F::Stretch(choices, Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f}, Vec2{0.0f, -kChoicesTop});
    for (std::size_t i = 0; i < save_transfer::kFilesOffered; ++i) {
        engine::Button& b =
            Button(choices, "File" + std::to_string(i), "", engine::ButtonStyle::Ghost, 0.0f, 1.0f,
                   static_cast<float>(i) * (kChoiceHeight + kChoiceGap), kChoiceHeight);
        // The handler keeps the slot's number, not a file, because BtnImport lists the files anew
        // each time; the number is looked up in files_ at the press.
        b.onClick.Subscribe([owner, i] {
            if (SaveTransferPanel* p = owner.Get()) p->BtnImportFile(i);
        });
        panel.fileButtons[i] = &b;
    }
    Button(choices, "BtnPaste", "Paste the copied text", engine::ButtonStyle::Secondary, 0.0f, 1.0f,
           static_cast<float>(save_transfer::kFilesOffered) * (kChoiceHeight + kChoiceGap),
           kChoiceHeight)
        .onClick.Subscribe(on(&SaveTransferPanel::BtnPaste));
    panel.choices = &choices;

    // Takes the same rectangle as the choices; the two are switched by ShowChoices and
    // ShowConfirm.
    engine::GameObject& confirm = F::CreateElement(inner, "Confirm");
    F::Stretch(confirm, Vec2{0.0f}, Vec2{1.0f}, Vec2{0.0f}, Vec2{0.0f, -kChoicesTop});
    Button(confirm, "BtnReplace", "Replace my game", engine::ButtonStyle::Danger, 0.0f, 0.5f, 0.0f,
           kButtonHeight)
        .onClick.Subscribe(on(&SaveTransferPanel::BtnReplace));
    Button(confirm, "BtnCancel", "Keep my game", engine::ButtonStyle::Secondary, 0.5f, 1.0f, 0.0f,
           kButtonHeight)
        .onClick.Subscribe(on(&SaveTransferPanel::BtnCancel));
    panel.confirm = &confirm;

    panel.group = &modal.group;
    // Puts the panel in its shut state. The group must be assigned first, since Close hides the
    // card through it.
    panel.Close();
    return panel;
}

void OpenSaveTransferPanel() {
    if (SaveTransferPanel* p = SaveTransferPanel::instance) p->Open();
}

void SaveTransferPanel::Open() {
    open_ = true;
    const engine::Ref<SaveTransferPanel> self = this;
    // ShowModal is given Close as its callback, so that way out also clears open_ and drops the
    // waiting save.
    if (engine::CanvasGroup* g = group.Get())
        ShowModal(*g, true, [self] {
            if (self) self->Close();
        });
    pending_.reset();
    ShowChoices(false);
    ShowConfirm(false);
    SetStatus(
        "Export writes your game to a file in the data folder and copies it as text. "
        "Import reads such a file or a copied text.");
}

void SaveTransferPanel::Close() {
    open_ = false;
    // A save accepted on this visit must not still be waiting when the panel is opened again.
    pending_.reset();
    if (engine::CanvasGroup* g = group.Get()) ShowModal(*g, false);
}

void SaveTransferPanel::SetStatus(std::string text) {
    statusText_ = std::move(text);
    if (engine::Text* t = status.Get()) t->text = statusText_;
}

void SaveTransferPanel::ShowChoices(bool on) {
    if (engine::GameObject* c = choices.Get()) c->SetActive(on);
}

void SaveTransferPanel::ShowConfirm(bool on) {
    if (engine::GameObject* c = confirm.Get()) c->SetActive(on);
}

void SaveTransferPanel::BtnExport() {
    DataMan* data = DataMan::instance;
    if (!data) return;
    ShowChoices(false);
    ShowConfirm(false);
    const save_transfer::Exported e =
        save_transfer::Export(data->SaveFolder(), data->CurrentRecord(), engine::Time::Now());
    // The text is copied whether or not the file was written, so a failed write still leaves the
    // player a copy. An empty file path is the sign of that failure.
    engine::clipboard::SetText(e.text);
    if (e.file.empty())
        SetStatus("The file could not be written (" + e.error +
                  "). Your save is on the clipboard as text.");
    else
        SetStatus("Exported as " + e.file.filename().string() +
                  " in the data folder, and copied to the clipboard as text.");
}

void SaveTransferPanel::BtnImport() {
    DataMan* data = DataMan::instance;
    if (!data) return;
    pending_.reset();
    ShowConfirm(false);
    files_ = save_transfer::ExportFiles(data->SaveFolder());
    // Goes over the buttons, not the files: with one file, the first button is named and the
    // others are hidden. Files beyond the last button are not offered.
    for (std::size_t i = 0; i < fileButtons.size(); ++i) {
        engine::Button* b = fileButtons[i].Get();
        if (!b) continue;
        b->gameObject().SetActive(i < files_.size());
        if (i < files_.size()) SetLabel(*b, "From " + files_[i].filename().string());
    }
    ShowChoices(true);
    SetStatus(files_.empty() ? "No exported saves are in the data folder. Paste a copied save:"
                             : "Choose an exported save, or paste a copied one:");
}

// Both ways of importing end here. A refused save shows its error with the choices already hidden,
// so the player starts again from "Import save". An accepted one is copied into pending_ and
// described beside the current game before the player decides.
void SaveTransferPanel::Consider(const save_transfer::Checked& checked) {
    ShowChoices(false);
    DataMan* data = DataMan::instance;
    if (!checked.data || !data) {
        SetStatus(checked.error);
        return;
    }
    pending_ = checked.data;
    ShowConfirm(true);
    SetStatus("Replace your game (" + Describe(data->CurrentRecord()) + ") with this one (" +
              Describe(*pending_) + ")? Your game is kept as an export file first.");
}

void SaveTransferPanel::BtnImportFile(std::size_t index) {
    DataMan* data = DataMan::instance;
    // The list may be shorter than the row of buttons, so a slot without a file is ignored.
    if (!data || index >= files_.size()) return;
    Consider(save_transfer::CheckFile(files_[index], data->FreshRecord(), data->limits));
}

void SaveTransferPanel::BtnPaste() {
    DataMan* data = DataMan::instance;
    if (!data) return;
    Consider(save_transfer::Check(engine::clipboard::Text(), data->FreshRecord(), data->limits));
}

void SaveTransferPanel::BtnReplace() {
    DataMan* data = DataMan::instance;
    if (!data || !pending_) return;
    // Hidden before the import, so the question is gone whatever the result. ImportSave reports
    // through its two out parameters: the backup's path is read on success, the error on failure.
    ShowConfirm(false);
    std::string error;
    std::filesystem::path backup;
    if (data->ImportSave(*pending_, error, backup))
        SetStatus("Imported. Your previous game is kept as " + backup.filename().string() + ".");
    else
        SetStatus(error);
    // Dropped only now because ImportSave was reading it, and dropped after a failure too: another
    // try has to choose and check the save again.
    pending_.reset();
}

void SaveTransferPanel::BtnCancel() {
    pending_.reset();
    ShowConfirm(false);
    SetStatus("Nothing was imported; your game is as it was.");
}

}  // namespace game
