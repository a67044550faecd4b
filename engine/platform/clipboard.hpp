#pragma once
// The system clipboard's text. Without a window (headless runs, tests) SDL has no
// clipboard: the text is then kept in the process, so copying and pasting still meet.
#include <string>

namespace engine::clipboard {

void SetText(const std::string& text);
std::string Text();

}  // namespace engine::clipboard
