#include <functional>
#include <set>
#include <sstream>

#include "Schema.h"

namespace schemac {
namespace {

const char* CType(Kind k) {
  switch (k) {
    case Kind::U8:
      return "uint8_t";
    case Kind::I16:
      return "int16_t";
    case Kind::U16:
      return "uint16_t";
    case Kind::I32:
      return "int32_t";
    case Kind::U32:
      return "uint32_t";
    case Kind::I64:
      return "int64_t";
    case Kind::U64:
      return "uint64_t";
    case Kind::F32:
      return "float";
    case Kind::Fp:
      return "::BattleCore::FP";
    case Kind::Str:
      return "std::string";
    case Kind::Rec:
      return "";
  }
  return "";
}

const char* Codec(Kind k) {
  switch (k) {
    case Kind::U8:
      return "UInt8";
    case Kind::I16:
      return "Int16";
    case Kind::U16:
      return "UInt16";
    case Kind::I32:
      return "Int32";
    case Kind::U32:
      return "UInt32";
    case Kind::I64:
      return "Int64";
    case Kind::U64:
      return "UInt64";
    case Kind::F32:
      return "Float";
    case Kind::Fp:
      return "Fp";
    default:
      return "";
  }
}

bool IsSigned(Kind k) { return k == Kind::I16 || k == Kind::I32 || k == Kind::I64; }

class Emitter {
 public:
  Emitter(const Family& family, const Index& index, const std::string& prefix)
      : family_(family), index_(index), prefix_(prefix) {}

  Output Run() {
    Header();
    Source();
    return {h_.str(), c_.str()};
  }

 private:
  std::string Qualified(const std::string& type) const { return "::" + FamilyOf(type)->ns + "::" + type; }
  const Family* FamilyOf(const std::string& type) const { return index_.familyOf.at(index_.Key(type, family_.ns)); }

  std::string ElemType(const Field& f) const { return f.kind == Kind::Rec ? Qualified(f.typeName) : CType(f.kind); }

  std::string MemberType(const Field& f) const {
    std::string e = ElemType(f);
    if (f.fixed > 0) return "std::array<" + e + ", " + std::to_string(f.fixed) + ">";
    if (!f.countBy.empty()) return "std::vector<" + e + ">";
    if (!f.gate.empty()) return "std::optional<" + e + ">";
    return e;
  }

  // A count or a presence byte is not stored: it is read off the array or the optional record it governs.
  static bool IsDerived(const Field& f) { return !f.counts.empty() || !f.gates.empty(); }

  // ---- header

  void Header() {
    h_ << "// Generated from " << family_.path << " by schemac. Do not edit.\n#pragma once\n\n";
    for (const char* inc : {"array", "cstdint", "optional", "string", "string_view", "variant", "vector"})
      h_ << "#include <" << inc << ">\n";
    if (UsesFp()) h_ << "\n#include \"FixedMath/FP.h\"";
    h_ << "\n#include \"ZavProtoBase/PbBuf.h\"\n";
    if (HasMessages()) h_ << "#include \"GameProto/CSPkg.h\"\n";
    for (const auto& dep : ForeignFamilies()) h_ << "#include \"" << prefix_ << "/" << dep << ".h\"\n";
    h_ << "\nnamespace " << family_.ns << " {\n";
    for (const Decl* d : Ordered()) {
      h_ << "\n";
      for (const auto& line : d->doc) h_ << "// " << line << "\n";
      switch (d->what) {
        case Decl::Enum:
        case Decl::Texts:
          EnumDecl(*d);
          break;
        case Decl::Union:
          UnionDecl(*d);
          break;
        default:
          RecordDecl(*d);
          break;
      }
    }
    h_ << "\n}  // namespace " << family_.ns << "\n";
    if (HasMessages()) CompiledOnce(h_, "extern template");
  }

  bool UsesFp() const {
    for (const Decl& d : family_.decls)
      for (const Field& f : d.fields)
        if (f.kind == Kind::Fp) return true;
    return false;
  }

  std::set<std::string> ForeignFamilies() const {
    std::set<std::string> out;
    auto use = [&](const std::string& type) {
      const Family* f = FamilyOf(type);
      if (f != &family_) out.insert(f->file);
    };
    for (const Decl& d : family_.decls) {
      for (const Field& f : d.fields) {
        if (f.kind == Kind::Rec) use(f.typeName);
        if (!f.enumName.empty()) use(f.enumName);
      }
      for (const auto& m : d.members) use(m.type);
    }
    return out;
  }

