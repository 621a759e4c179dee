#pragma once

// The rules by which the content build packs resources into bundles, stored as text resources under
// "Config/AbEditorConfig". At run time the start-up registers one rule whose lists stay empty; only the content
// build reads the files.

#include <cstdint>
#include <string>
#include <vector>

#include "ZavGameLib/bundle/AssetBundleDepend.h"

namespace ZavGame {

// Packs a directory as bundles: one for the directory itself, or one for each folder `m_deep` levels below it.
struct EditorAbDirPackConfigItem {
  std::string m_assetDir;
  int32_t m_priority = 0;
  int32_t m_deep = 0;
};

struct EditorAbPreloadWebGLItem {
  std::string m_assetDir;
  int32_t m_useCount = 0;
};

class AssetBunldeEffectCommRule : public AssetBundleRule {
 public:
  static constexpr const char* abEditorConfigPath = "Config/AbEditorConfig";

  // Always true; a failed read does not stop the ones after it.
  bool Init(bool runTime, bool useWebGL);
  bool ReadPackInDirRule(bool useWebGL);
  bool ReadPackInDirRuleFromFile(const std::string& ruleCfgFile);
  bool ReadPreloadWebGLConfig();
  bool DoLoadPreloadWebGLList(std::vector<EditorAbPreloadWebGLItem>& list, const std::string& path);
  bool ReadPack2DirFileNameHead() { return ReadLines(m_listPack2FileNameHead, "PackToDirFileNameHeadWebGL"); }
  bool ReadNeverExpireList() { return ReadLines(m_listDirNeverExpire, "NeverExpireDir"); }
  bool ReadResourceDirList() { return ReadLines(m_listResourceDir, "ResourceDir"); }
  bool ReadSharedDependList() { return ReadLines(m_listSharedDependAsset, "SharedDependAsset"); }
  bool ReadPack2DirNumExt() { return ReadLines(m_listPack2DirNumExt, "PackToDirNumExt"); }
  bool ReadIgnorList() { return ReadLines(m_listIgnorAsset, "IgnorAsset"); }

  std::vector<EditorAbDirPackConfigItem> m_listPack2Dir;
  std::vector<std::string> m_listPack2DirNumExt;
  std::vector<std::string> m_listPack2FileNameHead;
  std::vector<std::string> m_listDirNeverExpire;
  std::vector<std::string> m_listResourceDir;
  std::vector<std::string> m_listSharedDependAsset;
  std::vector<std::string> m_listIgnorAsset;
  std::vector<EditorAbPreloadWebGLItem> m_listPreloadResourceWebGL;
  std::vector<EditorAbPreloadWebGLItem> m_listPreloadSceneWebGL;

 private:
  static std::string PathOf(const std::string& name) { return std::string(abEditorConfigPath) + "/" + name; }
  bool ReadLines(std::vector<std::string>& list, const std::string& name);
};

class AssetBundleConfig {
 public:
  // Resets the rule manager and registers one rule, read (when not at run time) from the rule resources.
  static std::shared_ptr<AssetBunldeEffectCommRule> InitConfig(bool runTime, bool useWebGL);
};

}  // namespace ZavGame
