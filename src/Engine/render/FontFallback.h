#pragma once

// The installed fonts that the system's font configuration knows, asked for a face that has a character the game's
// own faces lack. The configuration stays behind this header.

#include <compare>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// A face in a font file: the file, and the face's index in it (a collection holds several).
struct FontFace {
  std::string file;
  long index = 0;
  auto operator<=>(const FontFace&) const = default;
};

class FontFallback {
 public:
  // Reads the configuration and its list of installed fonts, in the order of the system's preference for sans-serif
  // text. Without a configuration it finds nothing, and a warning is logged.
  FontFallback();
  ~FontFallback();
  FontFallback(const FontFallback&) = delete;
  FontFallback& operator=(const FontFallback&) = delete;

  // The first scalable face in that order that has the character; nothing when no installed font has it.
  std::optional<FontFace> FaceFor(char32_t c) const;

 private:
  struct Fonts;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