  // Declarations in an order where every record is complete before it is held by value.
  std::vector<const Decl*> Ordered() const {
    std::vector<const Decl*> out;
    std::set<std::string> done, busy;
    std::function<void(const Decl&)> visit = [&](const Decl& d) {
      if (done.count(d.name)) return;
      if (!busy.insert(d.name).second) throw SchemaError(family_.path, d.line, d.name + " contains itself");
      auto dep = [&](const std::string& type) {
        if (FamilyOf(type) == &family_) visit(*index_.decls.at(index_.Key(type, family_.ns)));
      };
      for (const Field& f : d.fields)
        if (f.kind == Kind::Rec) dep(f.typeName);
      for (const auto& m : d.members) dep(m.type);
      done.insert(d.name);
      out.push_back(&d);
    };
    for (const Decl& d : family_.decls) visit(d);
    return out;
  }

  void EnumDecl(const Decl& d) {
    h_ << "enum class " << d.name << " : " << CType(*Kinds(d.underlying)) << " {\n";
    for (const auto& e : d.entries) {
      h_ << "  " << e.name << " = " << e.value << ",";
      if (!e.doc.empty()) h_ << "  // " << e.doc;
      h_ << "\n";
    }
    h_ << "};\n";
  }

  static const Kind* Kinds(const std::string& word) {
    static const std::map<std::string, Kind> m = {{"u8", Kind::U8},   {"i16", Kind::I16}, {"u16", Kind::U16},
                                                  {"i32", Kind::I32}, {"u32", Kind::U32}, {"i64", Kind::I64},
                                                  {"u64", Kind::U64}};
    return &m.at(word);
  }

  void UnionDecl(const Decl& d) {
    h_ << "struct " << d.name << " {\n  static constexpr std::string_view kName = \"" << d.name << "\";\n\n";
    h_ << "  std::variant<std::monostate";
    for (const auto& m : d.members) h_ << ", " << Qualified(m.type);
    h_ << "> Member;\n\n";
    for (const auto& m : d.members) {
      const std::string t = Qualified(m.type);
      h_ << "  " << t << "* " << m.name << "() { return std::get_if<" << t << ">(&Member); }\n";
      h_ << "  const " << t << "* " << m.name << "() const { return std::get_if<" << t << ">(&Member); }\n";
    }
    h_ << "\n  // Calls v(name, member) for the member held, if any.\n  template <class V>\n  void visit(V&& v) const "
          "{\n"
       << "    switch (Member.index()) {\n";
    for (size_t i = 0; i < d.members.size(); ++i)
      h_ << "      case " << i + 1 << ": return v(\"" << d.members[i].name << "\", std::get<" << i + 1
         << ">(Member));\n";
    h_ << "      default: return;\n    }\n  }\n";
    h_ << "\n  void create(int64_t select);\n  int pack(int64_t select, PbWriteBuf& buf) const;\n"
       << "  int unpack(int64_t select, PbReadBuf& buf);\n  bool operator==(const " << d.name
       << "&) const = default;\n};\n";
  }

  void RecordDecl(const Decl& d) {
    h_ << "struct " << d.name << " {\n  static constexpr std::string_view kName = \"" << d.name << "\";\n";
    h_ << "  static constexpr std::string_view kFullName = \"" << family_.ns << "." << d.name << "\";\n";
    if (d.what == Decl::Message) h_ << "  static constexpr uint16_t kCmd = " << d.cmd << ";\n";
    h_ << "\n";
    for (const Field& f : d.fields) {
      if (IsDerived(f)) continue;
      h_ << "  " << MemberType(f) << " " << f.name << "{};";
      Note(f);
    }
    Accessors(d);
    Visit(d);
    h_ << "\n  void create();\n  int pack(PbWriteBuf& buf) const;\n  int unpack(PbReadBuf& buf);\n"
       << "  bool operator==(const " << d.name << "&) const = default;\n};\n";
  }

  // Every field by its declared name, in wire order, counts and presence bytes included as their values; a
  // tool that dumps or fills records by name goes through this.
  void Visit(const Decl& d) {
    h_ << "\n  template <class V>\n  void visit(V&& v) const {\n";
    for (const Field& f : d.fields)
      h_ << "    v(\"" << f.name << "\", " << f.name << (IsDerived(f) ? "()" : "") << ");\n";
    h_ << "  }\n  // The stored fields alone, writable: counts and presence bytes follow their arrays and records.\n"
       << "  template <class V>\n  void visitStored(V&& v) {\n";
    for (const Field& f : d.fields)
      if (!IsDerived(f)) h_ << "    v(\"" << f.name << "\", " << f.name << ");\n";
    h_ << "  }\n";
  }

