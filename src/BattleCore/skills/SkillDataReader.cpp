/*
 * Converts single JSON nodes into the scalar, string and vector values of a record. The record
 * templates call these Read overloads once for each member, and the vector overloads pass each
 * axis on to the fixed-point one with its name added to the path. A node that does not fit throws
 * SkillDataError through Fail, with the field's path in front. Scalars are written only after
 * their checks pass, but a vector can keep the axes read before a failure.
 */
#include "BattleCore/skills/SkillDataReader.h"

namespace BattleCore::skill_data {

void Fail(const std::string& path, const std::string& what) { throw SkillDataError(path + ": " + what); }

void ExpectKind(const JsonNode& node, JsonNode::Kind kind, const std::string& path) {
  if (node.kind != kind) {
    Fail(path, std::string("expected ") + JsonKindName(kind) + ", found " + JsonKindName(node.kind));
  }
}

// Both bounds are inclusive. The whole text must be consumed, so 1.5 stops at the point and is
// refused instead of becoming 1.
int64_t ReadInteger(const JsonNode& node, int64_t min, int64_t max, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Number, path);
  int64_t value = 0;
  const char* end = node.text.data() + node.text.size();
  auto [ptr, error] = std::from_chars(node.text.data(), end, value);
  // Tested first, because the next check would report a number too big for 64 bits as not whole.
  if (error == std::errc::result_out_of_range) Fail(path, node.text + " is out of range");
  if (error != std::errc() || ptr != end) Fail(path, "expected a whole number, found " + node.text);
  if (value < min || value > max) Fail(path, node.text + " is out of range");
  return value;
}

void Read(const JsonNode& node, bool& out, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Bool, path);
  out = node.boolean;
}

void Read(const JsonNode& node, FP& out, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Number, path);
  auto value = FP::Parse(node.text);
  if (!value) Fail(path, node.text + " is out of range for a fixed-point number");
  out = *value;
}

void Read(const JsonNode& node, std::string& out, const std::string& path) {
  if (node.kind == JsonNode::Kind::Null) {
    out.clear();
    return;
  }
  ExpectKind(node, JsonNode::Kind::String, path);
  out = node.text;
}

void Read(const JsonNode& node, TSVector& out, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Object, path);
  // Axes that the object leaves out keep their value: {"y": 2} read over (1, 1, 1) gives (1, 2,
  // 1).
  for (const auto& [key, value] : node.members) {
    FP* axis = key == "x" ? &out.x : key == "y" ? &out.y : key == "z" ? &out.z : nullptr;
    if (axis == nullptr) Fail(path, "unknown field \"" + key + "\"");
    Read(value, *axis, path + "." + key);
  }
}

void Read(const JsonNode& node, TSVector2& out, const std::string& path) {
  ExpectKind(node, JsonNode::Kind::Object, path);
  for (const auto& [key, value] : node.members) {
    FP* axis = key == "x" ? &out.x : key == "y" ? &out.y : nullptr;
    if (axis == nullptr) Fail(path, "unknown field \"" + key + "\"");
    Read(value, *axis, path + "." + key);
  }
}

}  // namespace BattleCore::skill_data
