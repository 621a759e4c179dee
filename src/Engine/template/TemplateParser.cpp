/*
 * Turns indented template text into a list of templates, each a tree of nodes, and throws a
 * content error with file and line at the first broken rule. Parser walks the text line by line; a
 * LineReader made for that line cuts it into tokens, and the tokens become one node under the node
 * still open one level up. A line without indentation starts a new template. Unknown words and
 * keys are stored as written, since only the resolved tree is checked for them. The word lists and
 * the prefix table are shared with the resolver through the small functions at the end.
 */
#include <algorithm>
#include <array>
#include <charconv>

#include "Engine/content/ContentError.h"
#include "Engine/template/Template.h"

namespace engine::tpl {

namespace {

// A line's first token is taken as a word and not as the node's name if it stands in this list or
// the next. Adding a word therefore changes how nodes already bearing that name are read.
constexpr std::array kLayoutWords = {"row", "col", "stack", "grow", "hidden", "proto", "content", "fit"};
constexpr std::array kStyleWords = {"h1", "h2", "h3", "body", "small", "wrap", "left", "center", "right", "bold"};
// The resolver takes a key outside this list for the name of a slot, so a key added here can no
// longer name one. CheckKey needs a branch for it too, or refuses it as unknown.
constexpr std::array kNodeKeys = {"w",    "h",      "gap",   "pad",  "at",   "grid",
                                  "cell", "sprite", "color", "size", "slot", "alpha"};

template <size_t N>
bool In(const std::array<const char*, N>& list, std::string_view word) {
  // `word` is a string_view, so this compares characters and not pointers.
  return std::ranges::any_of(list, [&](const char* w) { return word == w; });
}

// `"Two words"` gives a quoted token. `label="Two words"` gives an unquoted one with the text
// `label=Two words`, which ParseNode can still split at the `=`.
struct Token {
  std::string text;
  bool quoted = false;
};

class LineReader {
 public:
  LineReader(std::string file, int line) : file_(std::move(file)), line_(line) {}

  [[noreturn]] void Fail(const std::string& reason) const { throw content::ContentError(file_, line_, reason); }

  std::vector<Token> Tokens(std::string_view text) const {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
      if (text[i] == ' ') {
        ++i;
      } else if (text[i] == '#') {
        // A `#` starts a comment only where a token could start. Within a token it is kept, so
        // `color=#ff0000` stays whole.
        break;
      } else {
        tokens.push_back(ReadToken(text, i));
      }
    }
    return tokens;
  }

 private:
  // A word, a quoted text, or a key whose value is quoted (`label="Two words"`).
  Token ReadToken(std::string_view text, size_t& i) const {
    Token token;
    while (i < text.size() && text[i] != ' ') {
      if (text[i] == '"') {
        // Only a quote that opens the token marks it as quoted; after `label=` the text is no
        // longer empty.
        token.quoted = token.text.empty();
        token.text += ReadQuoted(text, i);
      } else {
        token.text += text[i++];
      }
    }
    return token;
  }

  // Enters with `i` on the opening quote and leaves it just past the closing one, where ReadToken
  // goes on. `\n` becomes a line break, and another escaped character stands for itself, so `\"`
  // puts a quote into the text.
  std::string ReadQuoted(std::string_view text, size_t& i) const {
    std::string out;
    for (++i; i < text.size(); ++i) {
      if (text[i] == '\\' && i + 1 < text.size()) {
        char next = text[++i];
        out += next == 'n' ? '\n' : next;
      } else if (text[i] == '"') {
        ++i;
        return out;
      } else {
        out += text[i];
      }
    }
    // Fail is marked noreturn, so no return value is needed here.
    Fail("unclosed quote");
  }

  std::string file_;
  int line_;
};

class Parser {
 public:
  Parser(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

  std::vector<Template> Parse() {
    std::vector<Template> out;
    // The open nodes, outermost first; depth i lies at indentation 2 * i.
    std::vector<TemplateNode*> open;
    int lineNumber = 0;
    for (size_t start = 0; start <= text_.size();) {
      // On the last line find gives npos, which min turns into the text's size; `start` then
      // passes the size and ends the loop. `a\n` gives the line `a` and an empty one, which
      // ParseLine skips.
      size_t end = std::min(text_.find('\n', start), text_.size());
      std::string_view line = text_.substr(start, end - start);
      start = end + 1;
      ++lineNumber;
      // Without this, the last token of a line with a Windows line ending would carry the `\r`.
      if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
      }
      ParseLine(line, lineNumber, out, open);
    }
    return out;
  }