  void Note(const Field& f) {
    std::string note = f.doc;
    if (!f.enumName.empty()) note = f.enumName + (note.empty() ? "" : ": " + note);
    if (f.plain) note = (note.empty() ? "" : note + " ") + "(counts or gates nothing)";
    if (!note.empty()) h_ << "  // " << note;
    h_ << "\n";
  }

  void Accessors(const Decl& d) {
    bool first = true;
    for (const Field& f : d.fields) {
      if (!IsDerived(f)) continue;
      if (first) h_ << "\n", first = false;
      const std::string t = CType(f.kind);
      if (!f.gates.empty())
        h_ << "  " << t << " " << f.name << "() const { return " << f.gates << ".has_value() ? 1 : 0; }";
      else
        h_ << "  " << t << " " << f.name << "() const { return static_cast<" << t << ">(" << f.counts[0]
           << ".size()); }";
      Note(f);
    }
  }

  // ---- source

  void Source() {
    c_ << "// Generated from " << family_.path << " by schemac. Do not edit.\n";
    c_ << "#include \"" << prefix_ << "/" << family_.file << ".h\"\n\n#include \"ZavProtoBase/PbStack.h\"\n\n";
    if (HasMessages()) c_ << "#include <memory>\n\n#include \"GameProto/CSPkg.h\"\n\n";
    c_ << "namespace " << family_.ns << " {\n";
    for (const Decl& d : family_.decls) {
      if (d.what == Decl::Union) UnionSource(d);
      if (d.what == Decl::Record || d.what == Decl::Message || d.what == Decl::Table) RecordSource(d);
    }
    if (HasMessages()) Factory();
    c_ << "\n}  // namespace " << family_.ns << "\n";
    if (HasMessages()) CompiledOnce(c_, "template");
  }

  bool HasMessages() const {
    for (const Decl& d : family_.decls)
      if (d.what == Decl::Message) return true;
    return false;
  }

  // A message's holder in the command union and the making of its package are compiled once, in the family's
  // source ("template"); the header declares that ("extern template"), so that the many sources that send or read
  // the family's messages do not each compile them again.
  void CompiledOnce(std::ostringstream& out, const std::string& how) const {
    out << "\n";
    for (const Decl& d : family_.decls) {
      if (d.what != Decl::Message) continue;
      const std::string t = family_.ns + "::" + d.name;
      out << how << " class net::MessageOf<" << t << ">;\n";
      out << how << " net::CSPkg net::BuildCSMsg<" << t << ">(" << t << " record, uint32_t echo);\n";
    }
  }

  void Factory() {
    c_ << "\nstd::unique_ptr<AnyMessage> Make" << family_.name << "Message(uint16_t cmd) {\n  switch (cmd) {\n";
    for (const Decl& d : family_.decls)
      if (d.what == Decl::Message)
        c_ << "    case " << d.cmd << ": return std::make_unique<MessageOf<" << d.name << ">>();\n";
    c_ << "    default: return nullptr;\n  }\n}\n";
  }

  void UnionSource(const Decl& d) {
    auto each = [&](const std::string& sig, const std::string& body, const std::string& otherwise) {
      c_ << "\n" << sig << " {\n  switch (select) {\n";
      for (const auto& m : d.members) {
        std::string b = body;
        for (size_t p; (p = b.find("$T")) != std::string::npos;) b.replace(p, 2, Qualified(m.type));
        for (size_t p; (p = b.find("$N")) != std::string::npos;) b.replace(p, 2, m.name);
        c_ << "    case " << m.select << ": {\n" << b << "    }\n";
      }
      c_ << "    default: " << otherwise << "\n  }\n}\n";
    };
    each("void " + d.name + "::create(int64_t select)",
         "      if (!std::holds_alternative<$T>(Member)) Member.emplace<$T>();\n"
         "      std::get<$T>(Member).create();\n      return;\n",
         "return;");
    each("int " + d.name + "::pack(int64_t select, PbWriteBuf& buf) const",
         "      const auto* m = std::get_if<$T>(&Member);\n"
         "      if (!m) return PbTrace(\"$N\", PbError::PB_ERR_ARG_IS_NULL);\n"
         "      if (int r = m->pack(buf); r != 0) return PbTrace(\"$N\", r);\n      return 0;\n",
         "return 0;");
    each("int " + d.name + "::unpack(int64_t select, PbReadBuf& buf)",
         "      if (!std::holds_alternative<$T>(Member)) Member.emplace<$T>();\n"
         "      if (int r = std::get<$T>(Member).unpack(buf); r != 0) return PbTrace(\"$N\", r);\n"
         "      return 0;\n",
         "return 0;");
  }

