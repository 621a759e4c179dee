#pragma once

// Table files made in memory from records, served through the table byte source.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/config/ResBinUtil.h"

namespace lumo::test {

class MemorySource : public LumoGame::IResBinSource {
 public:
  std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string& path) override { return Get(loose, path); }
  std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
    ++loads[path];
    return Get(packaged, path);
  }
  void UnloadBinResource(const std::string& path) override { unloaded.push_back(path); }
  bool PreferLooseFiles() const override { return desktop; }

  std::map<std::string, std::vector<uint8_t>> packaged, loose;
  std::map<std::string, int> loads;
  std::vector<std::string> unloaded;
  bool desktop = false;

 private:
  static std::optional<std::vector<uint8_t>> Get(const std::map<std::string, std::vector<uint8_t>>& m,
                                                 const std::string& p) {
    auto it = m.find(p);
    if (it == m.end()) return std::nullopt;
    return it->second;
  }
};

// A table file image: the head with the given record count, then the records.
template <class T>
std::vector<uint8_t> TableFile(const std::vector<T>& rows, int64_t resnum = -1) {
  PbWriteBuf w(1 << 16);
  for (uint32_t v : {11759u, 0u, 0u, static_cast<uint32_t>(resnum < 0 ? rows.size() : resnum), 0u}) w.writeUInt32(v);
  for (const auto& r : rows) r.pack(w);
  return {w.used().begin(), w.used().end()};
}

// Installs a fresh source for a test and removes it afterwards.
struct SourceScope {
  SourceScope() : source(std::make_shared<MemorySource>()) { LumoGame::ResBinUtil::SetSource(source); }
  ~SourceScope() { LumoGame::ResBinUtil::SetSource(nullptr); }
  template <class T>
  void Put(const std::vector<T>& rows) {
    source->packaged["Config/ResBin/" + std::string(T::kName)] = TableFile(rows);
  }
  std::shared_ptr<MemorySource> source;
};

}  // namespace lumo::test
