#pragma once

// A small JSON document model for authored skill data. Numbers keep their source text so that decimals can be
// parsed straight to FP without passing through a float.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace BattleCore {

// A read failure; the message names the place in the document (a field path or a text offset).
class SkillDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct JsonMember;

struct JsonNode {
  enum class Kind { Null, Bool, Number, String, Array, Object };

  Kind kind = Kind::Null;
  bool boolean = false;
  std::string text;  // a number's source text or a string's decoded value
  std::vector<JsonNode> items;
  std::vector<JsonMember> members;  // in document order, keys unique

  // Parses a whole document; throws SkillDataError with the offset of the fault.
  static JsonNode Parse(std::string_view document);
};

struct JsonMember {
  std::string first;
  JsonNode second;
};

const char* JsonKindName(JsonNode::Kind kind);

}  // namespace BattleCore
