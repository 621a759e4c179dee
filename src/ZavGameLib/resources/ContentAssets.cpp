#include "ZavGameLib/resources/ContentAssets.h"

#include "Engine/animation/AnimationData.h"
#include "Engine/content/Atlas.h"
#include "Engine/content/ContentLibrary.h"
#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavGameLib/bundle/AssetBundleLoader.h"
#include "ZavGameLib/bundle/AssetBundlePool.h"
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
      // The page takes its PNG out of the container again whenever it decodes, holding the container's bytes
      // (which hold the PNG already), so that it decodes again after the bundle is unloaded.
      BundleArchive::EntryReader reader = bundle.AssetReader(pageName, AssetEntryType::kAtlasPage);
      std::string error;
      std::optional<std::vector<uint8_t>> bytes = reader ? reader(error) : std::nullopt;
      if (!bytes)
        throw std::runtime_error("atlas page " + pageName + " is missing" + (error.empty() ? "" : ": " + error));
      auto reread = [reader, pageName] {
        std::string why;
        std::optional<std::vector<uint8_t>> again = reader(why);
        if (!again) throw std::runtime_error(why);
        return std::move(*again);
      };
      page = engine::content::ReadAtlasPage(*bytes, reread, pageName);
    }
    (*sprites)[e.name] = engine::content::AtlasSprite(e, page, group + "/" + e.name);
  }
  return sprites;
}

// A sprite handed out holds its bundle in the pool while it lives, so that the bundle, and with it the atlas of
// its page, stays while anything alive shows the sprite, and a later look-up finds the same page. Once no sprite
// holds it, the pool's own rules free the bundle (its unused sweep, its expiry), and the page with it.
engine::SpritePtr HeldInPool(engine::SpritePtr sprite, const std::string& bundleKey) {
  AssetBundlePool* pool = AssetBundleLoader::HasInstance() ? AssetBundleLoader::Instance()->Pool() : nullptr;
  AssetBundleInfo* info = pool != nullptr && !bundleKey.empty() ? pool->TryGetAssetBundle(bundleKey) : nullptr;
  if (info == nullptr || !info->m_assetBundle || !pool->AddRef(bundleKey, AbReferSource::kSprite)) return sprite;
  struct Held {
    engine::SpritePtr sprite;
    lumo::Ref<AssetBundlePool> pool;
    std::string key;
    std::weak_ptr<AssetBundle> bundle;
    ~Held() {
      // A bundle freed by force, or freed and loaded again, holds no reference of this sprite.
      AssetBundleInfo* now = pool ? pool->TryGetAssetBundle(key) : nullptr;
      if (now != nullptr && now->m_assetBundle && now->m_assetBundle == bundle.lock()) {
        pool->DecRef(key, AbReferSource::kSprite);
      }
    }
  };
  auto held = std::make_shared<Held>();
  held->sprite = std::move(sprite);
  held->pool = lumo::Ref<AssetBundlePool>(pool);
  held->key = bundleKey;
  held->bundle = info->m_assetBundle;
  return engine::SpritePtr(held, held->sprite.get());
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
    return found == sprites->end() ? nullptr
                                   : std::make_shared<SpriteAsset>(HeldInPool(found->second, source.bundleKey));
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
