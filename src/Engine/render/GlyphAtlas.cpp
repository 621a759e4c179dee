#include "Engine/render/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPadding = 1;  // keeps bilinear sampling from bleeding between glyphs

}  // namespace

GlyphAtlas::GlyphAtlas(int size, int maxSize)
    : current_(std::make_shared<Texture>(size, size, "glyph atlas")), maxSize_(maxSize) {}

bool GlyphAtlas::Place(int w, int h, RectI& out) {
  int width = current_->Width();
  if (penX_ + w + kPadding > width) {
    shelfY_ += shelfH_;
    shelfH_ = 0;
    penX_ = 0;
  }
  if (w + kPadding > width || shelfY_ + h + kPadding > current_->Height()) {
    return false;
  }
  out = {penX_, shelfY_, w, h};
  penX_ += w + kPadding;
  shelfH_ = std::max(shelfH_, h + kPadding);
  return true;
}

// Doubles the height (then the width) and copies the old pixels to the same place, so rectangles stay valid.
bool GlyphAtlas::Grow() {
  int w = current_->Width();
  int h = current_->Height();
  int nw = h >= w * 2 ? w * 2 : w;
  int nh = h >= w * 2 ? h : h * 2;
  if (nw > maxSize_ || nh > maxSize_) {
    return false;
  }
  auto grown = std::make_shared<Texture>(nw, nh, "glyph atlas");
  for (int y = 0; y < h; ++y) {
    std::copy_n(current_->Pixels().begin() + static_cast<ptrdiff_t>(y) * w, w,
                grown->MutablePixels().begin() + static_cast<ptrdiff_t>(y) * nw);
  }
  retired_.push_back(current_);
  current_ = grown;
  return true;
}

std::optional<RectI> GlyphAtlas::Add(int w, int h, const std::vector<Color32>& pixels) {
  RectI rect;
  while (!Place(w, h, rect)) {
    if (!Grow()) {
      return std::nullopt;
    }
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      current_->SetPixel(rect.x + x, rect.y + y, pixels[static_cast<size_t>(y) * w + x]);
    }
  }
  current_->MarkChanged();
  return rect;
}

glm::vec4 GlyphAtlas::UvOf(const RectI& r) const {
  auto w = static_cast<float>(current_->Width());
  auto h = static_cast<float>(current_->Height());
  return {r.x / w, r.y / h, (r.x + r.w) / w, (r.y + r.h) / h};
}

}  // namespace engine
