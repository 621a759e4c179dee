#pragma once

// Where fonts come from: the face files, and the built-in box font used when they are missing.

#include <memory>
#include <string>

#include "Engine/render/Font.h"

namespace engine {

struct FontFiles {
  std::string ui;     // Latin and Chinese
  std::string emoji;  // colour emoji, the fallback for characters the UI face lacks
  // The system's font files; a LUMO_FONT_DIR folder holding files of the same names takes precedence.
  static FontFiles System();
};

// Never null. Without a readable UI face it is the box font, and a warning is logged; without the emoji face
// the font works without emoji, also with a warning.
std::shared_ptr<Font> LoadFont(const FontFiles& files);
// Draws every character as a box of the right size.
std::shared_ptr<Font> MakeBoxFont();

}  // namespace engine
