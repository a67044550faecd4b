/*
 * Copies text into a process-local string and, once SDL's video subsystem is up, into the system
 * clipboard as well; reading uses one of the two, chosen by the same test.
 */
#include "engine/platform/clipboard.hpp"

#include <SDL.h>

namespace engine::clipboard {

namespace {

std::string& Local() {
    static std::string text;
    return text;
}

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void SetText(const std::string& text) {
    Local() = text;
    if (SystemClipboard()) SDL_SetClipboardText(text.c_str());
}

std::string Text() {
    if (!SystemClipboard()) return Local();
    char* text = SDL_GetClipboardText();
    // A null from SDL reads as empty text, because building a std::string from a null pointer is
    // undefined.
    if (!text) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

}  // namespace engine::clipboard
