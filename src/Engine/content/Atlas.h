#pragma once

// Sprite atlases: sprites packed into a few page images, and the index that says where each one is.
//
// The index is text in the recipe format, one sprite a line:
//   panel : sprite page=0 rect=0,0,64,64 pivot=0.5,0.5 border=16,16,16,16 ppu=100
// with `rect` in pixels of the page (y down). Page n is the image "atlas-<n>.png" beside the index.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Engine/content/SpriteImage.h"
#include "Engine/image/PictureFormat.h"

namespace engine::content {

struct AtlasEntry {
  std::string name;
  int page = 0;
  RectI rect;
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec4 border{0, 0, 0, 0};
  float pixelsPerUnit = 100;
};

struct Atlas {
  std::vector<std::shared_ptr<Texture>> pages;
  std::vector<AtlasEntry> entries;
};

// The largest page side; a sprite larger than this cannot be packed.
constexpr int kAtlasMaxSide = 2048;
// What a page that the content builder wrote can be.
constexpr ImageLimit kAtlasPageLimit{kAtlasMaxSide, uint64_t{kAtlasMaxSide} * kAtlasMaxSide};

// Packs sprites into pages in shelves, tallest first, with a gap around each sprite whose inner pixel repeats
// its edge so that filtering never samples a neighbour. Throws std::runtime_error for a sprite too large.
Atlas PackAtlas(const std::vector<SpriteImage>& sprites, const std::string& name);

// The atlas index of a group, beside its pages.
inline constexpr const char* kAtlasIndexFile = "atlas.index";
std::string PageFileName(int page);
std::string WriteAtlasIndex(const Atlas& atlas);
// Throws ContentError (with `file`) for an index that is not well formed.
std::vector<AtlasEntry> ReadAtlasIndex(std::string_view text, const std::string& file);

// The PNG of a page, read again from its file or bundle whenever the page's pixels are needed.
using PageBytes = std::function<std::vector<uint8_t>()>;
// A page of `bytes`' size, whose pixels are decoded from `reread` when first drawn and again whenever the renderer
// needs them once more, so that a page held by sprites costs its pixels only while it is being uploaded. Throws
// std::runtime_error naming the page when the header does not read or is past the page limit.
std::shared_ptr<Texture> ReadAtlasPage(std::span<const uint8_t> bytes, PageBytes reread, const std::string& name);
// The sprite `name` of an entry on its page; throws std::runtime_error when it lies outside the page.
std::shared_ptr<Sprite> AtlasSprite(const AtlasEntry& entry, std::shared_ptr<Texture> page, std::string name);

// Whether the sprite step has built the sprite "group/name" into the output folder `outRoot`: for later steps
// that refuse a reference to a missing sprite. Reads only the group's index.
bool HasBuiltSprite(const std::filesystem::path& outRoot, std::string_view name);

}  // namespace engine::content
