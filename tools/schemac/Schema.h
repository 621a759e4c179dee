#pragma once

// The schema model: what the parser reads from a schema file and the emitter turns into C++.

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace schemac {

// Fp is the battle's fixed-point number, coded as its raw signed 64-bit value.
enum class Kind { U8, I16, U16, I32, U32, I64, U64, F32, Fp, Str, Rec };

struct Field {
  std::string name;
  Kind kind = Kind::U8;
  int strMax = 0;        // String (max N)
  std::string typeName;  // a record or union
  int fixed = 0;         // N x X
  std::string countBy;   // up to cap x X, count in countBy
  int cap = 0;
  std::string gate;      // coded only while the presence byte gate is 1
  std::string selector;  // a union selected by this field
  std::string enumName;  // the enumeration the value belongs to
  bool plain = false;    // named like a count or presence byte, but counts and gates nothing
  std::string doc;
  int line = 0;

  // Filled in by the checker.
  std::vector<std::string> counts;  // arrays this field counts
  std::string gates;                // the record this presence byte gates
  bool isUnion = false;
};

struct UnionMember {
  long long select = 0;
  std::string name;
  std::string type;
};

struct EnumEntry {
  std::string name;
  long long value = 0;
  std::string doc;
};

struct Decl {
  enum What { Record, Message, Table, Union, Enum, Texts } what = Record;
  std::string name;
  int cmd = 0;
  std::string member;      // the name of a message's command
  std::string underlying;  // enumerations
  std::vector<std::string> doc;
  std::vector<Field> fields;
  std::vector<UnionMember> members;
  std::vector<EnumEntry> entries;
  int line = 0;
};

struct Family {
  std::string name;  // the file's stem, for generated identifiers
  std::string file;  // the schema file's folder and stem ("net/Grotto"); names the generated header
  std::string path;
  std::string ns = "net";
  std::vector<Decl> decls;
};

class SchemaError : public std::runtime_error {
 public:
  SchemaError(const std::string& path, int line, const std::string& what)
      : std::runtime_error(path + ":" + std::to_string(line) + ": " + what) {}
};

Family ParseFamily(const std::string& path, const std::string& text);

// Where each record, union and enumeration is declared, across all families.
// Declarations by namespace-qualified name ("net::CSRoleInfo"). A name is looked up in the asking family's
// namespace first, then in the one other namespace that declares it, so the same name may live in two namespaces.
struct Index {
  std::map<std::string, const Decl*> decls;
  std::map<std::string, const Family*> familyOf;
  std::map<std::string, std::vector<std::string>> namespacesOf;

  // The qualified key for `name` as seen from namespace `from`; the bare name when nothing declares it.
  std::string Key(const std::string& name, const std::string& from) const {
    auto it = namespacesOf.find(name);
    if (it == namespacesOf.end()) return name;
    for (const auto& ns : it->second)
      if (ns == from) return ns + "::" + name;
    return it->second.front() + "::" + name;
  }
};

Index BuildIndex(const std::vector<Family>& families);
void Check(Family& family, const Index& index);

struct Output {
  std::string header;
  std::string source;
};

// One command of the protocol's command list.
struct Listed {
  int id = 0;
  std::string record;
  std::string member;  // the command's name: the record's without "CS" unless the list names it
  int line = 0;
};

struct CommandList {
  std::string path;
  std::map<int, Listed> byId;
};

CommandList ParseCommandList(const std::string& path, const std::string& text);
// Throws at the first declared message that the list lacks or names otherwise; returns how many listed commands
// no family declares yet.
int CheckAgainstList(const std::vector<Family>& families, const CommandList& list);

Output EmitFamily(const Family& family, const Index& index, const std::string& includePrefix);
Output EmitCommandTable(const std::vector<Family>& families, const std::string& includePrefix);

}  // namespace schemac
