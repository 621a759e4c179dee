#pragma once

// A JSON node: a dictionary of typed values, a list of them, both or neither. Values keep the kind they were
// stored with and reads demand that exact kind: a parsed number without a decimal point is a 64-bit integer, one
// with a point a double, and a value added as a 32-bit integer stays one until it is written and parsed again.

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "Support/OrderedMap.h"

namespace LumoGame {

class ZJsonData;
using ZJsonNode = std::shared_ptr<ZJsonData>;
// std::monostate is JSON null.
using ZJsonValue = std::variant<std::monostate, std::string, int32_t, int64_t, float, double, bool, ZJsonNode>;
using ZJsonDict = lumo::OrderedMap<std::string, ZJsonValue>;
using ZJsonList = std::vector<ZJsonValue>;

// A read of a value of another kind.
class ZJsonCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ZJsonData {
 public:
  ZJsonData() = default;
  explicit ZJsonData(const ZJsonDict& dict) { SetDictData(dict); }
  explicit ZJsonData(const ZJsonList& list) { SetListData(list); }

  void SetDictData(const ZJsonDict& dict);
  void SetListData(const ZJsonList& list);

  const ZJsonList* ListData() const { return m_listData ? &*m_listData : nullptr; }
  const ZJsonDict* DictData() const { return m_dictData ? &*m_dictData : nullptr; }
  static bool IsComplexData(const ZJsonValue& value) { return std::holds_alternative<ZJsonNode>(value); }

  int ArrayCount() const { return m_listData ? static_cast<int>(m_listData->size()) : 0; }
  bool IsArrayType() const { return m_listData.has_value(); }
  bool IsTableType() const { return m_dictData.has_value(); }
  // Keys in entry order; none without a dictionary or with an empty one.
  std::optional<std::vector<std::string>> GetDictKeyList() const;
  bool ContainsKey(const std::string& key) const { return m_dictData && m_dictData->Contains(key); }

  ZJsonNode GetJsonDataByKey(const std::string& key) const { return GetDataByKey<ZJsonNode>(key); }
  std::optional<std::string> GetStringDataByKey(const std::string& key) const;
  int32_t GetIntDataByKey(const std::string& key) const { return static_cast<int32_t>(GetDataByKey<int64_t>(key)); }
  int64_t GetInt64DataByKey(const std::string& key) const { return GetDataByKey<int64_t>(key); }
  float GetFloatDataByKey(const std::string& key) const { return GetDataByKey<float>(key); }

  ZJsonNode GetJsonDataByIndex(int index) const { return GetDataByIndex<ZJsonNode>(index); }
  std::optional<std::string> GetStringDataByIndex(int index) const;
  int32_t GetIntDataByIndex(int index) const { return static_cast<int32_t>(GetDataByIndex<int64_t>(index)); }
  int64_t GetInt64DataByIndex(int index) const { return GetDataByIndex<int64_t>(index); }
  float GetFloatDataByIndex(int index) const { return GetDataByIndex<float>(index); }

  // Text, 32-bit signed, 32-bit unsigned (stored widened to 64 bits), 64-bit signed, float or a node.
  template <class V>
  void AddDictData(const std::string& key, V value) {
    AddDictTempData(key, Stored(std::move(value)));
  }
  template <class V>
  void AddArrayData(V value) {
    AddArrayTempData(Stored(std::move(value)));
  }

  template <class T>
  T GetDataByKey(const std::string& key) const {
    if (!m_dictData) return T{};
    const ZJsonValue* value = m_dictData->Find(key);
    return value ? Demand<T>(*value, key) : T{};
  }
  template <class T>
  T GetDataByIndex(int index) const {
    if (index < 0 || !m_listData || index >= ArrayCount()) return T{};
    return Demand<T>((*m_listData)[index], std::to_string(index));
  }
  void AddDictTempData(const std::string& key, ZJsonValue value);
  void AddArrayTempData(ZJsonValue value);

 private:
  static ZJsonValue Stored(std::string v) { return v; }
  static ZJsonValue Stored(const char* v) { return std::string(v); }
  static ZJsonValue Stored(int32_t v) { return v; }
  static ZJsonValue Stored(uint32_t v) { return static_cast<int64_t>(v); }
  static ZJsonValue Stored(int64_t v) { return v; }
  static ZJsonValue Stored(float v) { return v; }
  static ZJsonValue Stored(ZJsonNode v) { return v; }

  template <class T>
  static T Demand(const ZJsonValue& value, const std::string& where) {
    if (std::holds_alternative<std::monostate>(value)) return T{};
    if (const T* typed = std::get_if<T>(&value)) return *typed;
    throw ZJsonCastError("json value of \"" + where + "\" is not of the kind read");
  }
  static ZJsonValue Wrapped(const ZJsonValue& value);

  std::optional<ZJsonDict> m_dictData;
  std::optional<ZJsonList> m_listData;
};

}  // namespace LumoGame