  void RecordSource(const Decl& d) {
    Create(d);
    Pack(d);
    Unpack(d);
  }

  void Create(const Decl& d) {
    c_ << "\nvoid " << d.name << "::create() {\n";
    for (const Field& f : d.fields) {
      if (f.kind != Kind::Rec || IsDerived(f)) continue;
      if (f.isUnion)
        c_ << "  " << f.name << ".create(" << f.selector << ");\n";
      else if (f.fixed > 0 || !f.countBy.empty())
        c_ << "  for (auto& e : " << f.name << ") e.create();\n";
      else if (!f.gate.empty())
        c_ << "  if (" << f.name << ") " << f.name << "->create();\n";
      else
        c_ << "  " << f.name << ".create();\n";
    }
    c_ << "}\n";
  }

  static std::string Put(const Field& f, const std::string& v) {
    if (f.kind == Kind::Rec) return v + ".pack(buf)";
    if (f.kind == Kind::Str) return "buf.writeString(" + v + ", " + std::to_string(f.strMax) + ")";
    if (f.kind == Kind::Fp) return "buf.writeInt64(" + v + ".RawValue())";
    return std::string("buf.write") + Codec(f.kind) + "(" + v + ")";
  }

  static std::string Get(const Field& f, const std::string& v) {
    if (f.kind == Kind::Rec) return v + ".unpack(buf)";
    if (f.kind == Kind::Str) return "buf.readString(" + v + ", " + std::to_string(f.strMax) + ")";
    if (f.kind == Kind::Fp)
      return "[&] { int64_t raw = 0; int rc = buf.readInt64(raw); " + v +
             " = ::BattleCore::FP::FromRaw(raw); return rc; }()";
    return std::string("buf.read") + Codec(f.kind) + "(" + v + ")";
  }

  // One field's call; a failure returns its code with the field's name (and, in an array, the element's index)
  // noted for the error report.
  void Step(const std::string& call, const std::string& field, const std::string& indent = "  ") {
    c_ << indent << "if (int r = " << call << "; r != 0) return PbTrace(\"" << field << "\", r);\n";
  }
  void ElementStep(const std::string& call, const std::string& field) {
    c_ << "    if (int r = " << call << "; r != 0)\n      return PbTrace(\"" << field << "\", static_cast<size_t>(&e - "
       << field << ".data()), r);\n";
  }
  static std::string Fail(const std::string& field, const std::string& code) {
    return "return PbTrace(\"" + field + "\", " + code + ");\n";
  }

  const Field& FieldOf(const Decl& d, const std::string& name) const {
    for (const Field& f : d.fields)
      if (f.name == name) return f;
    throw SchemaError(family_.path, d.line, "no field " + name);
  }

  void Pack(const Decl& d) {
    c_ << "\nint " << d.name << "::pack(PbWriteBuf& buf) const {\n";
    for (const Field& f : d.fields) {
      if (!f.counts.empty()) {
        Step(std::string("buf.write") + Codec(f.kind) + "(static_cast<" + CType(f.kind) + ">(" + f.counts[0] +
                 ".size()))",
             f.name);
      } else if (!f.gates.empty()) {
        Step("buf.writeUInt8(" + f.gates + ".has_value() ? 1 : 0)", f.name);
      } else if (f.fixed > 0 || !f.countBy.empty()) {
        if (!f.countBy.empty()) PackCountCheck(d, f);
        c_ << "  for (const auto& e : " << f.name << ") {\n";
        ElementStep(Put(f, "e"), f.name);
        c_ << "  }\n";
      } else if (!f.gate.empty()) {
        c_ << "  if (" << f.name << ") {\n";
        Step(f.name + "->pack(buf)", f.name, "    ");
        c_ << "  }\n";
      } else if (f.isUnion) {
        Step(f.name + ".pack(" + f.selector + ", buf)", f.name);
      } else {
        Step(Put(f, f.name), f.name);
      }
    }
    c_ << "  return 0;\n}\n";
  }

  void PackCountCheck(const Decl& d, const Field& f) {
    const Field& count = FieldOf(d, f.countBy);
    c_ << "  if (" << f.name << ".size() > " << f.cap;
    if (count.counts.size() > 1 && f.name != count.counts[0])
      c_ << " || " << f.name << ".size() != " << count.counts[0] << ".size()";
    c_ << ") " << Fail(f.name, "PbError::PB_ERR_REF_LEN_TOO_BIG");
  }

