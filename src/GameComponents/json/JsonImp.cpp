/*
 * Reads JSON text into a tree of ZJsonData nodes and writes such a tree back as text. For reading,
 * the parser's events drive a stack of half-built objects and arrays: opening one pushes a frame,
 * values land in the top frame, and closing one turns the frame into a node that goes to its
 * parent or becomes the root. For writing, WriteNode and WriteValue call each other down the tree
 * and append to one string.
 */
#include "GameComponents/json/JsonImp.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace LumoGame {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string_view TrimBoms(std::string_view text) {
  while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  while (text.ends_with(kBom)) text.remove_suffix(kBom.size());
  return text;
}

// Builds the node tree straight from the reader's events, so that a number's kind follows its text: without a
// decimal point a 64-bit integer (0 when it is not one, as with an exponent or out of range), else a double.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  ZJsonNode root;

  bool null() override { return Put(std::monostate{}); }
  bool boolean(bool v) override { return Put(v); }
  bool number_integer(number_integer_t v) override { return Put(static_cast<int64_t>(v)); }
  bool number_unsigned(number_unsigned_t v) override {
    // A value above the int64_t maximum becomes 0: 9223372036854775807 is kept,
    // 9223372036854775808 is not.
    int64_t value = v <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(v) : 0;
    return Put(value);
  }
  bool number_float(number_float_t v, const string_t& text) override {
    // The parser also reports integers too long for 64 bits here, and numbers such as 1e3; having
    // no point, both become 0, while 1.5e3 gives 1500.0.
    if (text.find('.') == std::string::npos) return Put(int64_t{0});
    return Put(std::isfinite(v) ? static_cast<double>(v) : 0.0);
  }
  bool string(string_t& v) override { return Put(std::move(v)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Frame::Object); }
  bool key(string_t& k) override {
    // Kept in this object's own frame until the value comes. In {"a":{"b":1}} the inner object
    // gets a new frame, so "a" is still there when the inner node closes and is stored under it.
    stack_.back().key = std::move(k);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Frame::Array); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  struct Frame {
    enum Kind { Object, Array } kind;
    ZJsonDict dict;
    ZJsonList list;
    std::string key;
  };

  bool Put(ZJsonValue value) {
    if (stack_.empty()) return true;  // a top-level scalar gives no node
    Frame& top = stack_.back();
    if (top.kind == Frame::Object) {
      top.dict.Set(top.key, std::move(value));
    } else {
      top.list.push_back(std::move(value));
    }
    return true;
  }
  bool Open(Frame::Kind kind) {
    stack_.push_back(Frame{kind, {}, {}, {}});
    return true;
  }
  bool Close() {
    auto node = std::make_shared<ZJsonData>();
    Frame& top = stack_.back();
    if (top.kind == Frame::Object) {
      node->SetDictData(top.dict);
    } else {
      node->SetListData(top.list);
    }
    // The frame goes before Put, so that the node lands in the parent's frame and not in its own.
    stack_.pop_back();
    if (stack_.empty()) {
      root = node;
      return true;
    }
    return Put(node);
  }

  std::vector<Frame> stack_;
};

void WriteValue(std::string& out, const ZJsonValue& value);

void WriteNode(std::string& out, const ZJsonData& node) {
  if (const ZJsonList* list = node.ListData()) {
    out += '[';
    for (size_t i = 0; i < list->size(); ++i) {
      if (i > 0) out += ',';
      WriteValue(out, (*list)[i]);
    }
    out += ']';
    return;
  }
  // A node with neither list nor dictionary data is written as {}.
  out += '{';
  bool first = true;
  if (const ZJsonDict* dict = node.DictData()) {
    for (const auto& [key, value] : *dict) {
      if (!first) out += ',';
      first = false;
      out += nlohmann::json(key).dump();
      out += ':';
      WriteValue(out, value);
    }
  }
  out += '}';
}

void WriteFloat(std::string& out, float v) {
  if (!std::isfinite(v)) {
    out += "null";
    return;
  }
  char buf[32];
  // Gives the shortest text that reads back as the same float: 0.1f becomes 0.1, where widening to
  // double first would give 0.10000000149011612.
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  std::string_view text(buf, end - buf);
  out += text;
  // Keeps it a decimal number when read back.
  if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void WriteValue(std::string& out, const ZJsonValue& value) {
  std::visit(
      [&out](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<T, std::string>) {
          out += nlohmann::json(v).dump();
        } else if constexpr (std::is_same_v<T, bool>) {
          // std::to_string in the last branch would write 1 or 0.
          out += v ? "true" : "false";
        } else if constexpr (std::is_same_v<T, float>) {
          WriteFloat(out, v);
        } else if constexpr (std::is_same_v<T, double>) {
          out += nlohmann::json(v).dump();
        } else if constexpr (std::is_same_v<T, ZJsonNode>) {
          if (v) {
            WriteNode(out, *v);
          } else {
            out += "null";
          }
        } else {
          out += std::to_string(v);
        }
      },
      value);
}

}  // namespace

ZJsonNode JsonImp::Deserialize(std::string_view text) {
  text = TrimBoms(text);
  TreeBuilder builder;
  // A syntax error, or text after the value, gives null and drops what was built. A top-level
  // scalar parses but leaves root null as well.
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return nullptr;
  return builder.root;
}

std::optional<std::string> JsonImp::Serialize(const ZJsonData& node) {
  if (!node.IsArrayType() && !node.IsTableType()) return std::nullopt;
  std::string out;
  WriteNode(out, node);
  return out;
}

}  // namespace LumoGame
