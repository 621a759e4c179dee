#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "Engine/core/Log.h"
#include "Engine/render/FontFallback.h"
#include "Engine/render/Fonts.h"
#include "Engine/render/GlyphAtlas.h"
#include "Engine/text/Unicode.h"
#include "Support/Utf8.h"

namespace engine {
namespace {

constexpr int kMinSize = 1;
constexpr int kMaxSize = 512;

int ClampSize(int pixelSize) { return std::clamp(pixelSize, kMinSize, kMaxSize); }

// Box glyph metrics, shared by the box font and by characters no face has.
GlyphMetrics BoxMetrics(char32_t c, int size) {
  GlyphMetrics m;
  auto s = static_cast<float>(size);
  m.advance = std::round(s * 0.6f);
  if (c == U' ' || c == U'\t') {
    m.found = c == U' ';
    return m;
  }
  m.bearingX = std::round(s * 0.05f);
  m.bearingY = std::round(s * 0.7f);
  m.width = std::max(1, static_cast<int>(std::round(s * 0.5f)));
  m.height = std::max(1, static_cast<int>(std::round(s * 0.7f)));
  return m;
}

std::vector<Color32> BoxPixels(int w, int h) {
  std::vector<Color32> pixels(static_cast<size_t>(w) * h, Color32{255, 255, 255, 0});
  int line = std::max(1, std::min(w, h) / 10);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      bool edge = x < line || y < line || x >= w - line || y >= h - line;
      pixels[static_cast<size_t>(y) * w + x].a = edge ? 255 : 0;
    }
  }
  return pixels;
}

// Joiners, variation selectors and the other characters ignored by default shape their neighbours, or nothing, and
// draw nothing themselves.
bool IsInvisible(char32_t c) { return unicode::IsIgnoredByDefault(c); }

bool StartTtf() {
  static bool started = TTF_Init() == 0;
  return started;
}

struct TtfCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using TtfPtr = std::unique_ptr<TTF_Font, TtfCloser>;

// Glyph caches and atlas shared by both fonts.
class AtlasFont : public Font {
 public:
  explicit AtlasFont(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const override { return name_; }

  GlyphMetrics Metrics(char32_t c, int pixelSize) override { return Entry(c, ClampSize(pixelSize)).metrics; }

  GlyphImage Image(char32_t c, int pixelSize) override {
    Glyph& g = Entry(c, ClampSize(pixelSize));
    if (!g.rasterised) {
      g.rasterised = true;
      Rasterise(c, ClampSize(pixelSize), g);
    }
    if (!g.slot) {
      return {};
    }
    return {&atlas_.Page(g.slot->page), atlas_.UvOf(*g.slot), g.colour};
  }

 protected:
  struct Glyph {
    GlyphMetrics metrics;
    std::optional<GlyphAtlas::Slot> slot;
    bool colour = false;
    bool rasterised = false;
  };
  virtual GlyphMetrics Measure(char32_t c, int size) = 0;
  virtual void Rasterise(char32_t c, int size, Glyph& g) = 0;

  void Store(Glyph& g, int w, int h, const std::vector<Color32>& pixels, bool colour) {
    if (w <= 0 || h <= 0) {
      return;
    }
    g.slot = atlas_.Add(w, h, pixels);
    g.colour = colour;
    if (!g.slot) {
      Log::Warningf("a glyph of {0} x {1} pixels is larger than the glyph atlas of \"{2}\"", w, h, name_);
    }
  }
  void StoreBox(Glyph& g) {
    Store(g, g.metrics.width, g.metrics.height, BoxPixels(g.metrics.width, g.metrics.height), false);
  }

 private:
  Glyph& Entry(char32_t c, int size) {
    auto [it, added] = glyphs_.try_emplace({c, size});
    if (added) {
      it->second.metrics = IsInvisible(c) ? GlyphMetrics{.found = true} : Measure(c, size);
    }
    return it->second;
  }

  std::string name_;
  std::map<std::pair<char32_t, int>, Glyph> glyphs_;
  GlyphAtlas atlas_;
};

class BoxFont final : public AtlasFont {
 public:
  BoxFont() : AtlasFont("box") {}
  float Kerning(char32_t, char32_t, int) override { return 0; }
  float Ascent(int pixelSize) override { return std::round(ClampSize(pixelSize) * 0.8f); }
  float Descent(int pixelSize) override { return std::round(ClampSize(pixelSize) * 0.2f); }
  float LineHeight(int pixelSize) override { return Ascent(pixelSize) + Descent(pixelSize); }