 private:
  void ParseLine(std::string_view line, int number, std::vector<Template>& out, std::vector<TemplateNode*>& open) {
    LineReader reader(file_, number);
    size_t indent = line.find_first_not_of(' ');
    // Blank and comment lines return before the indentation rules and leave `open` alone, so they
    // may stand at any indentation between a parent and its children.
    if (indent == std::string_view::npos || line[indent] == '#') {
      return;
    }
    if (line[indent] == '\t') {
      reader.Fail("indentation must be spaces, not tabs");
    }
    if (indent % 2 != 0) {
      reader.Fail("indentation must be a multiple of two spaces");
    }
    size_t depth = indent / 2;
    std::vector<Token> tokens = reader.Tokens(line.substr(indent));
    if (depth == 0) {
      out.push_back(ParseHeader(tokens, reader, number));
      open.assign(1, &out.back().root);
      return;
    }
    if (open.empty()) {
      reader.Fail("a node outside any template: start with `template Name`");
    }
    // `depth` may equal the size of `open`, which makes a child of the line above. After a line
    // indented by 2, `open` holds two nodes: an indent of 4 is depth 2 and fits, an indent of 6 is
    // depth 3 and fails.
    if (depth > open.size()) {
      reader.Fail("indented more than one level below the line above");
    }
    // Drops the nodes at this depth and deeper, so the last one left is the parent. The depth is
    // at least 1 here, so the root stays.
    open.resize(depth);
    TemplateNode& parent = *open.back();
    parent.children.push_back(ParseNode(tokens, reader, number, false));
    open.push_back(&parent.children.back());
  }

  Template ParseHeader(std::vector<Token>& tokens, const LineReader& reader, int number) {
    if (tokens.size() < 2 || tokens[0].quoted || tokens[0].text != "template") {
      reader.Fail("expected `template Name` at the start of a line");
    }
    // With the word `template` gone, the rest reads like the line of any node, with the template's
    // name in first place.
    tokens.erase(tokens.begin());
    Template t;
    t.root = ParseNode(tokens, reader, number, true);
    t.name = t.root.name;
    // CheckName lets slashes through because a node's name may be a path; a template's name may
    // not.
    if (t.name.empty() || t.name.find('/') != std::string::npos) {
      reader.Fail("a template needs a plain name");
    }
    return t;
  }

  // Reads an optional name, then an optional `:` with a stock part, then the rest in free order.
  // `m_btnOk : Button w=200 "OK" *3` gives the name `m_btnOk`, the base `Button`, the key `w`, the
  // text `OK` and a repeat of 3. The colon must be a token of its own: `m_btnOk:Button` fails as a
  // bad name.
  TemplateNode ParseNode(const std::vector<Token>& tokens, const LineReader& reader, int number, bool header) {
    TemplateNode node;
    node.file = file_;
    node.line = number;
    size_t i = 0;
    if (!tokens.empty() && IsName(tokens[0])) {
      node.name = tokens[0].text;
      CheckName(node.name, reader);
      i = 1;
    } else if (header) {
      reader.Fail("a template needs a name");
    }
    if (i < tokens.size() && !tokens[i].quoted && tokens[i].text == ":") {
      if (i + 1 >= tokens.size() || tokens[i + 1].quoted) {
        reader.Fail("expected a stock part after ':'");
      }
      // Whether such a part exists is found out only on resolving, so a part may be defined later
      // than its use.
      node.base = tokens[i + 1].text;
      i += 2;
    }
    TemplateComponent* component = nullptr;
    for (; i < tokens.size(); ++i) {
      const Token& token = tokens[i];
      if (token.quoted) {
        if (node.hasText) {
          reader.Fail("a node takes one text");
        }
        node.text = token.text;
        node.hasText = true;
      } else if (token.text.starts_with('+')) {
        if (token.text.size() < 2) {
          reader.Fail("expected a component name after '+'");
        }
        node.components.push_back(TemplateComponent{token.text.substr(1), {}, number});
        // Taken anew after each push_back, which may move the earlier components. From here on,
        // `key=value` goes to this component, so the node's own keys must come first: in `w=10
        // +Part w=20` the node gets 10 and the component 20.
        component = &node.components.back();
      } else if (size_t eq = token.text.find('='); eq != std::string::npos && eq > 0) {
        std::string key = token.text.substr(0, eq);
        // Only the first `=` splits, so a value may hold more of them.
        std::string value = token.text.substr(eq + 1);
        auto& fields = component != nullptr ? component->fields : node.keys;
        if (fields.Contains(key)) {
          reader.Fail("'" + key + "' is set twice");
        }
        fields.Set(key, value);
      } else if (token.text.starts_with('*')) {
        node.repeat = ParseCount(token.text.substr(1), reader);
      } else if (component != nullptr) {
        // Once a component is open, plain words are refused, while a quoted text or a `*` count
        // still belongs to the node.
        reader.Fail("'" + token.text + "' after a component: its fields are key=value");
      } else if (token.text == ":") {
        reader.Fail("the stock part goes right after the name");
      } else {
        node.words.push_back(token.text);
      }
    }
    return node;
  }

