/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and measures or cuts it by code point. The UTF-8
 * readers walk by calling Next until the position reaches the end, and the writers build on
 * Append, so both directions share one rule for bad input: it turns into U+FFFD. Next always
 * advances by at least one byte, which is what ends those loops.
 */
#include "Support/Utf8.h"

namespace lumo::utf8 {
namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

// The caller must keep pos below text.size(), since the lead byte is read unchecked.
char32_t Next(std::string_view text, size_t& pos) {
  auto lead = static_cast<unsigned char>(text[pos]);
  int extra = 0;
  char32_t cp = 0;
  char32_t minimum = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    extra = 1, cp = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, cp = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, cp = lead & 0x07, minimum = 0x10000;
  } else {
    ++pos;
    return kReplacement;
  }
  // A sequence cut off by the end of the text costs one byte, not the rest: E2 82 alone gives two
  // replacements.
  if (pos + static_cast<size_t>(extra) >= text.size()) {
    ++pos;
    return kReplacement;
  }
  for (int i = 1; i <= extra; ++i) {
    auto c = static_cast<unsigned char>(text[pos + static_cast<size_t>(i)]);
    if (!IsContinuation(c)) {
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (c & 0x3F);
  }
  // The minimum refuses overlong forms: C0 80 would decode to 0, below 0x80, so C0 is replaced and
  // 80 is then read as a bad lead byte.
  if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++pos;
    return kReplacement;
  }
  pos += static_cast<size_t>(extra) + 1;
  return cp;
}

void Append(std::string& out, char32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    cp = kReplacement;
  }
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::u32string ToUtf32(std::string_view text) {
  std::u32string out;
  for (size_t pos = 0; pos < text.size();) {
    out += Next(text, pos);
  }
  return out;
}

std::string FromUtf32(std::u32string_view text) {
  std::string out;
  for (char32_t cp : text) {
    Append(out, cp);
  }
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp = Next(text, pos);
    if (cp >= 0x10000) {
      // U+1F600 leaves 0xF600, whose high ten bits 0x3D give D83D and whose low ten bits 0x200
      // give DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    } else {
      out += static_cast<char16_t>(cp);
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t unit = text[i];
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      Append(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      // A surrogate without its partner also lands here, and Append turns it into U+FFFD.
      Append(out, unit);
    }
  }
  return out;
}

bool IsValid(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    size_t before = pos;
    char32_t cp = Next(text, pos);
    // Next returns U+FFFD both for malformed bytes and for a properly encoded U+FFFD, so the
    // source bytes decide which it was.
    if (cp == kReplacement && text.substr(before, 3) != "\xEF\xBF\xBD") {
      return false;
    }
  }
  return true;
}

size_t Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size(); ++count) {
    Next(text, pos);
  }
  return count;
}

size_t Utf16Length(std::string_view text) {
  size_t count = 0;
  for (size_t pos = 0; pos < text.size();) {
    count += Next(text, pos) >= 0x10000 ? 2 : 1;
  }
  return count;
}

size_t ByteOffset(std::string_view text, size_t index) {
  size_t pos = 0;
  for (size_t i = 0; i < index && pos < text.size(); ++i) {
    Next(text, pos);
  }
  return pos;
}

std::string_view Prefix(std::string_view text, size_t count) { return text.substr(0, ByteOffset(text, count)); }

std::string Substring(std::string_view text, size_t start, size_t count) {
  // A start past the end gives the text's size, so the substr below yields an empty view instead
  // of throwing.
  size_t from = ByteOffset(text, start);
  std::string_view rest = text.substr(from);
  return std::string(count == std::string::npos ? rest : Prefix(rest, count));
}

void PopBack(std::string& text) {
  if (text.empty()) {
    return;
  }
  size_t pos = text.size() - 1;
  // Steps back over continuation bytes to the lead byte, but takes four bytes at most, the longest
  // sequence, so a run of stray continuation bytes is not erased whole.
  while (pos > 0 && IsContinuation(static_cast<unsigned char>(text[pos])) && text.size() - pos < 4) {
    --pos;
  }
  text.erase(pos);
}

}  // namespace lumo::utf8
