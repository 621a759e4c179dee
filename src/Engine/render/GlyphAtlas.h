#pragma once

// Textures of glyph bitmaps, packed in shelves. A page that is full doubles, up to the largest size; a page at that
// size that is full is kept as it is and a new page begins, so that every glyph finds a place, up to a number of
// pages where one is set. Earlier textures of a grown page stay alive so that lists already collected this frame keep
// valid textures.

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/render/Texture.h"

namespace engine {

class GlyphAtlas {
 public:
  // Where a glyph lies: its page and its rectangle on that page.
  struct Slot {
    size_t page = 0;
    RectI rect;
  };

  // `maxPages` 0: as many pages as it takes.
  explicit GlyphAtlas(int size = 256, int maxSize = 4096, size_t maxPages = 0);

  // Places a w x h bitmap (RGBA, row-major) and returns where; nothing for a bitmap larger than the largest page, and
  // when the last page allowed is full.
  std::optional<Slot> Add(int w, int h, const std::vector<Color32>& pixels);
  size_t PageCount() const { return pages_.size(); }
  const Texture& Page(size_t page) const { return *pages_.at(page).texture; }
  // u0, v0 (top), u1, v1 of a slot on its page as it is now.
  glm::vec4 UvOf(const Slot& slot) const;

 private:
  struct Shelves {
    std::shared_ptr<Texture> texture;
    int shelfY = 0;
    int shelfH = 0;
    int penX = 0;
  };

  static bool Place(Shelves& page, int w, int h, RectI& out);
  bool Grow(Shelves& page);
  void StartPage();

  int size_;
  int maxSize_;
  size_t maxPages_;
  std::vector<Shelves> pages_;
  std::vector<std::shared_ptr<Texture>> retired_;
};

}  // namespace engine
