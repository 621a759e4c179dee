/*
 * Checks parsed schema declarations and fills in the links between their fields. BuildIndex goes
 * first, over all families, and maps each qualified name to its declaration; Check then takes one
 * family and resolves its type names through that index. The index keeps pointers into the
 * families it was given, so they must stay in place while it is used. Checking also writes to the
 * family: it sets isUnion, gates and counts on the fields, which later steps of the same run read.
 * The first broken rule throws a SchemaError and ends the work.
 */
#include <set>

#include "Schema.h"

namespace schemac {
namespace {

// Defined by exclusion: a kind added to the enumeration counts as an integer until it is named
// here.
bool IsInteger(Kind k) { return k != Kind::F32 && k != Kind::Fp && k != Kind::Str && k != Kind::Rec; }
bool IsArray(const Field& f) { return f.fixed > 0 || !f.countBy.empty(); }

// The size test comes first because s.size() - tail.size() is unsigned and would wrap for a
// shorter s.
bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Tests prefixes only, so a u8 named "Haste" counts as a flag as well as "HasPet".
bool LooksLikeFlag(const Field& f) {
  return f.kind == Kind::U8 &&
         (f.name.rfind("Have", 0) == 0 || f.name.rfind("Has", 0) == 0 || f.name.rfind("IsHave", 0) == 0);
}

// Case matters and the kind does not: "ItemCnt" matches, "Discount" does not.
bool LooksLikeCount(const Field& f) {
  for (const char* tail : {"Cnt", "Count", "Num", "Len"})
    if (EndsWith(f.name, tail)) return true;
  return false;
}

class Checker {
 public:
  Checker(Family& family, const Index& index) : family_(family), index_(index) {}

  // Messages take the last branch along with other records, so their fields obey the same rules.
  void Run() {
    for (Decl& d : family_.decls) {
      if (d.what == Decl::Union)
        Union(d);
      else if (d.what == Decl::Enum || d.what == Decl::Texts)
        Enum(d);
      else
        Record(d);
    }
  }

 private:
  [[noreturn]] void Fail(int line, const std::string& what) { throw SchemaError(family_.path, line, what); }

  const Decl* Find(const std::string& name) const {
    auto it = index_.decls.find(index_.Key(name, family_.ns));
    return it == index_.decls.end() ? nullptr : it->second;
  }

  // Only names must differ; two enumerators may share a value. Text lists come here too.
  void Enum(Decl& d) {
    std::set<std::string> names;
    for (const auto& e : d.entries)
      if (!names.insert(e.name).second) Fail(d.line, "repeated enumerator " + e.name);
  }

  // Selectors and types must both be unique, so each leads to a single member. A union cannot be a
  // member of another union.
  void Union(Decl& d) {
    std::set<long long> selects;
    std::set<std::string> types;
    for (const auto& m : d.members) {
      const Decl* t = Find(m.type);
      if (!t || t->what == Decl::Union || t->what == Decl::Enum || t->what == Decl::Texts)
        Fail(d.line, "union member " + m.name + " needs a record type, not '" + m.type + "'");
      if (!selects.insert(m.select).second) Fail(d.line, "repeated selector " + std::to_string(m.select));
      if (!types.insert(m.type).second) Fail(d.line, "two members of type " + m.type);
    }
  }

  // Looks only at fields before index upto, so a field can refer neither to itself nor to a later
  // one. The result is mutable because Count and Gate mark the field they find.
  Field* Earlier(Decl& d, size_t upto, const std::string& name) {
    for (size_t i = 0; i < upto; ++i)
      if (d.fields[i].name == name) return &d.fields[i];
    return nullptr;
  }

  // Type must run before Gate, which reads the isUnion it sets. Plain needs its own pass at the
  // end: a field learns that it is a gate or a count only when the later field that names it is
  // handled.
  void Record(Decl& d) {
    std::set<std::string> names;
    for (size_t i = 0; i < d.fields.size(); ++i) {
      Field& f = d.fields[i];
      if (!names.insert(f.name).second) Fail(f.line, "repeated field " + f.name);
      Type(f);
      if (!f.countBy.empty()) Count(d, i);
      if (!f.gate.empty()) Gate(d, i);
      if (!f.selector.empty()) Selector(d, i);
      if (!f.enumName.empty()) EnumRef(f);
    }
    for (size_t i = 0; i < d.fields.size(); ++i) Plain(d, i);
  }

