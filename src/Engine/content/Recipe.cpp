/*
 * Turns recipe text into Recipe records and hands out their values with checks. ParseRecipes goes
 * line by line: it cuts the comment, splits the rest into tokens, and lets the indentation decide
 * whether the line opens a recipe or becomes a part of the latest one. RecipeReader looks fields
 * up through Take, which remembers the keys it found so that Finish can refuse the others; Finish
 * therefore belongs after the last read. Mistakes are thrown as ContentError with the recipe's
 * file and line.
 */
#include "Engine/content/Recipe.h"

#include <charconv>
#include <cmath>

#include "Support/Format.h"

namespace engine::content {
namespace {

constexpr int kIndentStep = 2;

// The ASCII ranges are spelled out, so the answer does not depend on the locale and the bytes of a
// multi-byte character are refused.
bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

// Splits a line into tokens at spaces; a double-quoted stretch is one token (or the value of one field).
std::vector<std::string> Tokens(std::string_view line, const std::string& file, int lineNo) {
  std::vector<std::string> out;
  std::string current;
  bool quoted = false;
  bool inToken = false;
  for (char c : line) {
    // The quote marks themselves are dropped, and one may open in the middle of a token: text="a
    // b" becomes the single token text=a b.
    if (c == '"') {
      quoted = !quoted;
      // Set even though no character was added, so that an empty pair of quotes still counts as a
      // token.
      inToken = true;
    } else if (!quoted && (c == ' ' || c == '\t')) {
      if (inToken) {
        out.push_back(std::move(current));
        // A moved-from string has an unspecified value, so it is cleared before the next token
        // uses it.
        current.clear();
        inToken = false;
      }
    } else {
      current += c;
      inToken = true;
    }
  }
  if (quoted) {
    throw ContentError(file, lineNo, "unclosed quote");
  }
  if (inToken) {
    out.push_back(std::move(current));
  }
  return out;
}

// Cuts a trailing comment that is not inside quotes.
std::string_view StripComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      // Outside quotes, a # opens a comment only at the start of the line or after a blank, so
      // fill=#2c4a43 keeps its colour.
      quoted = !quoted;
    } else if (line[i] == '#' && !quoted && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
      return line.substr(0, i);
    }
  }
  return line;
}

void AddWordsAndFields(Recipe& r, const std::vector<std::string>& tokens, size_t from) {
  for (size_t i = from; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    // Only the first '=' splits, so a=b=c is field a with the value b=c. A token starting with '='
    // has an empty key, which is refused as a bad name.
    size_t eq = t.find('=');
    if (eq == std::string::npos) {
      if (!r.fields.Empty()) {
        throw ContentError(r.file, r.line, "'" + t + "' follows the fields; words come before key=value fields");
      }
      r.words.push_back(t);
      continue;
    }
    std::string key = t.substr(0, eq);
    if (!IsRecipeName(key)) {
      throw ContentError(r.file, r.line, "bad field name '" + key + "'");
    }
    if (!r.fields.TryAdd(key, t.substr(eq + 1)).second) {
      throw ContentError(r.file, r.line, "field '" + key + "' given twice");
    }
  }
}

// Needs at least one token. The tokens come by value because a colon stuck to the name is split
// off in place; after that the name is at 0, the colon at 1 and the kind at 2, so words and fields
// start at 3.
Recipe ParseTop(std::vector<std::string> tokens, const std::string& file, int lineNo) {
  Recipe r;
  r.file = file;
  r.line = lineNo;
  if (tokens[0].size() > 1 && tokens[0].back() == ':') {  // "name: kind" reads as "name : kind"
    tokens[0].pop_back();
    tokens.insert(tokens.begin() + 1, ":");
  }
  if (tokens.size() < 3 || tokens[1] != ":") {
    throw ContentError(file, lineNo, "expected 'name : kind ...'");
  }
  if (!IsRecipeName(tokens[0])) {
    throw ContentError(file, lineNo, "bad name '" + tokens[0] + "' (letters, digits, '_' and '-' only)");
  }
  r.name = tokens[0];
  r.kind = tokens[2];
  AddWordsAndFields(r, tokens, 3);
  return r;
}

// Needs at least one token. The name stays empty, which makes RecipeReader::Fail report the kind
// instead.
Recipe ParsePart(const std::vector<std::string>& tokens, const std::string& file, int lineNo) {
  Recipe r;
  r.file = file;
  r.line = lineNo;
  r.kind = tokens[0];
  AddWordsAndFields(r, tokens, 1);
  return r;
}