 protected:
  GlyphMetrics Measure(char32_t c, int size) override { return BoxMetrics(c, size); }
  void Rasterise(char32_t, int, Glyph& g) override { StoreBox(g); }
};

// Copies an ARGB surface region into RGBA pixels; plain glyphs become white with the coverage as alpha.
std::vector<Color32> Pixels(SDL_Surface* s, const RectI& r, bool keepColour) {
  std::vector<Color32> out(static_cast<size_t>(r.w) * r.h, Color32{255, 255, 255, 0});
  SDL_LockSurface(s);
  for (int y = 0; y < r.h; ++y) {
    for (int x = 0; x < r.w; ++x) {
      int sx = r.x + x;
      int sy = r.y + y;
      if (sx < 0 || sy < 0 || sx >= s->w || sy >= s->h) {
        continue;
      }
      uint32_t p = *reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + sy * s->pitch + sx * 4);
      Color32 c;
      SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
      out[static_cast<size_t>(y) * r.w + x] = keepColour ? c : Color32{255, 255, 255, c.a};
    }
  }
  SDL_UnlockSurface(s);
  return out;
}

// Box-filtered downscale (or bilinear upscale) of RGBA pixels.
std::vector<Color32> Resize(const std::vector<Color32>& src, int sw, int sh, int dw, int dh) {
  std::vector<Color32> out(static_cast<size_t>(dw) * dh);
  for (int y = 0; y < dh; ++y) {
    for (int x = 0; x < dw; ++x) {
      int x0 = x * sw / dw, x1 = std::max(x0 + 1, (x + 1) * sw / dw);
      int y0 = y * sh / dh, y1 = std::max(y0 + 1, (y + 1) * sh / dh);
      float r = 0, g = 0, b = 0, a = 0;
      for (int yy = y0; yy < std::min(y1, sh); ++yy) {
        for (int xx = x0; xx < std::min(x1, sw); ++xx) {
          const Color32& p = src[static_cast<size_t>(yy) * sw + xx];
          float pa = p.a / 255.0f;
          r += p.r * pa;
          g += p.g * pa;
          b += p.b * pa;
          a += pa;
        }
      }
      int n = std::max(1, (std::min(x1, sw) - x0) * (std::min(y1, sh) - y0));
      auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); };
      out[static_cast<size_t>(y) * dw + x] =
          a > 0 ? Color32{byte(r / a), byte(g / a), byte(b / a), byte(a / n * 255)} : Color32{0, 0, 0, 0};
    }
  }
  return out;
}

// A face opened once and set to the size each use asks for: a face of its own for each size would hold the font's
// tables once a size (a few hundred kilobytes each for a large CJK font).
struct SizedFace {
  TtfPtr font;
  int size = 0;  // the size `font` is set to; 0 when setting one failed

  TTF_Font* At(int pixelSize) {
    if (font && size != pixelSize) {
      size = TTF_SetFontSize(font.get(), pixelSize) == 0 ? pixelSize : 0;
    }
    return font && size == pixelSize ? font.get() : nullptr;
  }
};

// Text of a run at most this long is shaped as one image; a longer one goes on in a run of its own.
constexpr size_t kMaxRunLength = 32;
// Shaped runs kept, and the pages of their atlas: beyond them, new text of those scripts is drawn glyph by glyph.
constexpr size_t kMaxRuns = 1024;
constexpr int kRunPageSize = 1024;

class TtfFont final : public AtlasFont {
 public:
  TtfFont(FontFiles files, TtfPtr emoji)
      : AtlasFont("ui"), files_(std::move(files)), emoji_(std::move(emoji)), runAtlas_(256, kRunPageSize, 1) {
    if (emoji_) {
      emojiSize_ = TTF_FontHeight(emoji_.get());
    }
  }

