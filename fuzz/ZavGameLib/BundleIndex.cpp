// Reads arbitrary texts as the bundle index files and the enciphered list, then walks every dependency list. No
// key that is not a plain file name may come out of the index.

#include <cstddef>
#include <cstdint>
#include <string>

#include "ZavGameLib/bundle/AssetBundleDepend.h"
#include "ZavGameLib/bundle/AssetBundleEncMgr.h"
#include "ZavGameLib/bundle/AssetBundleUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  ZavGame::AsyncTextFileSet files;
  // The first byte picks which file gets the text; the rest of the files see a fixed small index.
  const auto& names = ZavGame::AssetBundleDepend::IndexFiles();
  const std::string& target = names[size > 0 ? data[0] % names.size() : 0];
  files.Set("deps.bytes", R"({"a":["b","c"],"b":["a"]})");
  files.Set(target, text);
  ZavGame::AssetBundleDepend& index = ZavGame::AssetBundleDepend::Instance();
  index.Parse(files);
  for (const std::string& key : {std::string("a"), std::string("b"), text.substr(0, 8)}) {
    for (const std::string& dep : index.CalcAssetAllDeps(key)) {
      if (dep != key && !ZavGame::AssetBundleUtil::IsPlainFileName(dep)) __builtin_trap();
    }
  }
  index.GetOwnerAbHashPathFromResourcePath(text);
  for (const std::string& name : ZavGame::AssetBundleEncMgr::ParseList(text)) {
    if (!ZavGame::AssetBundleUtil::IsPlainFileName(name)) __builtin_trap();
  }
  ZavGame::AssetBundleUtil::ReadTextStringList(text);
  return 0;
}
