/*
 * Reads one schema file into a Family in two steps: the constructor cuts each line into words and
 * a comment, then Run sends it to Top or Member by its indentation. Top appends a declaration to
 * family_.decls, and Member fills the last one there, so the order of lines carries the structure.
 * doc_ and next_ hold what one line leaves for later ones. The first error ends the parse with a
 * SchemaError. Type names are recorded but not looked up.
 */
#include <cctype>
#include <sstream>

#include "Schema.h"

namespace schemac {
namespace {

struct Line {
  int number = 0;
  bool indented = false;
  std::vector<std::string> words;
  std::string comment;
};

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

// Splits at blanks, keeping "[Count <= 64]" and "string(64)" whole.
std::vector<std::string> Words(const std::string& s) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  for (char c : s) {
    if (c == '[' || c == '(') ++depth;
    if (c == ']' || c == ')') --depth;
    if ((c == ' ' || c == '\t') && depth == 0) {
      if (!cur.empty()) out.push_back(cur), cur.clear();
    } else if (c != ' ' || depth == 0) {
      // Spaces inside brackets are dropped, so "Items Item[Count <= 64]" gives the two words
      // "Items" and "Item[Count<=64]". Kind relies on this: the text before "<=" must be a bare
      // name.
      cur += c;
    }
  }
  if (!cur.empty()) out.push_back(cur);
  return out;
}

Line Split(const std::string& raw, int number) {
  // Indentation is taken from the raw line, because the words are trimmed before they are split.
  Line l{number, !raw.empty() && (raw[0] == ' ' || raw[0] == '\t'), {}, {}};
  std::string body = raw;
  // The first '#' ends the code wherever it stands, so no word can contain one.
  if (size_t hash = raw.find('#'); hash != std::string::npos) {
    l.comment = Trim(raw.substr(hash + 1));
    body = raw.substr(0, hash);
  }
  l.words = Words(Trim(body));
  return l;
}

// Base 0 lets the prefix choose: "16" and "0x10" both give 16, while a leading zero means octal,
// so "010" gives 8. Trailing characters ("12x"), text without digits and values beyond 64 bits all
// end in the same SchemaError.
long long Number(const std::string& s, const std::string& path, int line) {
  try {
    size_t used = 0;
    long long v = std::stoll(s, &used, 0);
    if (used == s.size()) return v;
  } catch (const std::exception&) {
  }
  throw SchemaError(path, line, "not a number: " + s);
}

bool IsName(const std::string& s) {
  // The cast matters: std::isalpha and std::isalnum are undefined for a negative char, which a
  // non-ASCII byte may be.
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
  return true;
}

const std::map<std::string, Kind> kWords = {{"u8", Kind::U8},   {"i16", Kind::I16}, {"u16", Kind::U16},
                                            {"i32", Kind::I32}, {"u32", Kind::U32}, {"i64", Kind::I64},
                                            {"u64", Kind::U64}, {"f32", Kind::F32}, {"fp", Kind::Fp}};

class Parser {
 public:
  Parser(const std::string& path, const std::string& text) {
    family_.path = path;
    Read(text);
  }

  // Moves family_ out, so a parser can run only once.
  Family Run() {
    for (const Line& l : lines_) l.indented ? Member(l) : Top(l);
    return std::move(family_);
  }

 private:
  void Read(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) lines_.push_back(Split(raw, ++n));
  }

  [[noreturn]] void Fail(int line, const std::string& what) { throw SchemaError(family_.path, line, what); }

