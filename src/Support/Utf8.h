#pragma once

// UTF-8 helpers. Text is UTF-8 throughout; lengths and hashes that the game defines on UTF-16 units go
// through `ToUtf16` first. Malformed bytes decode as U+FFFD, one per bad byte, and never stop a walk.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lumo::utf8 {

constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point at `pos` and moves `pos` past it.
char32_t Next(std::string_view text, size_t& pos);
void Append(std::string& out, char32_t codePoint);

std::u32string ToUtf32(std::string_view text);
std::string FromUtf32(std::u32string_view text);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

bool IsValid(std::string_view text);
// Code points, and UTF-16 units, in the text.
size_t Length(std::string_view text);
size_t Utf16Length(std::string_view text);
// The first `count` code points, never cutting one in half.
std::string_view Prefix(std::string_view text, size_t count);
// Code points [start, start + count).
std::string Substring(std::string_view text, size_t start, size_t count = std::string::npos);
// Byte offset of code point `index`, or the text's size past the end.
size_t ByteOffset(std::string_view text, size_t index);
// Removes the last code point, as a backspace does.
void PopBack(std::string& text);

}  // namespace lumo::utf8
