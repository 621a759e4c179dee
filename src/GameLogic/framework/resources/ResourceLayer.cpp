/*
 * Connects the game's resource facades to their implementations. The running game and the tools
 * share the asset kinds, the file implementation and the table source, and differ in the object
 * behind ZResources. The table source itself reads through ZResources, so it depends on the
 * implementation registered just before it.
 */
#include "GameLogic/framework/resources/ResourceLayer.h"

#include "Engine/platform/Platform.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/foundation/audio/AudioAssets.h"
#include "GameLogic/framework/resources/HitScaleCurveAsset.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZFileUtil.h"
#include "ZavGameLib/resources/ResourceAsset.h"

namespace LumoGame {

namespace {

// Table bytes: loose files of the streaming folder on a desktop build, else text resources.
class ResourceBinSource : public IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override {
    return ZResources::LoadStreamAsset(path);
  }
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    auto text = ZResources::LoadResourceAsset<TextAsset>(path);
    // A missing text asset becomes nullopt, so the caller can tell it from a table that is present
    // with no bytes.
    if (!text) return std::nullopt;
    return text->Bytes();
  }
  void UnloadBinResource(const std::string& path) override { ZResources::UnloadBinResource(path); }
  bool PreferLooseFiles() const override { return engine::platform::Flags().IsDesktop(); }
};

ZavGame::AssetPtr ReadClip(const ZavGame::AssetSource& source) {
  // Bytes that do not make a clip give null instead of an asset with nothing in it.
  auto clip = engine::AudioClip::FromMemory(source.bytes, source.name);
  return clip ? std::make_shared<AudioClipAsset>(std::move(clip)) : nullptr;
}

// The mixer is text (one group a line, see engine::AudioMixer::Parse), stored like any text file of the content.
ZavGame::AssetPtr ReadMixer(const ZavGame::AssetSource& source) {
  // The view borrows source.bytes without a copy and carries its length, so the text needs no
  // closing zero.
  auto mixer = engine::AudioMixer::Parse(
      source.name, std::string_view(reinterpret_cast<const char*>(source.bytes.data()), source.bytes.size()));
  return mixer ? std::make_shared<AudioMixerAsset>(std::move(mixer)) : nullptr;
}

}  // namespace

void ResourceLayer::RegisterAssetKinds() {
  ZavGame::AssetKinds::Default().Register({typeid(AudioClipAsset), "AudioClip", {".wav"}, &ReadClip});
  // The mixer is stored under the text entry type; the C++ type asked for is what leads to
  // ReadMixer instead of plain text.
  ZavGame::AssetKinds::Default().Register(
      {typeid(AudioMixerAsset), ZavGame::AssetEntryType::kText, {".bytes"}, &ReadMixer});
  HitScaleCurveAssets::Register();
}

void ResourceLayer::Install() {
  static bool installed = false;
  if (installed) return;
  // Set before the work starts, so a call made while installing returns at once. It also means
  // that an install broken off by an exception is not repeated.
  installed = true;
  // The kinds go in first, so that a load made through the new implementations already finds them.
  RegisterAssetKinds();
  ZResources::RegistImp(std::make_shared<ResourcesImp>());
  ZFileUtil::RegistImp(std::make_shared<FileUtilImp>());
  ResBinUtil::SetSource(std::make_shared<ResourceBinSource>());
}

// Unlike Install this has no once-only guard: each call registers the sound kinds again and hands
// over new implementation objects. HitScaleCurveAssets guards itself.
void ResourceLayer::InstallForEditorNotRun() {
  RegisterAssetKinds();
  ZResources::RegistImp(std::make_shared<EditorNotRunResourcesImp>());
  ZFileUtil::RegistImp(std::make_shared<FileUtilImp>());
  ResBinUtil::SetSource(std::make_shared<ResourceBinSource>());
}

}  // namespace LumoGame
