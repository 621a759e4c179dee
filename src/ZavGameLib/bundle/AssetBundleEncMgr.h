#pragma once

// Which bundle files are stored enciphered and which compressed, from the two lists beside the bundles.

#include <set>
#include <string>

namespace ZavGame {

class AssetBundleEncMgr {
 public:
  static AssetBundleEncMgr& Instance();

  // Reads "cab_list.bytes" and "enc_list.bytes" again through the bundle file system.
  void Reload();
  bool IsAbFileEncrypt(const std::string& abFilePath) const { return m_encAbMap.count(abFilePath) > 0; }
  bool IsAbCompressType(const std::string& abFilePath) const { return m_cabAbMap.count(abFilePath) > 0; }

  // The file names of a JSON array of texts; a missing file or another form gives none.
  static std::set<std::string> ParseList(const std::string& text);

 private:
  AssetBundleEncMgr() { Reload(); }
  static bool LoadStringMapList(const std::string& srcFilePath, std::set<std::string>& dictMap);

  std::set<std::string> m_cabAbMap;
  std::set<std::string> m_encAbMap;
};

}  // namespace ZavGame
