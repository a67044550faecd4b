#pragma once
// The templates of the credits canvas and of the patch-notes canvas, each a canvas of its
// own made afresh whenever the pause menu (or the story's goodbye) opens it.
//
// Credits: "CreditsCanvas" (CreditsMan, its CanvasGroup) / "Backdrop", "Text" (its own
// CanvasGroup). Patch notes: "PatchCanvas" (PatchNotes) / "Backdrop", "Panel" with
// "Header" ("BtnClose") and "Notes".
#include <string>
#include <vector>

#include "engine/scene/prefab.hpp"

namespace game {

// The credits, one text at a time, in the order they roll.
const std::vector<std::string>& CreditTexts();
// The notes of this version.
const std::string& PatchNotesText();

engine::Prefab CreditsCanvasTemplate();
engine::Prefab PatchCanvasTemplate();

}  // namespace game
