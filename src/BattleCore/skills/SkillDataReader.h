#pragma once

// Reads authored skill records from JSON through their Fields lists. Absent fields keep the record's defaults,
// unknown fields and wrong kinds are errors that name the field's path, and decimals go straight to FP.

#include <array>
#include <charconv>
#include <concepts>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "BattleCore/skills/SkillDataBase.h"
#include "BattleCore/skills/SkillJson.h"
#include "FixedMath/FP.h"
#include "FixedMath/TSVector.h"
#include "FixedMath/TSVector2.h"

namespace BattleCore::skill_data {

[[noreturn]] void Fail(const std::string& path, const std::string& what);
void ExpectKind(const JsonNode& node, JsonNode::Kind kind, const std::string& path);
int64_t ReadInteger(const JsonNode& node, int64_t min, int64_t max, const std::string& path);

void Read(const JsonNode& node, bool& out, const std::string& path);
void Read(const JsonNode& node, FP& out, const std::string& path);
void Read(const JsonNode& node, std::string& out, const std::string& path);
void Read(const JsonNode& node, TSVector& out, const std::string& path);
void Read(const JsonNode& node, TSVector2& out, const std::string& path);

template <std::integral T>
  requires(!std::same_as<T, bool>)
void Read(const JsonNode& node, T& out, const std::string& path) {
  out = static_cast<T>(ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max(), path));
}

template <class E>
  requires std::is_enum_v<E>
void Read(const JsonNode& node, E& out, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::String, path);
  for (const auto& entry : EnumNames(E{})) {
    if (entry.name == node.text) {
      out = entry.value;
      return;
    }
  }
  Fail(path, "unknown " + lumo::TypeName<E>() + " value \"" + node.text + "\"");
}

template <class R>
void ReadRecord(const JsonNode& node, R& record, const std::string& path);

// A sub-record: null clears it, an object is read over the one the record has (or a new one).
template <class R>
void Read(const JsonNode& node, std::shared_ptr<R>& out, const std::string& path) {
  if (node.kind == JsonNode::Kind::Null) {
    out = nullptr;
    return;
  }
  if (out == nullptr) out = std::make_shared<R>();
  ReadRecord(node, *out, path);
}

// An array of records; null leaves it empty.
template <class R>
void Read(const JsonNode& node, std::vector<std::shared_ptr<R>>& out, const std::string& path) {
  out.clear();
  if (node.kind == JsonNode::Kind::Null) return;
  ExpectKind(node, JsonNode::Kind::Array, path);
  for (size_t i = 0; i < node.items.size(); ++i) {
    auto record = std::make_shared<R>();
    ReadRecord(node.items[i], *record, path + "[" + std::to_string(i) + "]");
    out.push_back(std::move(record));
  }
}

// An array of values; null leaves it empty.
template <class T>
void Read(const JsonNode& node, std::vector<T>& out, const std::string& path) {
  out.clear();
  if (node.kind == JsonNode::Kind::Null) return;
  ExpectKind(node, JsonNode::Kind::Array, path);
  out.resize(node.items.size());
  for (size_t i = 0; i < node.items.size(); ++i) Read(node.items[i], out[i], path + "[" + std::to_string(i) + "]");
}

// A fixed-size array: exactly as many entries as the record holds.
template <class T, size_t N>
void Read(const JsonNode& node, std::array<T, N>& out, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Array, path);
  if (node.items.size() != N) Fail(path, "expected " + std::to_string(N) + " entries");
  for (size_t i = 0; i < N; ++i) Read(node.items[i], out[i], path + "[" + std::to_string(i) + "]");
}

// Finds the field a JSON member names among a record's fields and reads it.
class MemberReader {
 public:
  MemberReader(const std::string& key, const JsonNode& value, const std::string& path)
      : m_key(key), m_value(value), m_path(path) {}

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (m_found || name != m_key) return;
    m_found = true;
    Read(m_value, field, m_path);
  }

  bool Found() const { return m_found; }

 private:
  const std::string& m_key;
  const JsonNode& m_value;
  const std::string& m_path;
  bool m_found = false;
};

template <class R>
void ReadRecord(const JsonNode& node, R& record, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Object, path);
  for (const auto& [key, value] : node.members) {
    std::string memberPath = path + "." + key;
    MemberReader reader(key, value, memberPath);
    record.Fields(reader);
    if (!reader.Found()) Fail(path, "unknown field \"" + key + "\"");
  }
}

// Parses a document and reads it into a new record; throws SkillDataError.
template <class R>
std::shared_ptr<R> ReadDocument(std::string_view text, const std::string& root) {
  JsonNode node = JsonNode::Parse(text);
  auto record = std::make_shared<R>();
  ReadRecord(node, *record, root);
  return record;
}

}  // namespace BattleCore::skill_data
