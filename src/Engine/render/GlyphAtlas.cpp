#include "Engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding between glyphs

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize, size_t maxPages)
    : size_(size), maxSize_(std::max(size, maxSize)), maxPages_(maxPages) {
  StartPage();
}

void GlyphAtlas::StartPage() { pages_.push_back({std::make_shared<Texture>(size_, size_, "glyph atlas")}); }

bool GlyphAtlas::Place(Shelves& page, int w, int h, RectI& out) {
  const int width = page.texture->Width();
  if (page.penX + w + kPadding > width) {
    page.shelfY += page.shelfH;
    page.shelfH = 0;
    page.penX = 0;
  }
  if (w + kPadding > width || page.shelfY + h + kPadding > page.texture->Height()) {
    return false;
  }
  out = {page.penX, page.shelfY, w, h};
  page.penX += w + kPadding;
  page.shelfH = std::max(page.shelfH, h + kPadding);
  return true;
}

// Doubles the height (then the width) and copies the old pixels to the same place, so rectangles stay valid.
bool GlyphAtlas::Grow(Shelves& page) {
  const int w = page.texture->Width();
  const int h = page.texture->Height();
  const int nw = h >= w * 2 ? w * 2 : w;
  const int nh = h >= w * 2 ? h : h * 2;
  if (nw > maxSize_ || nh > maxSize_) {
    return false;
  }
  auto grown = std::make_shared<Texture>(nw, nh, "glyph atlas");
  for (int y = 0; y < h; ++y) {
    std::copy_n(page.texture->Pixels().begin() + static_cast<ptrdiff_t>(y) * w, w,
                grown->MutablePixels().begin() + static_cast<ptrdiff_t>(y) * nw);
  }
  retired_.push_back(page.texture);
  page.texture = grown;
  return true;
}

std::optional<GlyphAtlas::Slot> GlyphAtlas::Add(int w, int h, const std::vector<Color32>& pixels) {
  if (w + kPadding > maxSize_ || h + kPadding > maxSize_) {
    return std::nullopt;
  }
  Slot slot{pages_.size() - 1, {}};
  while (!Place(pages_.back(), w, h, slot.rect)) {
    if (!Grow(pages_.back())) {
      if (maxPages_ > 0 && pages_.size() >= maxPages_) {
        return std::nullopt;
      }
      StartPage();
      slot.page = pages_.size() - 1;
    }
  }
  Texture& texture = *pages_[slot.page].texture;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      texture.SetPixel(slot.rect.x + x, slot.rect.y + y, pixels[static_cast<size_t>(y) * w + x]);
    }
  }
  texture.MarkChanged();
  return slot;
}

glm::vec4 GlyphAtlas::UvOf(const Slot& slot) const {
  const Texture& texture = Page(slot.page);
  const auto w = static_cast<float>(texture.Width());
  const auto h = static_cast<float>(texture.Height());
  const RectI& r = slot.rect;
  return {r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h};
}

}  // namespace engine