  void Unpack(const Decl& d) {
    c_ << "\nint " << d.name << "::unpack(PbReadBuf& buf) {\n";
    for (const Field& f : d.fields)
      if (IsDerived(f)) c_ << "  " << CType(f.kind) << " " << f.name << "_ = 0;\n";
    for (const Field& f : d.fields) {
      if (IsDerived(f)) {
        Step(std::string("buf.read") + Codec(f.kind) + "(" + f.name + "_)", f.name);
      } else if (f.fixed > 0) {
        c_ << "  for (auto& e : " << f.name << ") {\n";
        ElementStep(Get(f, "e"), f.name);
        c_ << "  }\n";
      } else if (!f.countBy.empty()) {
        UnpackCounted(d, f);
      } else if (!f.gate.empty()) {
        UnpackGated(f);
      } else if (f.isUnion) {
        Step(f.name + ".unpack(" + f.selector + ", buf)", f.name);
      } else {
        Step(Get(f, f.name), f.name);
      }
    }
    c_ << "  return 0;\n}\n";
  }

  void UnpackCounted(const Decl& d, const Field& f) {
    const Field& count = FieldOf(d, f.countBy);
    const std::string n = f.countBy + "_";
    if (IsSigned(count.kind)) c_ << "  if (" << n << " < 0) " << Fail(f.name, "PbError::PB_ERR_REF_LEN_TOO_SMALL");
    c_ << "  if (" << n << " > " << f.cap << ") " << Fail(f.name, "PbError::PB_ERR_REF_LEN_TOO_BIG");
    c_ << "  " << f.name << ".resize(static_cast<size_t>(" << n << "));\n";
    c_ << "  for (auto& e : " << f.name << ") {\n";
    ElementStep(Get(f, "e"), f.name);
    c_ << "  }\n";
  }

  void UnpackGated(const Field& f) {
    const std::string g = f.gate + "_";
    c_ << "  if (" << g << " >= 2) " << Fail(f.name, "PbError::PB_ERR_REF_LEN_TOO_BIG");
    c_ << "  if (" << g << " == 0) {\n    " << f.name << ".reset();\n  } else {\n";
    c_ << "    if (!" << f.name << ") " << f.name << ".emplace();\n";
    Step(f.name + "->unpack(buf)", f.name, "    ");
    c_ << "  }\n";
  }

  const Family& family_;
  const Index& index_;
  std::string prefix_;
  std::ostringstream h_, c_;
};

}  // namespace

Output EmitFamily(const Family& family, const Index& index, const std::string& includePrefix) {
  return Emitter(family, index, includePrefix).Run();
}

Output EmitCommandTable(const std::vector<Family>& families, const std::string& includePrefix) {
  std::ostringstream h, c;
  h << "// Generated by schemac from the message families. Do not edit.\n#pragma once\n\n#include <cstdint>\n\n"
    << "namespace net {\n\n// Every command id by the name of its command.\nenum class CmdId : uint16_t {\n";
  c << "// Generated by schemac from the message families. Do not edit.\n#include <memory>\n#include <string_view>\n\n"
    << "#include \"GameProto/AnyMessage.h\"\n\nnamespace net {\n\n";
  std::map<int, std::pair<const Family*, const Decl*>> byId;
  for (const Family& f : families)
    for (const Decl& d : f.decls)
      if (d.what == Decl::Message) byId[d.cmd] = {&f, &d};
  std::set<std::string> makers;
  for (const auto& [id, fd] : byId) {
    h << "  " << fd.second->member << " = " << id << ",\n";
    makers.insert(fd.first->name);
  }
  h << "};\n\n}  // namespace net\n";
  for (const auto& m : makers) c << "std::unique_ptr<AnyMessage> Make" << m << "Message(uint16_t cmd);\n";
  c << "\nstd::unique_ptr<AnyMessage> MakeMessage(uint16_t cmd) {\n  switch (cmd) {\n";
  for (const auto& [id, fd] : byId) c << "    case " << id << ": return Make" << fd.first->name << "Message(cmd);\n";
  c << "    default: return nullptr;\n  }\n}\n\nstd::string_view CommandName(uint16_t cmd) {\n  switch (cmd) {\n";
  for (const auto& [id, fd] : byId) c << "    case " << id << ": return \"" << fd.second->member << "\";\n";
  c << "    default: return {};\n  }\n}\n\n}  // namespace net\n";
  (void)includePrefix;
  return {h.str(), c.str()};
}

}  // namespace schemac
