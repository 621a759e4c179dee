#include "Engine/render/FontFallback.h"

#include <fontconfig/fontconfig.h>

#include "Engine/core/Log.h"

namespace engine {

struct FontFallback::Fonts {
  FcConfig* config = nullptr;
  FcFontSet* sorted = nullptr;

  ~Fonts() {
    if (sorted != nullptr) FcFontSetDestroy(sorted);
    if (config != nullptr) FcConfigDestroy(config);
  }
};

namespace {

// The installed fonts, all of them, best first for sans-serif text in the system's language.
FcFontSet* SortedFonts(FcConfig* config) {
  FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
  if (pattern == nullptr) return nullptr;
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result);
  FcPatternDestroy(pattern);
  return sorted;
}

bool HasCharacter(FcPattern* font, char32_t c) {
  FcCharSet* chars = nullptr;
  return FcPatternGetCharSet(font, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, c) != FcFalse;
}

// A face of bitmaps comes in a few sizes only, which text of any size cannot use.
bool IsScalable(FcPattern* font) {
  FcBool outline = FcFalse;
  return FcPatternGetBool(font, FC_OUTLINE, 0, &outline) == FcResultMatch && outline != FcFalse;
}

}  // namespace

FontFallback::FontFallback() : fonts_(std::make_unique<Fonts>()) {
  fonts_->config = FcInitLoadConfigAndFonts();
  if (fonts_->config != nullptr) fonts_->sorted = SortedFonts(fonts_->config);
  if (fonts_->sorted == nullptr) {
    Log::Warning("the system's font configuration lists no fonts; characters that the game's fonts lack draw as boxes");
  }
}

FontFallback::~FontFallback() = default;

std::optional<FontFace> FontFallback::FaceFor(char32_t c) const {
  if (fonts_->sorted == nullptr) return std::nullopt;
  for (int i = 0; i < fonts_->sorted->nfont; ++i) {
    FcPattern* font = fonts_->sorted->fonts[i];
    FcChar8* file = nullptr;
    if (!HasCharacter(font, c) || !IsScalable(font) || FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
      continue;
    int index = 0;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFace{reinterpret_cast<const char*>(file), index};
  }
  return std::nullopt;
}

}  // namespace engine