  float Kerning(char32_t left, char32_t right, int pixelSize) override {
    TTF_Font* f = Ui(pixelSize);
    if (f == nullptr || !TTF_GlyphIsProvided32(f, left) || !TTF_GlyphIsProvided32(f, right)) {
      return 0;
    }
    return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, left, right));
  }
  float Ascent(int pixelSize) override { return Ui(pixelSize) ? TTF_FontAscent(Ui(pixelSize)) : 0.0f; }
  float Descent(int pixelSize) override { return Ui(pixelSize) ? -TTF_FontDescent(Ui(pixelSize)) : 0.0f; }
  float LineHeight(int pixelSize) override { return Ui(pixelSize) ? TTF_FontLineSkip(Ui(pixelSize)) : 0.0f; }

  size_t RunLength(std::u32string_view text, int pixelSize) override;
  GlyphMetrics RunMetrics(std::u32string_view run, int pixelSize) override;
  GlyphImage RunImage(std::u32string_view run, int pixelSize) override;

 protected:
  GlyphMetrics Measure(char32_t c, int size) override {
    if (TTF_Font* f = Ui(size); f != nullptr && TTF_GlyphIsProvided32(f, c)) {
      return Measured(f, c, 1.0f);
    }
    if (HasEmoji(c)) {
      return Measured(emoji_.get(), c, EmojiScale(size));
    }
    if (TTF_Font* f = Fallback(c, size)) {
      return Measured(f, c, 1.0f);
    }
    return BoxMetrics(c, size);
  }

  void Rasterise(char32_t c, int size, Glyph& g) override {
    if (!g.metrics.found) {
      StoreBox(g);
    } else if (TTF_Font* f = Ui(size); f != nullptr && TTF_GlyphIsProvided32(f, c)) {
      RenderFrom(f, c, g, false);
    } else if (HasEmoji(c)) {
      RenderFrom(emoji_.get(), c, g, true);
    } else if (TTF_Font* fallback = Fallback(c, size)) {
      RenderFrom(fallback, c, g, false);
    } else {
      StoreBox(g);
    }
  }

 private:
  struct RunGlyph {
    GlyphMetrics metrics;
    std::optional<GlyphAtlas::Slot> slot;
    bool rasterised = false;
  };

  bool HasEmoji(char32_t c) const { return emoji_ && TTF_GlyphIsProvided32(emoji_.get(), c); }
  float EmojiScale(int size) const { return emojiSize_ > 0 ? static_cast<float>(size) / emojiSize_ : 1.0f; }

  // Metrics in the face's own size, scaled to the wanted one (emoji come in one bitmap size).
  static GlyphMetrics Measured(TTF_Font* f, char32_t c, float scale) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    GlyphMetrics m;
    if (TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance) != 0) {
      return m;
    }
    m.found = true;
    m.advance = std::round(advance * scale);
    m.bearingX = std::round(minx * scale);
    m.bearingY = std::round(maxy * scale);
    m.width = static_cast<int>(std::round((maxx - minx) * scale));
    m.height = static_cast<int>(std::round((maxy - miny) * scale));
    return m;
  }

  // Renders the glyph in its face and cuts the ink box that the metrics describe out of the line-high image.
  void RenderFrom(TTF_Font* f, char32_t c, Glyph& g, bool colour) {
    SDL_Surface* s = TTF_RenderGlyph32_Blended(f, c, SDL_Color{255, 255, 255, 255});
    if (s == nullptr) {
      StoreBox(g);
      return;
    }
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    TTF_GlyphMetrics32(f, c, &minx, &maxx, &miny, &maxy, &advance);
    RectI ink{std::max(0, -minx) + minx, TTF_FontAscent(f) - maxy, maxx - minx, maxy - miny};
    std::vector<Color32> pixels = Pixels(s, ink, colour);
    SDL_FreeSurface(s);
    if (ink.w != g.metrics.width || ink.h != g.metrics.height) {
      pixels = Resize(pixels, ink.w, ink.h, g.metrics.width, g.metrics.height);
    }
    Store(g, g.metrics.width, g.metrics.height, pixels, colour);
  }

  TTF_Font* Ui(int pixelSize) {
    int size = ClampSize(pixelSize);
    if (!ui_.font) {
      ui_.font.reset(TTF_OpenFont(files_.ui.c_str(), size));
      ui_.size = size;
    }
    return ui_.At(size);
  }

  // The installed face that draws a character that neither the UI nor the emoji face has, asked of the font
  // configuration once a character; each face is opened once.
  SizedFace* FallbackFace(char32_t c) {
    auto [it, added] = fallbackOf_.try_emplace(c, nullptr);
    if (added) {
      it->second = OpenFallback(c);
    }
    return it->second;
  }
  SizedFace* OpenFallback(char32_t c) {
    if (!fallback_) {
      fallback_ = std::make_unique<FontFallback>();
    }
    std::optional<FontFace> face = fallback_->FaceFor(c);
    if (!face) {
      return nullptr;
    }
    auto [it, added] = fallbacks_.try_emplace(*face);
    if (added) {
      it->second.font.reset(TTF_OpenFontIndex(face->file.c_str(), 16, face->index));
      it->second.size = 16;
      if (!it->second.font) {
        Log::Warningf("font \"{0}\" is unreadable ({1}); its characters draw as boxes", face->file, SDL_GetError());
      }
    }
    SizedFace& opened = it->second;
    return opened.font && TTF_GlyphIsProvided32(opened.font.get(), c) ? &opened : nullptr;
  }
  TTF_Font* Fallback(char32_t c, int size) {
    SizedFace* face = FallbackFace(c);
    return face != nullptr ? face->At(ClampSize(size)) : nullptr;
  }

  // The face of a character that a run may hold: a fallback face, where the UI and emoji faces lack it.
  SizedFace* RunFace(char32_t c, int size) {
    if (TTF_Font* f = Ui(size); (f != nullptr && TTF_GlyphIsProvided32(f, c)) || HasEmoji(c)) {
      return nullptr;
    }
    return FallbackFace(c);
  }
  size_t RunEnd(std::u32string_view text, SizedFace* face, int size);
  RunGlyph& Run(std::u32string_view run, int size);
  TTF_Font* Shaping(std::u32string_view run, int size);
  void RasteriseRun(std::u32string_view run, int size, RunGlyph& g);

  FontFiles files_;
  SizedFace ui_;
  TtfPtr emoji_;
  int emojiSize_ = 0;
  std::unique_ptr<FontFallback> fallback_;
  std::map<FontFace, SizedFace> fallbacks_;
  std::unordered_map<char32_t, SizedFace*> fallbackOf_;
  std::map<std::pair<std::u32string, int>, RunGlyph> runs_;
  GlyphAtlas runAtlas_;
  bool runAtlasFull_ = false;
};

