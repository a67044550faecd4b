#pragma once
// The line the dialogue box types out, one character (code point, not byte) at a time.
// It is broken into lines where the box will wrap the whole text, so a word never starts
// typing at the end of one line and jumps to the next once it has grown too long.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {
struct TextLayoutResult;
}

namespace game {

class TypedLine {
public:
    // `layout` is the whole text laid out in the box (left aligned); none keeps the text's
    // own line breaks only.
    void Set(std::string_view text, const engine::TextLayoutResult* layout = nullptr);

    std::size_t Length() const { return codepoints_.size(); }
    // The first `count` characters (all of them when count passes the end), as UTF-8.
    std::string Prefix(std::size_t count) const;
    std::string Full() const { return Prefix(codepoints_.size()); }

private:
    std::u32string codepoints_;
};

}  // namespace game