  void Top(const Line& l) {
    if (l.words.empty()) {
      // A comment block directly above a declaration documents it; a blank line ends the block.
      if (l.comment.empty())
        doc_.clear();
      else
        doc_.push_back(l.comment);
      return;
    }
    const auto& w = l.words;
    if (w[0] == "namespace") {
      if (w.size() != 2) Fail(l.number, "namespace takes one name");
      // One namespace holds for the whole file, declarations above this line included; a second
      // namespace line replaces the first.
      family_.ns = w[1];
      doc_.clear();
      return;
    }
    Decl d;
    // A block of text ids ends with its declaration; without the reset, a bare name in the next
    // enumeration would go on counting from it.
    next_ = -1;
    d.line = l.number;
    d.doc = std::move(doc_);
    // A moved-from vector has no guaranteed content, so it is cleared before the next comment
    // block gathers.
    doc_.clear();
    if (!l.comment.empty()) d.doc.push_back(l.comment);
    // Index of the next word to read. Each form below moves it past what it takes, and whatever is
    // left at the end is refused.
    size_t at = 1;
    if (w[0] == "record")
      d.what = Decl::Record;
    else if (w[0] == "table")
      d.what = Decl::Table;
    else if (w[0] == "union")
      d.what = Decl::Union;
    else if (w[0] == "texts")
      d.what = Decl::Texts;
    else if (w[0] == "enum")
      d.what = Decl::Enum;
    else if (w[0] == "message") {
      d.what = Decl::Message;
      if (w.size() < 3) Fail(l.number, "message takes a command id and a name");
      d.cmd = static_cast<int>(Number(w[1], family_.path, l.number));
      if (d.cmd < 1 || d.cmd > 65535) Fail(l.number, "a command id lies in 1..65535");
      at = 2;
    } else {
      Fail(l.number, "expected record, message, table, union, enum, texts or namespace, not '" + w[0] + "'");
    }
    if (w.size() <= at || !IsName(w[at])) Fail(l.number, "expected a name after " + w[0]);
    d.name = w[at++];
    if (d.what == Decl::Message) {
      // "CSLogin" gives the member "Login", and a name without the prefix is kept whole; "member
      // Name" after it overrides either.
      d.member = d.name.rfind("CS", 0) == 0 ? d.name.substr(2) : d.name;
      if (at < w.size()) {
        if (w[at] != "member" || at + 1 >= w.size()) Fail(l.number, "expected 'member Name'");
        d.member = w[at + 1];
        at += 2;
      }
    }
    if (d.what == Decl::Enum || d.what == Decl::Texts) {
      d.underlying = at < w.size() ? w[at++] : "i32";
      if (!kWords.count(d.underlying) || d.underlying == "f32") Fail(l.number, "an enumeration is held in an integer");
    }
    if (at != w.size()) Fail(l.number, "unexpected '" + w[at] + "'");
    // Appended only once the whole line has passed; from here on the indented lines below belong
    // to it.
    family_.decls.push_back(std::move(d));
  }

  void Member(const Line& l) {
    // An indented line with only a comment is skipped here and never reaches doc_, so it neither
    // documents a declaration nor ends a comment block.
    if (l.words.empty()) return;
    if (family_.decls.empty()) Fail(l.number, "an indented line belongs under a declaration");
    Decl& d = family_.decls.back();
    switch (d.what) {
      case Decl::Enum:
      case Decl::Texts:
        return EnumLine(d, l);
      case Decl::Union:
        return UnionLine(d, l);
      // Records, messages and tables share one form of field line.
      default:
        return FieldLine(d, l);
    }
  }

  // "NAME value"; or, in a block of text ids ("block 2001" or "block 2001 from 5"), a NAME alone takes the
  // block's next serial: block x 10000 + serial, counting from 1.
  void EnumLine(Decl& d, const Line& l) {
    const auto& w = l.words;
    if (w[0] == "block") {
      if (!(w.size() == 2 || (w.size() == 4 && w[2] == "from"))) Fail(l.number, "expected 'block N [from S]'");
      // "block 2001" sets next_ to 20010001, and "block 2001 from 5" to 20010005. The line itself
      // adds no entry.
      next_ = Number(w[1], family_.path, l.number) * 10000 + (w.size() == 4 ? Number(w[3], family_.path, l.number) : 1);
      return;
    }
    if (!IsName(w[0]) || w.size() > 2) Fail(l.number, "expected 'NAME value'");
    if (w.size() == 1 && next_ < 0) Fail(l.number, w[0] + " needs a value, or a block above it");
    const long long value = w.size() == 2 ? Number(w[1], family_.path, l.number) : next_;
    d.entries.push_back({w[0], value, l.comment});
    // A written value inside a block moves the count too: after "A 20010007" a bare name gets
    // 20010008. Outside a block next_ stays -1, so each name needs its own value.
    if (next_ >= 0) next_ = value + 1;
  }