// A run is the text of one fallback face and one script from its first letter on, with the marks, joiners and
// selectors on its letters; left-to-right text ends at a blank, so that lines may break between its words, and
// right-to-left text holds its blanks between its words, so that the words read in their order.
size_t TtfFont::RunLength(std::u32string_view text, int pixelSize) {
  if (text.empty()) {
    return 0;
  }
  const int size = ClampSize(pixelSize);
  SizedFace* face = unicode::TakesItsScriptFromItsRun(text.front()) ? nullptr : RunFace(text.front(), size);
  const size_t length = face != nullptr ? RunEnd(text, face, size) : 1;
  if (length > 1 && (runAtlasFull_ || runs_.size() >= kMaxRuns)) {
    auto kept = runs_.find({std::u32string(text.substr(0, length)), size});
    return kept != runs_.end() && kept->second.slot ? length : 1;
  }
  return length;
}

size_t TtfFont::RunEnd(std::u32string_view text, SizedFace* face, int size) {
  const std::string script = unicode::ScriptCode(text.front());
  const bool rightToLeft = unicode::IsRightToLeft(text.front());
  size_t end = 1;
  for (size_t i = 1; i < text.size() && i < kMaxRunLength; ++i) {
    const char32_t c = text[i];
    if (IsInvisible(c) || (unicode::IsCombiningMark(c) && TTF_GlyphIsProvided32(face->font.get(), c))) {
      end = i + 1;
      continue;
    }
    if (unicode::IsWhiteSpace(c) && c != U'\n' && rightToLeft) {
      continue;
    }
    const bool sameScript = unicode::ScriptCode(c) == script || unicode::TakesItsScriptFromItsRun(c);
    if (!sameScript || RunFace(c, size) != face) {
      break;
    }
    end = i + 1;
  }
  return end;
}

TtfFont::RunGlyph& TtfFont::Run(std::u32string_view run, int size) {
  auto [it, added] = runs_.try_emplace({std::u32string(run), size});
  if (!added) {
    return it->second;
  }
  GlyphMetrics& m = it->second.metrics;
  TTF_Font* f = Shaping(run, size);
  int w = 0, h = 0;
  const std::string text = lumo::utf8::FromUtf32(run);
  if (f == nullptr || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
    return it->second;
  }
  m.found = std::ranges::all_of(
      run, [&](char32_t c) { return IsInvisible(c) || unicode::IsWhiteSpace(c) || TTF_GlyphIsProvided32(f, c); });
  m.advance = static_cast<float>(w);
  m.bearingY = static_cast<float>(TTF_FontAscent(f));
  m.width = w;
  m.height = h;
  return it->second;
}

