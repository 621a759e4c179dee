#include "ZavGameLib/resources/ContentAssets.h"

#include "Engine/animation/AnimationData.h"
#include "Engine/content/Atlas.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/image/Image.h"
#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavGameLib/resources/XResource.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

std::string TextOf(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

using SpriteMap = std::map<std::string, engine::SpritePtr>;

// The sprites of one atlas of a bundle, made from its index and pages.
std::shared_ptr<SpriteMap> ReadAtlas(AssetBundle& bundle, const std::string& group) {
  auto sprites = std::make_shared<SpriteMap>();
  BundleAssetPtr index = bundle.LoadAsset(group, AssetEntryType::kAtlasIndex);
  if (!index) return sprites;
  std::map<int, std::shared_ptr<engine::Texture>> pages;
  for (const engine::content::AtlasEntry& e : engine::content::ReadAtlasIndex(TextOf(index->bytes), group)) {
    std::shared_ptr<engine::Texture>& page = pages[e.page];
    if (!page) {
      std::string pageName = group + "/" + engine::content::PageFileName(e.page);
      BundleAssetPtr bytes = bundle.LoadAsset(pageName, AssetEntryType::kAtlasPage);
      if (!bytes) throw std::runtime_error("atlas page " + pageName + " is missing");
      auto decoded = engine::DecodeImage(bytes->bytes, pageName, engine::content::kAtlasPageLimit);
      if (auto* error = std::get_if<engine::ImageError>(&decoded)) {
        throw std::runtime_error("atlas page " + pageName + ": " + error->message);
      }
      page = std::get<std::shared_ptr<engine::Texture>>(decoded);
    }
    if (e.rect.x + e.rect.w > page->Width() || e.rect.y + e.rect.h > page->Height()) {
      throw std::runtime_error("sprite \"" + group + "/" + e.name + "\" lies outside its atlas page");
    }
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = group + "/" + e.name;
    sprite->texture = page;
    sprite->region = e.rect;
    sprite->pivot = e.pivot;
    sprite->border = e.border;
    sprite->pixelsPerUnit = e.pixelsPerUnit;
    (*sprites)[e.name] = std::move(sprite);
  }
  return sprites;
}

AssetPtr ReadSprite(const AssetSource& source) {
  if (source.bundle == nullptr) {
    engine::SpritePtr sprite = engine::ContentLibrary::Default().FindSprite(source.resPath);
    return sprite ? std::make_shared<SpriteAsset>(std::move(sprite)) : nullptr;
  }
  std::string group = TextOf(source.bytes);
  try {
    auto sprites =
        source.bundle->Derived<SpriteMap>("atlas:" + group, [&] { return ReadAtlas(*source.bundle, group); });
    auto found = sprites->find(source.name);
    return found == sprites->end() ? nullptr : std::make_shared<SpriteAsset>(found->second);
  } catch (const std::exception& e) {
    BLogger::Warning("atlas {0} does not read: {1}", group, e.what());
    return nullptr;
  }
}

engine::SpriteResolver Resolver() {
  return [](std::string_view name) { return FindContentSprite(name); };
}

AssetPtr ReadSkeleton(const AssetSource& source) {
  try {
    return std::make_shared<SkeletonAsset>(engine::LoadSkeletonData(TextOf(source.bytes), Resolver()));
  } catch (const std::exception& e) {
    BLogger::Warning("skeleton {0} does not read: {1}", source.name, e.what());
    return nullptr;
  }
}

AssetPtr ReadFrameClips(const AssetSource& source) {
  try {
    auto clips = std::make_shared<const engine::FrameClipSet>(engine::LoadFrameClips(TextOf(source.bytes), Resolver()));
    return std::make_shared<FrameClipsAsset>(std::move(clips));
  } catch (const std::exception& e) {
    BLogger::Warning("frame clips {0} do not read: {1}", source.name, e.what());
    return nullptr;
  }
}

}  // namespace

engine::SpritePtr FindContentSprite(std::string_view name) {
  std::string full = name.find('/') == std::string_view::npos ? "ui/" + std::string(name) : std::string(name);
  auto asset = XResource::LoadAsset<SpriteAsset>(full, nullptr, false);
  return asset ? asset->Sprite() : nullptr;
}

void RegisterContentKinds(AssetKinds& kinds) {
  kinds.Register({typeid(SpriteAsset), AssetEntryType::kSprite, {}, &ReadSprite});
  kinds.Register({typeid(SkeletonAsset), AssetEntryType::kSkeleton, {".skeleton"}, &ReadSkeleton});
  kinds.Register({typeid(FrameClipsAsset), AssetEntryType::kFrameClips, {".frames"}, &ReadFrameClips});
}

}  // namespace ZavGame