// Counts leading spaces and stops at the first other character, so a tab is refused only inside
// the indentation. Between tokens a tab separates like a space.
int IndentOf(std::string_view line, const std::string& file, int lineNo) {
  int indent = 0;
  for (char c : line) {
    if (c == '\t') {
      throw ContentError(file, lineNo, "bad indentation: tabs are not allowed, indent with two spaces");
    }
    if (c != ' ') {
      break;
    }
    ++indent;
  }
  return indent;
}

}  // namespace

bool IsRecipeName(std::string_view s) {
  if (s.empty()) {
    return false;
  }
  for (char c : s) {
    if (!IsNameChar(c)) {
      return false;
    }
  }
  return true;
}

std::vector<Recipe> ParseRecipes(std::string_view text, const std::string& file) {
  std::vector<Recipe> out;
  int lineNo = 0;
  size_t at = 0;
  // The last line sets the position to size + 1, which ends the loop. Using <= lets a final line
  // without a newline be read too.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    std::string_view line = text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? text.size() + 1 : end + 1;
    ++lineNo;
    // With CRLF line ends the carriage return would otherwise stick to the last token.
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    int indent = IndentOf(line, file, lineNo);
    std::vector<std::string> tokens = Tokens(StripComment(line), file, lineNo);
    if (tokens.empty()) {
      continue;
    }
    if (indent == 0) {
      out.push_back(ParseTop(tokens, file, lineNo));
    } else if (indent == kIndentStep && !out.empty()) {
      // Parts join the latest top-level recipe and cannot nest: a line indented by four spaces
      // ends in the error below.
      out.back().parts.push_back(ParsePart(tokens, file, lineNo));
    } else {
      throw ContentError(file, lineNo,
                         out.empty() ? "bad indentation: the first recipe must start at the margin"
                                     : "bad indentation: parts are indented by exactly two spaces");
    }
  }
  return out;
}

// Never returns, which is why Choice can end on a call to it without returning a value.
void RecipeReader::Fail(const std::string& reason) const {
  std::string who = recipe_.name.empty() ? recipe_.kind : recipe_.name;
  throw ContentError(recipe_.file, recipe_.line, who + ": " + reason);
}

// The reference points into the recipe, which the reader does not copy, so the recipe must outlive
// both.
const std::string& RecipeReader::Word(size_t index, const char* what) const {
  if (index >= recipe_.words.size()) {
    Fail(std::string("missing ") + what);
  }
  return recipe_.words[index];
}

// Every typed getter comes through here. Has does not, so testing for a field does not count as
// reading it.
const std::string* RecipeReader::Take(const std::string& key) {
  const std::string* value = recipe_.fields.Find(key);
  if (value != nullptr) {
    taken_.insert(key);
  }
  return value;
}

// The fallback stands in for an absent field only; a field given with an empty value yields the
// empty string.
std::string RecipeReader::Text(const std::string& key, std::string fallback) {
  const std::string* v = Take(key);
  return v ? *v : std::move(fallback);
}