// The run's face at the size, told the run's script and direction, which pick how its letters are shaped.
TTF_Font* TtfFont::Shaping(std::u32string_view run, int size) {
  SizedFace* face = RunFace(run.front(), size);
  TTF_Font* f = face != nullptr ? face->At(size) : nullptr;
  if (f == nullptr) {
    return nullptr;
  }
  TTF_SetFontScriptName(f, unicode::ScriptCode(run.front()).c_str());
  TTF_SetFontDirection(f, unicode::IsRightToLeft(run.front()) ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
  return f;
}

void TtfFont::RasteriseRun(std::u32string_view run, int size, RunGlyph& g) {
  TTF_Font* f = Shaping(run, size);
  const std::string text = lumo::utf8::FromUtf32(run);
  SDL_Surface* s = f != nullptr ? TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}) : nullptr;
  if (s == nullptr) {
    return;
  }
  std::vector<Color32> pixels = Pixels(s, {0, 0, s->w, s->h}, false);
  if (s->w != g.metrics.width || s->h != g.metrics.height) {
    pixels = Resize(pixels, s->w, s->h, g.metrics.width, g.metrics.height);
  }
  SDL_FreeSurface(s);
  g.slot = runAtlas_.Add(g.metrics.width, g.metrics.height, pixels);
  if (!g.slot && !runAtlasFull_) {
    runAtlasFull_ = true;
    Log::Warning("the atlas of shaped text is full; new text of joined scripts is drawn letter by letter");
  }
}

GlyphMetrics TtfFont::RunMetrics(std::u32string_view run, int pixelSize) {
  if (run.size() <= 1) {
    return Font::RunMetrics(run, pixelSize);
  }
  return Run(run, ClampSize(pixelSize)).metrics;
}

GlyphImage TtfFont::RunImage(std::u32string_view run, int pixelSize) {
  if (run.size() <= 1) {
    return Font::RunImage(run, pixelSize);
  }
  const int size = ClampSize(pixelSize);
  RunGlyph& g = Run(run, size);
  if (!g.rasterised && g.metrics.width > 0 && g.metrics.height > 0) {
    g.rasterised = true;
    RasteriseRun(run, size, g);
  }
  if (!g.slot) {
    return {};
  }
  return {&runAtlas_.Page(g.slot->page), runAtlas_.UvOf(*g.slot), false};
}

std::string FileIn(const char* dir, const char* name) { return (std::filesystem::path(dir) / name).string(); }

}  // namespace

FontFiles FontFiles::System() {
  const char* ui = "wqy-microhei.ttc";
  const char* emoji = "NotoColorEmoji.ttf";
  if (const char* dir = std::getenv("LUMO_FONT_DIR"); dir != nullptr && std::filesystem::exists(FileIn(dir, ui))) {
    return {FileIn(dir, ui), FileIn(dir, emoji)};
  }
  return {FileIn("/usr/share/fonts/truetype/wqy", ui), FileIn("/usr/share/fonts/truetype/noto", emoji)};
}

std::shared_ptr<Font> MakeBoxFont() { return std::make_shared<BoxFont>(); }

std::shared_ptr<Font> LoadFont(const FontFiles& files) {
  if (!StartTtf()) {
    Log::Warningf("cannot start the font renderer ({0}); text draws as boxes", SDL_GetError());
    return MakeBoxFont();
  }
  TtfPtr probe(TTF_OpenFont(files.ui.c_str(), 16));
  if (!probe) {
    Log::Warningf("UI font \"{0}\" is missing or unreadable; text draws as boxes", files.ui);
    return MakeBoxFont();
  }
  // Colour emoji come as bitmaps of one size; 109 pixels is that size for the usual emoji face.
  TtfPtr emoji(TTF_OpenFont(files.emoji.c_str(), 109));
  if (!emoji) {
    Log::Warningf("emoji font \"{0}\" is missing or unreadable; emoji draw as boxes", files.emoji);
  }
  return std::make_shared<TtfFont>(files, std::move(emoji));
}

std::shared_ptr<Font> Font::Default() {
  static std::shared_ptr<Font> font = LoadFont(FontFiles::System());
  return font;
}

}  // namespace engine