  // Any other unquoted first word passes as a name, so a misspelt layout word in first place names
  // the node instead of failing.
  static bool IsName(const Token& token) {
    const std::string& t = token.text;
    return !token.quoted && !t.empty() && t != ":" && t[0] != '+' && t[0] != '*' && t.find('=') == std::string::npos &&
           !IsNodeWord(t);
  }

  static void CheckName(const std::string& name, const LineReader& reader) {
    // The name is not empty, as IsName saw to that, so front and back may be read. Past this test
    // no segment between slashes is empty.
    if (name.front() == '/' || name.back() == '/' || name.find("//") != std::string::npos) {
      reader.Fail("bad path '" + name + "'");
    }
    for (char c : name) {
      if (!(std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '/' || c == '-' || c == '.')) {
        reader.Fail("bad character in name '" + name + "'");
      }
    }
  }

  static int ParseCount(std::string_view text, const LineReader& reader) {
    int count = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    // from_chars stops at the first character that is no digit, so `*3x` is caught by the end
    // test, a lone `*` or an overflow by the error, and `*-3` by the range.
    if (error != std::errc() || end != text.data() + text.size() || count < 1 || count > 1000) {
      reader.Fail("bad count '*" + std::string(text) + "': expected 1 to 1000");
    }
    return count;
  }

  std::string_view text_;
  std::string file_;
};

}  // namespace

bool TemplateNode::Has(std::string_view word) const { return std::ranges::find(words, word) != words.end(); }

const std::string* TemplateNode::Key(std::string_view key) const { return keys.Find(std::string(key)); }

std::vector<Template> ParseTemplates(std::string_view text, const std::string& file) {
  // Tokens copy their characters, so the templates returned do not refer to `text`.
  return Parser(text, file).Parse();
}

bool IsLayoutWord(std::string_view word) { return In(kLayoutWords, word); }
bool IsNodeWord(std::string_view word) { return IsLayoutWord(word) || In(kStyleWords, word); }
bool IsNodeKey(std::string_view key) { return In(kNodeKeys, key); }

// An entry gives a prefix, the stock part it implies and the component it stands for. `m_btnOk`
// inherits `Button`, `m_textTitle` counts as a Text, and `m_goList` gets neither. The list is
// static, so the pointers PrefixOf returns stay valid.
const std::vector<NamePrefix>& NamePrefixes() {
  static const std::vector<NamePrefix> prefixes = {
      {"m_text", nullptr, "Text"},    {"m_btn", "Button", nullptr},     {"m_img", nullptr, "Image"},
      {"m_raw", nullptr, "RawImage"}, {"m_toggle", "Toggle", nullptr},  {"m_slider", "Slider", nullptr},
      {"m_input", "Input", nullptr},  {"m_scroll", "VScroll", nullptr}, {"m_go", nullptr, nullptr},
      {"m_rect", nullptr, nullptr},   {"m_item", nullptr, nullptr},     {"m_tf", nullptr, nullptr},
  };
  return prefixes;
}

// Only the last path segment counts: `panel/m_btnOk` matches `m_btn` because a capital follows. A
// bare `m_btn` matches nothing.
const NamePrefix* PrefixOf(std::string_view name) {
  if (size_t slash = name.rfind('/'); slash != std::string_view::npos) {
    name = name.substr(slash + 1);
  }
  // The longest match wins, so the order of the table does not matter.
  const NamePrefix* best = nullptr;
  for (const NamePrefix& p : NamePrefixes()) {
    std::string_view prefix = p.prefix;
    // The prefix must be followed by the capitalised rest of the name: "m_textName", not "m_textures".
    if (name.starts_with(prefix) && name.size() > prefix.size() &&
        std::isupper(static_cast<unsigned char>(name[prefix.size()])) != 0 &&
        (best == nullptr || prefix.size() > std::string_view(best->prefix).size())) {
      best = &p;
    }
  }
  return best;
}

}  // namespace engine::tpl
