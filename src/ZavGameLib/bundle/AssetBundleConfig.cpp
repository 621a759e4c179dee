/*
 * Turns packing-rule resources into the lists of one rule object and registers that object. JSON
 * arrays go through ReadJsonList, which hands each object to a small lambda, while plain name
 * lists go through ReadLines, and both get their text from LoadText. InitConfig empties the rule
 * manager, fills a new rule and adds it, so a rule is complete before the manager holds it. Init
 * ignores what the readers return, so a failed read shows only as an empty or partly filled list.
 */
#include "ZavGameLib/bundle/AssetBundleConfig.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "ZavGameLib/bundle/AssetBundleJson.h"
#include "ZavGameLib/resources/XResource.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

namespace {

using Json = nlohmann::json;

// The rules are read by the content build, from the resources folder, never from bundles.
std::optional<std::string> LoadText(const std::string& path) {
  auto text = std::dynamic_pointer_cast<TextAsset>(ResourceFolder::Load(path, typeid(TextAsset)));
  // The cast gives null both for a missing resource and for one that is not a text asset, so
  // callers can't tell the two apart.
  if (!text) return std::nullopt;
  return text->Text();
}

// A missing string member reads as empty and a missing integer as 0.
std::string StringMember(const Json& element, const char* key) {
  const std::string* text = ReadJsonKey<std::string>(element, key);
  return text ? *text : "";
}

int32_t IntMember(const Json& element, const char* key) {
  // Narrowed from 64 bits without a range check: 4294967297 in the file would come out as 1.
  return static_cast<int32_t>(ReadJsonKey<int64_t>(element, key));
}

// Parses a JSON array of objects, each element through `add`; false, keeping what came before, at a fault.
bool ReadJsonList(const std::string& path, const char* failure, const std::function<void(const Json&)>& add) {
  std::optional<std::string> text = LoadText(path);
  if (!text) return false;
  // With exceptions off, a syntax error gives a discarded value, which is not an array either, so
  // both faults end in the branch below.
  Json root = Json::parse(*text, nullptr, false);
  if (!root.is_array()) {
    BLogger::Warning("parse depends json error: {0}", path);
    return false;
  }
  for (const Json& element : root) {
    if (!element.is_object()) {
      BLogger::Warning("{0}an element is not an object", failure);
      return false;
    }
    add(element);
  }
  return true;
}

}  // namespace

bool AssetBunldeEffectCommRule::Init(bool runTime, bool useWebGL) {
  if (runTime) return true;
  ReadPackInDirRule(useWebGL);
  if (useWebGL) {
    ReadPreloadWebGLConfig();
    ReadPack2DirFileNameHead();
  }
  ReadNeverExpireList();
  ReadResourceDirList();
  ReadSharedDependList();
  ReadPack2DirNumExt();
  ReadIgnorList();
  return true;
}

bool AssetBunldeEffectCommRule::ReadPackInDirRule(bool useWebGL) {
  m_listPack2Dir.clear();
  return ReadPackInDirRuleFromFile(PathOf(useWebGL ? "PackToDirRule_WebGL" : "PackToDirRule"));
}

bool AssetBunldeEffectCommRule::ReadPackInDirRuleFromFile(const std::string& ruleCfgFile) {
  bool read = ReadJsonList(ruleCfgFile, "PackToDirRule failed: ", [this](const Json& element) {
    m_listPack2Dir.push_back(
        {StringMember(element, "asset"), IntMember(element, "priority"), IntMember(element, "deep")});
  });
  // After a fault the entries read so far stay in file order, unsorted.
  if (!read) return false;
  // Lower priority goes first and the stable sort keeps file order among equals: priorities 5, 0,
  // 5 become 0, first 5, second 5.
  std::stable_sort(m_listPack2Dir.begin(), m_listPack2Dir.end(),
                   [](const auto& a, const auto& b) { return a.m_priority < b.m_priority; });
  return true;
}

bool AssetBunldeEffectCommRule::ReadPreloadWebGLConfig() {
  // If the resource list fails, the scene list is neither cleared nor read.
  if (!DoLoadPreloadWebGLList(m_listPreloadResourceWebGL, PathOf("NeedPreloadResourceWebGL"))) return false;
  return DoLoadPreloadWebGLList(m_listPreloadSceneWebGL, PathOf("NeedPreloadSceneWebGL"));
}

bool AssetBunldeEffectCommRule::DoLoadPreloadWebGLList(std::vector<EditorAbPreloadWebGLItem>& list,
                                                       const std::string& path) {
  list.clear();
  return ReadJsonList(path, "ReadPreloadWebGLConfig failed: ", [&list](const Json& element) {
    list.push_back({StringMember(element, "asset"), IntMember(element, "use_count")});
  });
}

// Appends without clearing, unlike the JSON readers, so reading twice into one rule doubles its
// lines; InitConfig starts from a new rule each time.
bool AssetBunldeEffectCommRule::ReadLines(std::vector<std::string>& list, const std::string& name) {
  std::optional<std::string> text = LoadText(PathOf(name));
  if (!text) return false;
  for (std::string& line : AssetBundleUtil::ReadTextStringList(std::string_view(*text)))
    list.push_back(std::move(line));
  return true;
}

std::shared_ptr<AssetBunldeEffectCommRule> AssetBundleConfig::InitConfig(bool runTime, bool useWebGL) {
  AssetBundleRuleMgr& rules = AssetBundleRuleMgr::Instance();
  // Dropping the earlier rules first leaves exactly one registered, however often this is called.
  rules.Reset();
  auto rule = std::make_shared<AssetBunldeEffectCommRule>();
  rule->Init(runTime, useWebGL);
  rules.AddBundleRule(rule);
  return rule;
}

}  // namespace ZavGame
