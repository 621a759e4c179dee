// Reads arbitrary bytes as the assets of a bundle: an atlas index and page with its sprites, animator controllers,
// skeletons, frame clips, curves and texts. A reader may refuse what it gets, but never crash or throw.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ZavGameLib/bundle/AssetBundle.h"
#include "ZavGameLib/resources/ContentAssets.h"
#include "ZavGameLib/resources/ResourceAsset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> input(data, data + size);
  ZavGame::BundleArchiveWriter writer;
  writer.Add("g", ZavGame::AssetEntryType::kAtlasIndex, input);
  writer.Add("g/atlas-0.png", ZavGame::AssetEntryType::kAtlasPage, input);
  std::string error;
  auto bundle = ZavGame::AssetBundle::LoadFromMemory(writer.Finish(), error);
  if (!bundle) __builtin_trap();
  const std::vector<uint8_t> group{'g'};
  for (const ZavGame::AssetKind& kind : ZavGame::AssetKinds::Default().All()) {
    // Templates join the process's template library and sprites need their atlas: both are read from the bundle.
    if (kind.type == typeid(ZavGame::ObjectTemplate)) continue;
    bool sprite = kind.type == typeid(ZavGame::SpriteAsset);
    ZavGame::AssetSource source{sprite ? "s" : "x", sprite ? group : input, bundle.get(), {}, ""};
    kind.read(source);
  }
  return 0;
}
