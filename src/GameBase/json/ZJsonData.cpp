/*
 * Stores and reads the values of a JSON node. The Set methods copy nested nodes through Wrapped,
 * which calls them again for each level, whereas the Add methods keep the node pointer they are
 * given, so later changes to that node show through.
 */
#include "GameBase/json/ZJsonData.h"

namespace LumoGame {

ZJsonValue ZJsonData::Wrapped(const ZJsonValue& value) {
  const ZJsonNode* node = std::get_if<ZJsonNode>(&value);
  // Plain values and null node pointers have no subtree and are returned as they are. The
  // recursion ends here, so nested nodes must not form a cycle.
  if (node == nullptr || *node == nullptr) return value;
  // Copies the subtree, so that the new node owns all of it.
  auto copy = std::make_shared<ZJsonData>();
  if ((*node)->m_listData) copy->SetListData(*(*node)->m_listData);
  if ((*node)->m_dictData) copy->SetDictData(*(*node)->m_dictData);
  return copy;
}

void ZJsonData::SetDictData(const ZJsonDict& dict) {
  ZJsonDict copy;
  for (const auto& [key, value] : dict) copy.Set(key, Wrapped(value));
  // The old dictionary is replaced only once the copy is complete, so the argument may be this
  // node's own dictionary.
  m_dictData = std::move(copy);
}

void ZJsonData::SetListData(const ZJsonList& list) {
  ZJsonList copy;
  copy.reserve(list.size());
  for (const auto& value : list) copy.push_back(Wrapped(value));
  m_listData = std::move(copy);
}

std::optional<std::vector<std::string>> ZJsonData::GetDictKeyList() const {
  if (!m_dictData || m_dictData->Empty()) return std::nullopt;
  std::vector<std::string> keys;
  keys.reserve(m_dictData->Size());
  for (const auto& entry : *m_dictData) keys.push_back(entry.first);
  return keys;
}

std::optional<std::string> ZJsonData::GetStringDataByKey(const std::string& key) const {
  if (!m_dictData) return std::nullopt;
  const ZJsonValue* value = m_dictData->Find(key);
  // A missing key and a JSON null both read as no text, while a value of another kind makes Demand
  // throw.
  if (value == nullptr || std::holds_alternative<std::monostate>(*value)) return std::nullopt;
  return Demand<std::string>(*value, key);
}

std::optional<std::string> ZJsonData::GetStringDataByIndex(int index) const {
  if (index < 0 || index >= ArrayCount()) return std::nullopt;
  const ZJsonValue& value = (*m_listData)[index];
  if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
  return Demand<std::string>(value, std::to_string(index));
}

void ZJsonData::AddDictTempData(const std::string& key, ZJsonValue value) {
  if (!m_dictData) m_dictData.emplace();
  m_dictData->Set(key, std::move(value));
}

void ZJsonData::AddArrayTempData(ZJsonValue value) {
  // Unlike the dictionary, a list is not created on demand: without one the value is dropped.
  if (m_listData) m_listData->push_back(std::move(value));
}

}  // namespace LumoGame