  void Type(Field& f) {
    if (f.kind != Kind::Rec) return;
    const Decl* t = Find(f.typeName);
    if (!t || t->what == Decl::Enum || t->what == Decl::Texts) Fail(f.line, "unknown record type " + f.typeName);
    f.isUnion = t->what == Decl::Union;
    if (f.isUnion && f.selector.empty()) Fail(f.line, "a union needs 'by Selector'");
    if (f.isUnion && IsArray(f)) Fail(f.line, "a union is not an array element");
    if (!f.isUnion && !f.selector.empty()) Fail(f.line, "'by' selects a union member; " + f.typeName + " is no union");
  }

  // Several arrays may share one count, since each adds its name to the list. With ItemCnt
  // followed by Items counted by it, ItemCnt.counts becomes {"Items"}.
  void Count(Decl& d, size_t i) {
    Field& f = d.fields[i];
    Field* c = Earlier(d, i, f.countBy);
    if (!c) Fail(f.line, "the count " + f.countBy + " must be declared before " + f.name);
    if (!IsInteger(c->kind) || IsArray(*c) || c->plain || !c->gates.empty())
      Fail(f.line, "the count " + f.countBy + " must be a plain integer field");
    c->counts.push_back(f.name);
  }

  // A presence byte serves exactly one record: a second gate on it, or an earlier use as a count,
  // is refused. Count refuses gates in turn, so the order of the fields does not matter.
  void Gate(Decl& d, size_t i) {
    Field& f = d.fields[i];
    Field* g = Earlier(d, i, f.gate);
    if (!g || g->kind != Kind::U8 || IsArray(*g) || g->plain)
      Fail(f.line, "the presence byte " + f.gate + " must be a u8 field declared before " + f.name);
    if (!g->gates.empty() || !g->counts.empty()) Fail(f.line, f.gate + " already has another use");
    if (f.kind != Kind::Rec || f.isUnion || IsArray(f)) Fail(f.line, "only a single nested record is gated");
    g->gates = f.name;
  }

  // Leaves no mark on the selector, so the field may also be a count, may be marked plain, and
  // still has to pass Plain.
  void Selector(Decl& d, size_t i) {
    Field& f = d.fields[i];
    Field* s = Earlier(d, i, f.selector);
    if (!s || !IsInteger(s->kind) || IsArray(*s))
      Fail(f.line, "the selector " + f.selector + " must be an earlier integer");
  }

  void EnumRef(const Field& f) {
    const Decl* e = Find(f.enumName);
    if (!e || e->what != Decl::Enum) Fail(f.line, "unknown enumeration " + f.enumName);
    if (!IsInteger(f.kind)) Fail(f.line, "an enumeration value is held in an integer field");
  }

  // Names that suggest a presence byte or a count must say what they are.
  void Plain(Decl& d, size_t i) {
    // Only the very next field is considered. An unmarked u8 HasPet directly before a record that
    // it does not gate is refused, but before an integer it passes.
    const Field& f = d.fields[i];
    if (f.plain || !f.gates.empty() || !f.counts.empty()) return;
    const bool beforeRecord = i + 1 < d.fields.size() && d.fields[i + 1].kind == Kind::Rec;
    if (LooksLikeFlag(f) && beforeRecord)
      Fail(f.line, f.name + " looks like a presence byte: gate a record with 'if " + f.name + "' or mark it plain");
    const bool beforeFixed = i + 1 < d.fields.size() && d.fields[i + 1].fixed > 0;
    if (LooksLikeCount(f) && beforeFixed)
      Fail(f.line, f.name + " stands before a fixed array: mark it plain, since the array always travels whole");
  }

  Family& family_;
  const Index& index_;
};

}  // namespace

// Names need to be unique only within a namespace, while command ids and command names must be
// unique across all families.
Index BuildIndex(const std::vector<Family>& families) {
  Index index;
  std::map<int, std::string> cmds;
  std::map<std::string, std::string> members;
  for (const Family& fam : families) {
    for (const Decl& d : fam.decls) {
      std::string key = fam.ns + "::" + d.name;
      // A failed emplace leaves the old entry alone, which is also why the messages below can look
      // up the earlier holder in cmds and members.
      if (!index.decls.emplace(key, &d).second) throw SchemaError(fam.path, d.line, "repeated name " + d.name);
      index.familyOf[key] = &fam;
      index.namespacesOf[d.name].push_back(fam.ns);
      if (d.what != Decl::Message) continue;
      if (!cmds.emplace(d.cmd, d.name).second)
        throw SchemaError(fam.path, d.line, "command " + std::to_string(d.cmd) + " is also " + cmds[d.cmd]);
      if (!members.emplace(d.member, d.name).second)
        throw SchemaError(fam.path, d.line, "command name " + d.member + " is also used by " + members[d.member]);
    }
  }
  return index;
}

void Check(Family& family, const Index& index) { Checker(family, index).Run(); }

}  // namespace schemac
