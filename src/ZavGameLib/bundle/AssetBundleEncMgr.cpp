/*
 * Keeps two sets of bundle file names in memory, one for compressed and one for enciphered files,
 * and fills them from JSON lists. The constructor calls Reload, so the first use of Instance
 * already reads both lists. ParseList turns the text of a list into a set, which LoadStringMapList
 * stores.
 */
#include "ZavGameLib/bundle/AssetBundleEncMgr.h"

#include <nlohmann/json.hpp>

#include "ZavGameLib/bundle/AssetBundleUtil.h"
#include "ZavGameLib/bundle/VfsSystem.h"
#include "ZavProtoBase/BLogger.h"

namespace ZavGame {

AssetBundleEncMgr& AssetBundleEncMgr::Instance() {
  static AssetBundleEncMgr instance;
  return instance;
}

void AssetBundleEncMgr::Reload() {
  // Both sets are emptied first because LoadStringMapList leaves its set untouched when a list is
  // missing or empty, and the old names would stay.
  m_cabAbMap.clear();
  m_encAbMap.clear();
  LoadStringMapList("cab_list.bytes", m_cabAbMap);
  LoadStringMapList("enc_list.bytes", m_encAbMap);
}

std::set<std::string> AssetBundleEncMgr::ParseList(const std::string& text) {
  std::set<std::string> names;
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return names;
  for (const nlohmann::json& item : json) {
    if (!item.is_string() || item.get_ref<const std::string&>().empty()) continue;
    // The names reach file paths through the loader, so only plain file names are taken.
    if (AssetBundleUtil::IsPlainFileName(item.get<std::string>())) {
      names.insert(item.get<std::string>());
    } else {
      BLogger::Warning("bundle list: refused file name '{0}'", item.get<std::string>());
    }
  }
  return names;
}

bool AssetBundleEncMgr::LoadStringMapList(const std::string& srcFilePath, std::set<std::string>& dictMap) {
  std::string errInfo;
  std::optional<std::string> text = AssetBundleFileMgr::Instance().ReadTextFile(srcFilePath, errInfo);
  if (!text || text->empty()) return false;
  dictMap = ParseList(*text);
  return true;
}

}  // namespace ZavGame