namespace {
std::optional<double> ParseDouble(std::string_view s) {
  double value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // The whole text must be consumed, so 12px is refused, and so are inf and nan, which from_chars
  // itself accepts.
  if (ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}
}  // namespace

double RecipeReader::Number(const std::string& key, double fallback, double min, double max) {
  // The range applies to a value from the recipe; the fallback is returned unchecked.
  return Numbers(key, {fallback}, 1, min, max)[0];
}

int RecipeReader::Integer(const std::string& key, int fallback, int min, int max) {
  double v = Number(key, fallback, min, max);
  // The test is on the value, not the spelling: 4.0 and 1e2 pass, 4.5 fails. The int bounds
  // already checked keep the cast in range.
  if (v != std::floor(v)) {
    Fail("field '" + key + "' must be a whole number");
  }
  return static_cast<int>(v);
}

std::vector<double> RecipeReader::Numbers(const std::string& key, std::vector<double> fallback, size_t count,
                                          double min, double max) {
  const std::string* v = Take(key);
  if (v == nullptr) {
    // A single fallback spreads like a single given number: {0} with a count of 4 becomes four
    // zeros.
    if (fallback.size() == 1 && count > 1) {
      fallback.assign(count, fallback[0]);
    }
    return fallback;
  }
  std::vector<double> out;
  size_t at = 0;
  while (at <= v->size()) {
    size_t comma = v->find(',', at);
    std::string_view part =
        std::string_view(*v).substr(at, comma == std::string::npos ? std::string::npos : comma - at);
    // An empty piece is not a number, so a trailing or doubled comma is an error.
    std::optional<double> d = ParseDouble(part);
    if (!d) {
      Fail("field '" + key + "' must be a number, not '" + *v + "'");
    }
    if (*d < min || *d > max) {
      Fail("field '" + key + "' is " + std::string(part) + ", outside " + lumo::Format("{0}..{1}", min, max));
    }
    out.push_back(*d);
    at = comma == std::string::npos ? v->size() + 1 : comma + 1;
  }
  // With a count of 4, "4" becomes 4,4,4,4, while "1,2" fails the size check below.
  if (out.size() == 1 && count > 1) {
    out.assign(count, out[0]);
  }
  if (out.size() != count) {
    Fail(lumo::Format("field '{0}' takes {1} numbers", key, count));
  }
  return out;
}

Color32 RecipeReader::Colour(const std::string& key, Color32 fallback) {
  // A malformed colour has already failed in OptionalColour, so the fallback covers only a missing
  // field.
  return OptionalColour(key).value_or(fallback);
}

std::optional<Color32> RecipeReader::OptionalColour(const std::string& key) {
  const std::string* v = Take(key);
  if (v == nullptr) {
    return std::nullopt;
  }
  std::optional<Color32> c = ParseColour(*v);
  if (!c) {
    Fail("field '" + key + "' must be a colour such as #2c4a43, not '" + *v + "'");
  }
  return c;
}

bool RecipeReader::Flag(const std::string& key, bool fallback) {
  return Choice(key, fallback ? "yes" : "no", {"yes", "no"}) == "yes";
}

std::string RecipeReader::Choice(const std::string& key, const std::string& fallback,
                                 const std::vector<std::string>& choices) {
  // The fallback is compared with the choices as well, so it must be one of them.
  std::string v = Text(key, fallback);
  for (const auto& c : choices) {
    if (c == v) {
      return v;
    }
  }
  std::string list;
  for (const auto& c : choices) {
    list += (list.empty() ? "" : ", ") + c;
  }
  Fail("field '" + key + "' is '" + v + "'; expected one of " + list);
}

// Words are judged by position, fields by whether Take saw them. A field whose getter was skipped
// on some branch is therefore refused too.
void RecipeReader::Finish(size_t wordsUsed) const {
  if (recipe_.words.size() > wordsUsed) {
    Fail("unexpected '" + recipe_.words[wordsUsed] + "'");
  }
  for (const auto& [key, value] : recipe_.fields) {
    if (!taken_.contains(key)) {
      Fail("unknown field '" + key + "'");
    }
  }
}

std::optional<Color32> ParseColour(std::string_view text) {
  if (text.empty() || text[0] != '#') {
    return std::nullopt;
  }
  std::string_view hex = text.substr(1);
  auto digit = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  // All digits are checked first, so the helpers below never compute with the -1 of a bad one.
  for (char c : hex) {
    if (digit(c) < 0) {
      return std::nullopt;
    }
  }
  auto byte = [&](size_t i) { return static_cast<uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])); };
  // Times 17 doubles the digit: c is 12, and 12 * 17 = 204 = 0xcc, so #2c4 equals #22cc44.
  auto nibble = [&](size_t i) { return static_cast<uint8_t>(digit(hex[i]) * 17); };
  switch (hex.size()) {
    case 3:
      return Color32{nibble(0), nibble(1), nibble(2), 255};
    case 6:
      return Color32{byte(0), byte(2), byte(4), 255};
    case 8:
      return Color32{byte(0), byte(2), byte(4), byte(6)};
    default:
      return std::nullopt;
  }
}

std::string ColourHex(Color32 c) {
  static const char* digits = "0123456789abcdef";
  std::string s = "#";
  // Two lower-case digits per channel: 44 gives '2' (44 >> 4) and 'c' (44 & 15).
  for (uint8_t v : {c.r, c.g, c.b}) {
    s += digits[v >> 4];
    s += digits[v & 15];
  }
  return s;
}

}  // namespace engine::content