  void UnionLine(Decl& d, const Line& l) {
    if (l.words.size() != 3) Fail(l.number, "expected 'selector Member Type'");
    // "1 Role RoleInfo" selects the member Role, of type RoleInfo, when the selector is 1.
    d.members.push_back({Number(l.words[0], family_.path, l.number), l.words[1], l.words[2]});
  }

  void FieldLine(Decl& d, const Line& l) {
    const auto& w = l.words;
    if (w.size() < 2 || !IsName(w[0])) Fail(l.number, "expected 'Name kind'");
    Field f;
    f.name = w[0];
    // Set before Kind is called, which reports its errors at f.line.
    f.line = l.number;
    f.doc = l.comment;
    Kind(f, w[1]);
    for (size_t i = 2; i < w.size(); ++i) {
      auto next = [&]() -> const std::string& {
        if (i + 1 >= w.size()) Fail(l.number, "'" + w[i] + "' takes a name");
        // Moving i here also makes the loop skip the argument: for "Hp i32 if HasHp", i goes from
        // 2 to 3, "HasHp" is returned, and the loop ends at 4.
        return w[++i];
      };
      if (w[i] == "if")
        f.gate = next();
      else if (w[i] == "by")
        f.selector = next();
      else if (w[i] == "enum")
        f.enumName = next();
      else if (w[i] == "plain")
        f.plain = true;
      else
        Fail(l.number, "unknown word '" + w[i] + "'");
    }
    d.fields.push_back(std::move(f));
  }

  // Splits off the array part first, then tries the base as a built-in word, a string and a type
  // name, in that order. A record named like a built-in word could therefore not be reached.
  // Kind:: below still means the enumeration, since a name before :: is looked up only among types
  // and namespaces.
  void Kind(Field& f, const std::string& word) {
    std::string base = word, arr;
    if (size_t b = word.find('['); b != std::string::npos) {
      if (word.back() != ']') Fail(f.line, "an array ends with ]");
      base = word.substr(0, b);
      // For "Item[Count<=64]", b is 4 and the length 15, so 9 characters remain: "Count<=64".
      arr = word.substr(b + 1, word.size() - b - 2);
    }
    if (auto it = kWords.find(base); it != kWords.end()) {
      f.kind = it->second;
    } else if (base.rfind("string(", 0) == 0 && base.back() == ')') {
      f.kind = Kind::Str;
      // "string(64)" has 10 characters; skipping the 7 of "string(" and the closing parenthesis
      // leaves "64".
      f.strMax = static_cast<int>(Number(base.substr(7, base.size() - 8), family_.path, f.line));
      if (f.strMax < 1) Fail(f.line, "a string's bound is at least 1");
    } else if (IsName(base)) {
      // A union is entered as Rec as well; isUnion is not set here.
      f.kind = Kind::Rec;
      f.typeName = base;
    } else {
      Fail(f.line, "unknown kind '" + base + "'");
    }
    if (arr.empty()) return;
    if (size_t le = arr.find("<="); le != std::string::npos) {
      // "Count<=64" gives countBy "Count" and cap 64. The count's name is checked for its form
      // only, not for whether such a field exists.
      f.countBy = arr.substr(0, le);
      f.cap = static_cast<int>(Number(arr.substr(le + 2), family_.path, f.line));
      if (!IsName(f.countBy) || f.cap < 0) Fail(f.line, "expected [Count <= N]");
    } else {
      f.fixed = static_cast<int>(Number(arr, family_.path, f.line));
      // Zero is what fixed holds for a field that is no fixed array, so it cannot be a length.
      if (f.fixed < 1) Fail(f.line, "a fixed array holds at least one element");
    }
  }

  Family family_;
  std::vector<Line> lines_;
  // Comment lines waiting for the declaration below them.
  std::vector<std::string> doc_;
  // The value for the next bare name in a block, or -1 when no block is open.
  long long next_ = -1;
};

}  // namespace

Family ParseFamily(const std::string& path, const std::string& text) { return Parser(path, text).Run(); }

}  // namespace schemac
