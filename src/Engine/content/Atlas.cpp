/*
 * Packs sprites into atlas pages, writes and reads the text index of where they lie, and turns
 * stored pages and entries back into textures and sprites. When packing, sprites are split by
 * sheet, each sheet gets pages of its own, and entries keep the order of the sources. When
 * loading, ReadAtlasIndex gives the entries, ReadAtlasPage the textures and AtlasSprite joins the
 * two. Pages being loaded go through a process-wide table under a mutex, so equal pages are shared
 * while they live.
 */
#include "Engine/content/Atlas.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <numeric>
#include <stdexcept>
#include <string_view>

#include "Engine/core/Log.h"
#include "Engine/image/Image.h"
#include "Support/Format.h"

namespace engine::content {
namespace {

// Every sprite is packed with this gap on all four sides: a 10 x 6 sprite takes a 14 x 10 cell,
// and its picture starts 2 pixels in.
constexpr int kGap = 2;  // pixels between sprites; the first one repeats the sprite's edge

// The width of a sheet's pages: the smallest power of two that holds its sprites with room to spare.
int PageWidth(const std::vector<SpriteImage>& sprites, const std::vector<size_t>& sheet) {
  long area = 0;
  int widest = 0;
  for (size_t i : sheet) {
    const Texture& p = *sprites[i].pixels;
    area += static_cast<long>(p.Width() + 2 * kGap) * (p.Height() + 2 * kGap);
    widest = std::max(widest, p.Width() + 2 * kGap);
  }
  int w = 256;
  // Asks for a quarter more than the summed area, since shelves leave holes: 60000 pixels need
  // 75000, which 256 x 256 (65536) cannot hold, so the width becomes 512. Growth stops at
  // kAtlasMaxSide, and what does not fit then goes to further pages.
  while (w < kAtlasMaxSide && (static_cast<long>(w) * w < area * 5 / 4 || w < widest)) {
    w *= 2;
  }
  return w;
}

// The corner of a sprite's cell, gap included. The page counts from the packer's first page, not
// the atlas's.
struct Placement {
  int page = 0;
  int x = 0, y = 0;
};

// Fills pages in rows from left to right. The next cell goes at x_, y_, and shelf_ is the height
// of the tallest cell in the current row. A finished row or page is never revisited, so the order
// of Place calls decides how tightly things pack.
class ShelfPacker {
 public:
  explicit ShelfPacker(int width) : width_(width) {}
  int Width() const { return width_; }

  Placement Place(int w, int h) {
    if (w > width_ || h > kAtlasMaxSide) {
      throw std::runtime_error(lumo::Format("a sprite of {0} x {1} does not fit an atlas page", w, h));
    }
    // The row is wrapped before the height is tested, because wrapping moves y_ down and may
    // itself push the cell off the page.
    if (x_ + w > width_) {
      NextShelf();
    }
    if (y_ + h > kAtlasMaxSide) {
      // Records the closed page's used height before the position is reset; Heights adds the page
      // still open.
      heights_.push_back(y_ + shelf_);
      ++page_;
      x_ = y_ = shelf_ = 0;
    }
    Placement p{page_, x_, y_};
    x_ += w;
    shelf_ = std::max(shelf_, h);
    return p;
  }

  // Used height of each page, rounded up to a multiple of four.
  std::vector<int> Heights() const {
    std::vector<int> out = heights_;
    out.push_back(y_ + shelf_);
    // A used height of 13 becomes 16, and an empty page still gets 4.
    for (int& h : out) h = std::max(4, (h + 3) / 4 * 4);
    return out;
  }

 private:
  void NextShelf() {
    y_ += shelf_;
    x_ = shelf_ = 0;
  }

