/*
 * Turns JSON text into a tree of JsonNode by recursive descent. Value looks at the next
 * significant character and hands over to the object, array, string or number reader, and the
 * object and array readers call back into Value for their contents. The readers share one
 * position, m_pos, and leave it just past what they consumed. A fault throws through Fail, so the
 * caller gets either a whole tree or an exception.
 */
#include "BattleCore/skills/SkillJson.h"

#include "Support/Utf8.h"

namespace BattleCore {

namespace {

// Bounds the recursion and so the stack use. The root has depth 0, so a value inside 64 nested
// containers is accepted and one inside 65 is refused.
constexpr int kMaxDepth = 64;

class JsonParser {
 public:
  explicit JsonParser(std::string_view text) : m_text(text) {}

  JsonNode Document() {
    JsonNode node = Value(0);
    SkipSpace();
    // Trailing whitespace is fine, but without this check "{} x" would pass as an empty object.
    if (m_pos != m_text.size()) Fail("unexpected text after the document");
    return node;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw SkillDataError("JSON offset " + std::to_string(m_pos) + ": " + what);
  }

  void SkipSpace() {
    while (m_pos < m_text.size() &&
           (m_text[m_pos] == ' ' || m_text[m_pos] == '\t' || m_text[m_pos] == '\n' || m_text[m_pos] == '\r')) {
      ++m_pos;
    }
  }

  // Does not consume: m_pos stays on the returned character, so Number and String can start there
  // without checking the bounds again.
  char Peek() {
    SkipSpace();
    if (m_pos >= m_text.size()) Fail("unexpected end of text");
    return m_text[m_pos];
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("expected '") + c + "'");
    ++m_pos;
  }

  JsonNode Value(int depth) {
    if (depth > kMaxDepth) Fail("nesting too deep");
    char c = Peek();
    if (c == '{') return Object(depth);
    if (c == '[') return Array(depth);
    // A new node is already a null with boolean false, so the false case sets only the kind and
    // the null case sets nothing.
    JsonNode node;
    if (c == '"') {
      node.kind = JsonNode::Kind::String;
      node.text = String();
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      node.kind = JsonNode::Kind::Number;
      node.text = Number();
    } else if (Word("true")) {
      node.kind = JsonNode::Kind::Bool;
      node.boolean = true;
    } else if (Word("false")) {
      node.kind = JsonNode::Kind::Bool;
    } else if (!Word("null")) {
      Fail("unexpected character");
    }
    return node;
  }

  bool Word(std::string_view word) {
    if (m_text.substr(m_pos, word.size()) != word) return false;
    m_pos += word.size();
    return true;
  }

  JsonNode Object(int depth) {
    JsonNode node;
    node.kind = JsonNode::Kind::Object;
    Expect('{');
    if (Peek() == '}') return ++m_pos, node;
    while (true) {
      if (Peek() != '"') Fail("expected a field name");
      size_t keyAt = m_pos;
      std::string key = String();
      for (auto& member : node.members) {
        if (member.first != key) continue;
        // The key has been consumed by now; going back makes the reported offset point at the
        // opening quote of the repeated name.
        m_pos = keyAt;
        Fail("duplicate field \"" + key + "\"");
      }
      Expect(':');
      node.members.push_back(JsonMember{std::move(key), Value(depth + 1)});
      if (Peek() == '}') return ++m_pos, node;
      Expect(',');
    }
  }

  JsonNode Array(int depth) {
    JsonNode node;
    node.kind = JsonNode::Kind::Array;
    Expect('[');
    if (Peek() == ']') return ++m_pos, node;
    while (true) {
      // A value must follow each comma, so "[1,]" fails here on the closing bracket.
      node.items.push_back(Value(depth + 1));
      if (Peek() == ']') return ++m_pos, node;
      Expect(',');
    }
  }

  std::string Number() {
    size_t start = m_pos;
    if (m_text[m_pos] == '-') ++m_pos;
    size_t digits = Digits();
    if (digits == 0) Fail("bad number");
    if (m_pos < m_text.size() && m_text[m_pos] == '.') {
      ++m_pos;
      // A point needs digits on both sides: "0.5" passes, while "5." and "-.5" fail.
      if (Digits() == 0) Fail("bad number");
    }
    if (m_pos < m_text.size() && (m_text[m_pos] == 'e' || m_text[m_pos] == 'E')) {
      Fail("exponents are not supported; write the decimal out");
    }
    return std::string(m_text.substr(start, m_pos - start));
  }

  size_t Digits() {
    size_t start = m_pos;
    while (m_pos < m_text.size() && m_text[m_pos] >= '0' && m_text[m_pos] <= '9') ++m_pos;
    return m_pos - start;
  }

  std::string String() {
    ++m_pos;  // opening quote
    std::string out;
    while (true) {
      if (m_pos >= m_text.size()) Fail("unterminated string");
      char c = m_text[m_pos++];
      if (c == '"') break;
      // Where char is signed, the bytes of multi-byte UTF-8 characters are negative; without the
      // cast they would be refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) Fail("control character in string");
      if (c != '\\') {
        out += c;
        continue;
      }
      Escape(out);
    }
    // Raw bytes are copied one at a time above, so only the finished string can be checked for
    // broken sequences.
    if (!lumo::utf8::IsValid(out)) Fail("string is not valid UTF-8");
    return out;
  }

  void Escape(std::string& out) {
    if (m_pos >= m_text.size()) Fail("unterminated string");
    char c = m_text[m_pos++];
    switch (c) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u':
        lumo::utf8::Append(out, CodePoint());
        break;
      default:
        Fail("bad escape");
    }
  }

  char32_t CodePoint() {
    char32_t unit = Hex4();
    if (unit >= 0xDC00 && unit <= 0xDFFF) Fail("lone low surrogate");
    if (unit < 0xD800 || unit > 0xDBFF) return unit;
    if (!Word("\\u")) Fail("lone high surrogate");
    char32_t low = Hex4();
    if (low < 0xDC00 || low > 0xDFFF) Fail("bad surrogate pair");
    return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
  }

  char32_t Hex4() {
    // Checked once for all four digits, since the loop below reads without testing the end of the
    // text.
    if (m_pos + 4 > m_text.size()) Fail("short \\u escape");
    char32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      char c = m_text[m_pos++];
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) Fail("bad \\u escape");
      value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
  }

  // A view of the caller's text, which must outlive the parser; the nodes hold their own strings.
  std::string_view m_text;
  size_t m_pos = 0;
};

}  // namespace

JsonNode JsonNode::Parse(std::string_view document) { return JsonParser(document).Document(); }

const char* JsonKindName(JsonNode::Kind kind) {
  switch (kind) {
    case JsonNode::Kind::Null:
      return "null";
    case JsonNode::Kind::Bool:
      return "a boolean";
    case JsonNode::Kind::Number:
      return "a number";
    case JsonNode::Kind::String:
      return "a string";
    case JsonNode::Kind::Array:
      return "an array";
    case JsonNode::Kind::Object:
      return "an object";
  }
  // Reached only by a value that matches no enumerator.
  return "?";
}

}  // namespace BattleCore
