#pragma once

// The battle's own table files: a 20-byte head and the records of one table, read through the host and decoded
// with the field codec. Tables load lazily on first use and then stay for the life of the process; they are the
// read-only state that battles on separate threads share, so a load is guarded.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "BattleCore/kernel/FCollections.h"
#include "Support/OrderedMap.h"
#include "ZavProtoBase/PbBuf.h"

namespace BattleCore {

struct ResFileHead {
  static constexpr uint32_t kTag = 11759;
  static constexpr int32_t kSize = 20;
  uint32_t tag = 0, len = 0, version = 0, resnum = 0, crc32 = 0;
};

class ResBinUtil {
 public:
  static uint64_t Make64Key(uint32_t key1, uint32_t key2) { return (static_cast<uint64_t>(key1) << 32) | key2; }
  static std::optional<ResFileHead> ParseHead(PbReadBuf& readBuf);

  // All rows of the file, or nothing when it is missing, empty, has a bad head, or a record does not decode
  // (a record cut short by the end of the file included).
  template <class T>
  static std::optional<std::vector<T>> ReadResBin(const std::string& fileName = {});

 private:
  static std::optional<std::vector<uint8_t>> Load(const std::string& fileName);
  static void ReportBadRecord(const std::string& fileName, std::string_view typeName, int ret);
};

template <class T>
std::optional<std::vector<T>> ResBinUtil::ReadResBin(const std::string& fileName) {
  const std::string name = fileName.empty() ? std::string(T::kName) : fileName;
  auto bytes = Load(name);
  if (!bytes || bytes->empty()) return std::nullopt;
  PbReadBuf reader(bytes->data(), static_cast<int32_t>(bytes->size()));
  auto head = ParseHead(reader);
  if (!head) return std::nullopt;
  std::vector<T> rows;
  for (uint32_t i = 0; i < head->resnum; ++i) {
    T row{};
    int ret = row.unpack(reader);
    if (ret == 0 && reader.ranShort()) ret = PbError::PB_ERR_REF_LEN_TOO_SMALL;
    if (ret != 0) {
      ReportBadRecord(name, T::kName, ret);
      return std::nullopt;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// A lazily loaded table of one record type: all rows in file order and a keyed view.
template <class T>
class ResDataBase {
 public:
  virtual ~ResDataBase() = default;
  // Every row in file order; empty after a failed load or a repeated key.
  const std::vector<T>& RawList() {
    CheckLoad();
    static const std::vector<T> empty;
    return m_rawOk ? m_rows : empty;
  }

 protected:
  // A load is attempted once, whatever its outcome; a raised fatal error does not make it retry.
  void CheckLoad() {
    if (m_loaded.load(std::memory_order_acquire)) return;
    std::lock_guard lock(m_loadMutex);
    if (m_loaded.load(std::memory_order_relaxed)) return;
    struct Done {
      std::atomic<bool>& flag;
      ~Done() { flag.store(true, std::memory_order_release); }
    } done{m_loaded};
    auto rows = ResBinUtil::ReadResBin<T>(m_fileName);
    if (rows) m_rows = std::move(*rows);
    m_rawOk = Fill();
  }
  // Builds the keyed view from m_rows; false on a repeated key (the view keeps the rows before it).
  virtual bool Fill() = 0;

  std::string m_fileName;
  std::vector<T> m_rows;
  bool m_rawOk = false;
  std::atomic<bool> m_loaded = false;
  std::mutex m_loadMutex;
};

void ReportDuplicateKey(std::string_view typeName, size_t row, const std::string& key);
void ReportDuplicateKeyPair(std::string_view typeName, const std::string& key1, const std::string& key2);

// Tables keyed by 64-bit values hash with the grid's comparer.
template <class K>
using ResKeyHash = std::conditional_t<std::is_same_v<K, uint64_t>, UlongGridEqualityComparer, std::hash<K>>;

// Key → row.
template <class K, class T, class Hash = ResKeyHash<K>>
class ResDictionary : public ResDataBase<T> {
 public:
  void Init(std::function<K(const T&)> convKey, std::string fileName = {}) {
    m_convKey = std::move(convKey);
    this->m_fileName = std::move(fileName);
  }
  const lumo::OrderedMap<K, const T*, Hash>& Data() {
    this->CheckLoad();
    return m_data;
  }
  const T* TryGetValue(const K& key, bool hideErrorLog = false) {
    this->CheckLoad();
    auto* found = m_data.Find(key);
    return found ? *found : nullptr;
  }

 private:
  bool Fill() override {
    for (size_t i = 0; i < this->m_rows.size(); ++i) {
      const T& row = this->m_rows[i];
      K key = m_convKey(row);
      if (m_data.Contains(key)) {
        ReportDuplicateKey(T::kName, i + 1, std::to_string(key));
        return false;
      }
      m_data.Set(key, &row);
    }
    return true;
  }

  std::function<K(const T&)> m_convKey;
  lumo::OrderedMap<K, const T*, Hash> m_data;
};

// Key → rows of that key, in file order.
template <class K, class T>
class ResDictionaryList : public ResDataBase<T> {
 public:
  void Init(std::function<K(const T&)> convKey, std::string fileName = {}) {
    m_convKey = std::move(convKey);
    this->m_fileName = std::move(fileName);
  }
  const lumo::OrderedMap<K, std::vector<const T*>>& Data() {
    this->CheckLoad();
    return m_data;
  }
  const std::vector<const T*>* TryGetValue(const K& key, bool hideErrorLog = false) {
    this->CheckLoad();
    return m_data.Find(key);
  }

 private:
  bool Fill() override {
    for (const T& row : this->m_rows) m_data[m_convKey(row)].push_back(&row);
    return true;
  }

  std::function<K(const T&)> m_convKey;
  lumo::OrderedMap<K, std::vector<const T*>> m_data;
};

// First key → (second key → row).
template <class K1, class K2, class T>
class ResDictionary2 : public ResDataBase<T> {
 public:
  void Init(std::function<K1(const T&)> convKey1, std::function<K2(const T&)> convKey2, std::string fileName = {}) {
    m_convKey1 = std::move(convKey1);
    m_convKey2 = std::move(convKey2);
    this->m_fileName = std::move(fileName);
  }
  const lumo::OrderedMap<K1, lumo::OrderedMap<K2, const T*>>& Data() {
    this->CheckLoad();
    return m_data;
  }
  const T* TryGetValue(const K1& key1, const K2& key2, bool hideErrorLog = false) {
    this->CheckLoad();
    auto* inner = m_data.Find(key1);
    if (!inner) return nullptr;
    auto* found = inner->Find(key2);
    return found ? *found : nullptr;
  }

 private:
  bool Fill() override {
    for (const T& row : this->m_rows) {
      K1 key1 = m_convKey1(row);
      K2 key2 = m_convKey2(row);
      auto& inner = m_data[key1];
      if (inner.Contains(key2)) {
        ReportDuplicateKeyPair(T::kName, std::to_string(key1), std::to_string(key2));
        return false;
      }
      inner.Set(key2, &row);
    }
    return true;
  }

  std::function<K1(const T&)> m_convKey1;
  std::function<K2(const T&)> m_convKey2;
  lumo::OrderedMap<K1, lumo::OrderedMap<K2, const T*>> m_data;
};

}  // namespace BattleCore