  int width_;
  int page_ = 0;
  int x_ = 0, y_ = 0, shelf_ = 0;
  std::vector<int> heights_;
};

// Here x0, y0 is the corner of the picture, not of its cell. The loops run one pixel past each
// side, which stays inside the cell because kGap is at least 1. Filtering at the sprite's border
// then blends with its own colour instead of the transparent gap.
void Blit(Texture& page, const Texture& image, int x0, int y0) {
  int w = image.Width(), h = image.Height();
  // The gap's inner ring repeats the edge pixels.
  for (int y = -1; y <= h; ++y) {
    for (int x = -1; x <= w; ++x) {
      page.SetPixel(x0 + x, y0 + y, image.Pixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
    }
  }
}

std::string Nums(std::initializer_list<double> values) {
  std::string out;
  for (double v : values) {
    char buf[32];
    // Six significant digits without trailing zeros, so 100.0 is written as "100" and 0.5 as
    // "0.5".
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += (out.empty() ? "" : ",") + std::string(buf);
  }
  return out;
}

}  // namespace

std::string PageFileName(int page) { return "atlas-" + std::to_string(page) + ".png"; }

namespace {

// The indices of each sheet's sprites, in the order the sheets first come; the group's shared sheet first.
std::vector<std::vector<size_t>> Sheets(const std::vector<SpriteImage>& sprites) {
  // The empty name holds the first slot for the shared sheet, wherever its sprites come in the
  // list; the slot is removed below if nothing used it.
  std::vector<std::string> names{""};
  std::vector<std::vector<size_t>> sheets(1);
  for (size_t i = 0; i < sprites.size(); ++i) {
    const size_t at = static_cast<size_t>(std::find(names.begin(), names.end(), sprites[i].sheet) - names.begin());
    if (at == names.size()) {
      names.push_back(sprites[i].sheet);
      sheets.emplace_back();
    }
    sheets[at].push_back(i);
  }
  if (sheets[0].empty()) sheets.erase(sheets.begin());
  return sheets;
}

// Packs one sheet's sprites onto pages of their own, numbered from the atlas's next page; each sprite's entry
// keeps its place in the sources' order.
void PackSheet(const std::vector<SpriteImage>& sprites, std::vector<size_t> sheet, const std::string& name,
               Atlas& atlas) {
  // Tallest first puts cells of similar height in one row and wastes less of it. The stable sort
  // keeps equal heights in source order, so the same input gives the same layout.
  std::stable_sort(sheet.begin(), sheet.end(),
                   [&](size_t a, size_t b) { return sprites[a].pixels->Height() > sprites[b].pixels->Height(); });
  ShelfPacker packer(PageWidth(sprites, sheet));
  std::vector<Placement> places;
  for (size_t i : sheet) {
    places.push_back(packer.Place(sprites[i].pixels->Width() + 2 * kGap, sprites[i].pixels->Height() + 2 * kGap));
  }
  // Added to the packer's page numbers: if earlier sheets made 3 pages, this sheet's page 0 is the
  // atlas's page 3.
  const int first = static_cast<int>(atlas.pages.size());
  for (int height : packer.Heights()) {
    const int page = static_cast<int>(atlas.pages.size());
    atlas.pages.push_back(std::make_shared<Texture>(
        packer.Width(), height, std::vector<Color32>(static_cast<size_t>(packer.Width()) * height, {0, 0, 0, 0}),
        name + "/" + PageFileName(page)));
  }
  // Placements follow the sorted order while entries follow the source order; sheet[k] links the
  // two.
  for (size_t k = 0; k < sheet.size(); ++k) {
    const SpriteImage& s = sprites[sheet[k]];
    const int page = first + places[k].page;
    RectI rect{places[k].x + kGap, places[k].y + kGap, s.pixels->Width(), s.pixels->Height()};
    Blit(*atlas.pages[page], *s.pixels, rect.x, rect.y);
    atlas.entries[sheet[k]] = {s.name, page, rect, s.pivot, s.border, s.pixelsPerUnit};
  }
}

}  // namespace

Atlas PackAtlas(const std::vector<SpriteImage>& sprites, const std::string& name) {
  Atlas atlas;
  // PackSheet assigns entries by source index, so the vector must have its full size first.
  atlas.entries.resize(sprites.size());
  for (std::vector<size_t>& sheet : Sheets(sprites)) PackSheet(sprites, std::move(sheet), name, atlas);
  return atlas;
}

// Each entry becomes one line that ReadAtlasIndex parses back, so the keys and the order of
// numbers must change in both places together.
std::string WriteAtlasIndex(const Atlas& atlas) {
  std::string out = "# Built by lumo-content: where each sprite lies in the atlas pages.\n";
  for (const AtlasEntry& e : atlas.entries) {
    out += e.name + " : sprite page=" + std::to_string(e.page) +
           " rect=" + Nums({double(e.rect.x), double(e.rect.y), double(e.rect.w), double(e.rect.h)}) +
           " pivot=" + Nums({e.pivot.x, e.pivot.y}) +
           " border=" + Nums({e.border.x, e.border.y, e.border.z, e.border.w}) + " ppu=" + Nums({e.pixelsPerUnit}) +
           "\n";
  }
  return out;
}

std::vector<AtlasEntry> ReadAtlasIndex(std::string_view text, const std::string& file) {
  std::vector<AtlasEntry> out;
  // The defaults and limits are given with each field: pivots run from 0 to 1, and rects and
  // borders from 0 to kAtlasMaxSide.
  for (const Recipe& r : ParseRecipes(text, file)) {
    RecipeReader in(r);
    if (r.kind != "sprite") {
      in.Fail("expected a sprite line");
    }
    AtlasEntry e;
    e.name = r.name;
    e.page = in.Integer("page", 0, 0, 1000);
    std::vector<double> rect = in.Numbers("rect", {0}, 4, 0, kAtlasMaxSide);
    e.rect = {int(rect[0]), int(rect[1]), int(rect[2]), int(rect[3])};
    std::vector<double> pivot = in.Numbers("pivot", {0.5}, 2, 0, 1);
    e.pivot = {float(pivot[0]), float(pivot[1])};
    std::vector<double> b = in.Numbers("border", {0}, 4, 0, kAtlasMaxSide);
    e.border = {float(b[0]), float(b[1]), float(b[2]), float(b[3])};
    e.pixelsPerUnit = float(in.Number("ppu", 100, 0.01, 10000));
    in.Finish(0);
    out.push_back(e);
  }
  return out;
}

// Splits at the last slash: "plot/ui/hero" looks for "hero" in the index of "plot/ui", and a name
// without a slash uses the index directly in outRoot. The index is read and parsed anew on each
// call.
bool HasBuiltSprite(const std::filesystem::path& outRoot, std::string_view name) {
  size_t slash = name.rfind('/');
  std::string group(slash == std::string_view::npos ? std::string_view() : name.substr(0, slash));
  std::string local(slash == std::string_view::npos ? name : name.substr(slash + 1));
  std::filesystem::path index = outRoot / group / kAtlasIndexFile;
  std::ifstream in(index, std::ios::binary);
  // A group without an index has no built sprites, so this is an answer and not an error.
  if (!in) {
    return false;
  }
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (const AtlasEntry& e : ReadAtlasIndex(text, index.string())) {
    if (e.name == local) {
      return true;
    }
  }
  return false;
}

namespace {

// The pages alive, by name and picture: a page that two bundles hold, or that a bundle loaded again finds while
// sprites of its first load live, is one texture, and so one upload.
struct LivePages {
  std::mutex mutex;
  // Weak pointers, so the table does not keep a page alive once its users drop it.
  std::map<std::pair<std::string, size_t>, std::weak_ptr<Texture>> pages;
};

LivePages& Live() {
  static LivePages live;
  return live;
}

// Only the header is read here, to fix the texture's size and refuse bad pages early. The pixels
// come from `decode`, which is handed to the texture and fetches the bytes again through `reread`,
// so `bytes` need not outlive this call.
std::shared_ptr<Texture> NewAtlasPage(std::span<const uint8_t> bytes, PageBytes reread, const std::string& name) {
  std::optional<PictureSize> size = DeclaredSize(bytes);
  if (KindOfPicture(bytes) != PictureKind::Png || !size) {
    throw std::runtime_error("atlas page " + name + ": bad PNG: the header does not read");
  }
  if (!kAtlasPageLimit.Allows(*size)) throw std::runtime_error("atlas page " + name + ": image size is out of range");
  auto decode = [reread = std::move(reread), name, size = *size]() -> std::vector<Color32> {
    std::vector<uint8_t> png;
    // A failure inside the pixel source is logged and gives no pixels rather than throwing into
    // whoever asked for them.
    try {
      png = reread();
    } catch (const std::exception& e) {
      Log::Errorf("atlas page {0}: {1}", name, e.what());
      return {};
    }
    auto decoded = DecodeImage(png, name, kAtlasPageLimit);
    if (auto* error = std::get_if<ImageError>(&decoded)) {
      Log::Errorf("atlas page {0}: {1}", name, error->message);
      return {};
    }
    auto& texture = *std::get<std::shared_ptr<Texture>>(decoded);
    // The texture's size was fixed from the first bytes; a reread picture of another size would
    // not match it.
    if (uint32_t(texture.Width()) != size.width || uint32_t(texture.Height()) != size.height) return {};
    return std::move(texture.MutablePixels());
  };
  return std::make_shared<Texture>(static_cast<int>(size->width), static_cast<int>(size->height),
                                   Texture::PixelSource(std::move(decode)), name);
}

}  // namespace

std::shared_ptr<Texture> ReadAtlasPage(std::span<const uint8_t> bytes, PageBytes reread, const std::string& name) {
  const std::string_view picture(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The hash of the bytes is part of the key, so a page rebuilt under the same name does not get
  // the old texture.
  const std::pair key{name, std::hash<std::string_view>{}(picture)};
  LivePages& live = Live();
  // Held from the lookup to the insert, so two threads asking for the same page cannot both create
  // it.
  std::lock_guard lock(live.mutex);
  if (std::shared_ptr<Texture> page = live.pages[key].lock()) return page;
  // The lookup above has added an empty entry if there was none; this removes it along with the
  // dead ones. If NewAtlasPage throws, no entry is left behind.
  std::erase_if(live.pages, [](const auto& entry) { return entry.second.expired(); });
  std::shared_ptr<Texture> page = NewAtlasPage(bytes, std::move(reread), name);
  live.pages[key] = page;
  return page;
}

std::shared_ptr<Sprite> AtlasSprite(const AtlasEntry& entry, std::shared_ptr<Texture> page, std::string name) {
  // Touching the edge is allowed: x 240 with width 16 fits a page 256 wide.
  if (entry.rect.x + entry.rect.w > page->Width() || entry.rect.y + entry.rect.h > page->Height()) {
    throw std::runtime_error("sprite \"" + name + "\" lies outside its atlas page");
  }
  auto sprite = std::make_shared<Sprite>();
  // The sprite takes the caller's name, not the one in the entry, which is local to its group.
  sprite->name = std::move(name);
  sprite->texture = std::move(page);
  sprite->region = entry.rect;
  sprite->pivot = entry.pivot;
  sprite->border = entry.border;
  sprite->pixelsPerUnit = entry.pixelsPerUnit;
  return sprite;
}

}  // namespace engine::content
