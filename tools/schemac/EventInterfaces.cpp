#include "EventInterfaces.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>

#include "Schema.h"

namespace schemac::events {
namespace {

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::vector<std::string> SplitWords(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;) out.push_back(w);
  return out;
}

bool IsName(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return false;
  return std::all_of(s.begin(), s.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

struct Kind {
  const char* cpp;
  bool byValue;
};

const std::map<std::string, Kind>& BaseKinds() {
  static const std::map<std::string, Kind> kinds = {
      {"i32", {"int32_t", true}},
      {"u32", {"uint32_t", true}},
      {"i64", {"int64_t", true}},
      {"u64", {"uint64_t", true}},
      {"u8", {"uint8_t", true}},
      {"bool", {"bool", true}},
      {"f32", {"float", true}},
      {"string", {"std::string", false}},
      {"vec3", {"glm::vec3", true}},
      {"action", {"lumo::Callback<void()>", false}},
      {"predicate", {"lumo::Callback<bool()>", false}},
  };
  return kinds;
}

class Parser {
 public:
  Parser(const std::string& path, EventSchema& into) : path_(path), into_(into) {}

  void Run(const std::string& text) {
    std::istringstream in(text);
    std::string raw;
    for (int number = 1; std::getline(in, raw); ++number) Line(raw, number);
  }

 private:
  void Line(const std::string& raw, int number) {
    std::string body = raw, comment;
    if (size_t hash = raw.find('#'); hash != std::string::npos) {
      comment = Trim(raw.substr(hash + 1));
      body = raw.substr(0, hash);
    }
    const bool indented = !raw.empty() && (raw[0] == ' ' || raw[0] == '\t');
    body = Trim(body);
    if (body.empty()) {
      if (!indented && !comment.empty()) pendingDoc_.push_back(comment);
      if (!indented && comment.empty()) pendingDoc_.clear();
      return;
    }
    if (indented) return Member(body, comment, number);
    Declaration(body, comment, number);
  }

  void Declaration(const std::string& body, const std::string& comment, int number) {
    const auto w = SplitWords(body);
    current_ = nullptr;
    inTypes_ = false;
    if (w[0] == "namespace" && w.size() == 2) {
      ns_ = w[1];
    } else if (w[0] == "interface" && w.size() == 3 && IsName(w[1]) && (w[2] == "ui" || w[2] == "logic")) {
      for (const auto& i : into_.interfaces)
        if (i.name == w[1]) throw SchemaError(path_, number, "interface declared twice: " + w[1]);
      Interface i{w[1], ns_, w[2] == "logic", pendingDoc_, {}, path_};
      if (!comment.empty()) i.doc.push_back(comment);
      into_.interfaces.push_back(std::move(i));
      current_ = &into_.interfaces.back();
    } else if (w[0] == "types" && w.size() == 1) {
      inTypes_ = true;
    } else {
      throw SchemaError(path_, number, "expected namespace, interface Name ui|logic or types: " + body);
    }
    pendingDoc_.clear();
  }

  void Member(const std::string& body, const std::string& comment, int number) {
    if (inTypes_) return Type(body, number);
    if (current_ == nullptr) throw SchemaError(path_, number, "an indented line outside an interface or types");
    Event e = ParseEvent(body, number);
    e.doc = comment;
    for (const auto& other : current_->events)
      if (other.name == e.name) throw SchemaError(path_, number, "event declared twice: " + e.name);
    current_->events.push_back(std::move(e));
  }

  // `Name(arg kind, ...)` a method; `Name id` an id without one, `Name id(args)` the same with the arguments its
  // listeners take; `Name opens` or `Name opens(args)` an id without a method that opens a window and is sent by
  // whoever opens it.
  Event ParseEvent(const std::string& body, int number) {
    Event e;
    e.line = number;
    const size_t open = body.find('(');
    std::string head = Trim(body.substr(0, open));
    const auto w = SplitWords(head);
    if (w.empty() || !IsName(w[0])) throw SchemaError(path_, number, "expected an event name: " + body);
    e.name = w[0];
    if (w.size() == 2 && w[1] == "id") {
      e.what = Event::IdOnly;
    } else if (w.size() == 2 && w[1] == "opens") {
      e.what = Event::Opener;
    } else if (w.size() != 1 || open == std::string::npos) {
      throw SchemaError(path_, number, "expected Name(args), Name id[(args)] or Name opens[(args)]: " + body);
    }
    if (open != std::string::npos) e.args = Args(body.substr(open), number);
    return e;
  }

  std::vector<Arg> Args(const std::string& list, int number) {
    if (list.back() != ')') throw SchemaError(path_, number, "an argument list ends with ')': " + list);
    std::vector<Arg> args;
    std::istringstream in(list.substr(1, list.size() - 2));
    for (std::string part; std::getline(in, part, ',');) {
      const auto w = SplitWords(part);
      if (w.size() != 2 || !IsName(w[0])) throw SchemaError(path_, number, "an argument is 'name kind': " + part);
      for (const auto& a : args)
        if (a.name == w[0]) throw SchemaError(path_, number, "argument named twice: " + w[0]);
      args.push_back({w[0], w[1]});
    }
    return args;
  }

  // `[ns::]Name class|struct [value]` or `[ns::]Name enum kind`.
  void Type(const std::string& body, int number) {
    const auto w = SplitWords(body);
    if (w.size() < 2) throw SchemaError(path_, number, "expected a type and its kind: " + body);
    TypeDecl t;
    t.line = number;
    const size_t sep = w[0].rfind("::");
    t.ns = sep == std::string::npos ? ns_ : w[0].substr(0, sep);
    t.name = sep == std::string::npos ? w[0] : w[0].substr(sep + 2);
    t.tag = w[1];
    const bool isEnum = t.tag == "enum" && w.size() == 3 && BaseKinds().count(w[2]) && BaseKinds().at(w[2]).byValue;
    const bool isRecord =
        (t.tag == "class" || t.tag == "struct") && (w.size() == 2 || (w.size() == 3 && w[2] == "value"));
    if (!IsName(t.name) || !(isEnum || isRecord))
      throw SchemaError(path_, number, "expected Name class|struct [value] or Name enum kind: " + body);
    t.under = isEnum ? w[2] : "";
    t.byValue = isEnum || w.size() == 3;
    if (!into_.types.emplace(t.name, t).second) throw SchemaError(path_, number, "type declared twice: " + t.name);
  }

  std::string path_;
  EventSchema& into_;
  std::string ns_ = "LumoGame";
  std::vector<std::string> pendingDoc_;
  Interface* current_ = nullptr;
  bool inTypes_ = false;
};

// What a kind becomes: the plain type a listener's parameter decays to, and how the method takes it.
struct Resolved {
  std::string plain;
  bool byValue = true;
  const TypeDecl* decl = nullptr;
  bool list = false;
};

std::string Qualified(const TypeDecl& t, const std::string& from) {
  if (t.ns == from) return t.name;
  return (t.ns.empty() ? "::" : t.ns + "::") + t.name;
}

Resolved Resolve(const EventSchema& schema, const std::string& kind, const std::string& from) {
  Resolved r;
  std::string base = kind;
  if (base.size() > 2 && base.ends_with("[]")) {
    base.resize(base.size() - 2);
    r.list = true;
  }
  if (auto k = BaseKinds().find(base); k != BaseKinds().end()) {
    r.plain = k->second.cpp;
    r.byValue = k->second.byValue;
  } else if (auto t = schema.types.find(base); t != schema.types.end()) {
    r.decl = &t->second;
    r.plain = Qualified(t->second, from);
    // A value record may still be incomplete here, so the proxy takes it by reference too; its listeners copy.
    r.byValue = t->second.tag == "enum";
  } else {
    throw std::runtime_error("unknown kind: " + kind);
  }
  if (r.list) {
    r.plain = "std::vector<" + r.plain + ">";
    r.byValue = false;
  }
  return r;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

class Emitter {
 public:
  Emitter(const EventSchema& schema, const Interface& i, std::string prefix)
      : schema_(schema), i_(i), prefix_(std::move(prefix)) {}

  std::string Header() {
    std::ostringstream h;
    h << "// Generated by schemac from " << i_.file << ". Do not edit.\n#pragma once\n\n";
    Includes(h);
    ForwardDeclarations(h);
    h << "namespace " << i_.ns << " {\n\n";
    InterfaceClass(h);
    if (!i_.events.empty()) Holder(h);
    Proxy(h);
    h << "}  // namespace " << i_.ns << "\n";
    return h.str();
  }

  std::string Source() {
    std::ostringstream c;
    c << "// Generated by schemac from " << i_.file << ". Do not edit.\n";
    c << "#include \"" << prefix_ << "/" << i_.name << ".h\"\n\n";
    if (!i_.events.empty()) {
      c << "namespace " << i_.ns << " {\n\n";
      IdTable(c);
      for (const auto& e : i_.events)
        if (e.what == Event::Method) MethodBody(c, e);
      c << "\n}  // namespace " << i_.ns << "\n";
    }
    return c.str();
  }

 private:
  std::vector<Resolved> Kinds(const Event& e) const {
    std::vector<Resolved> out;
    for (const auto& a : e.args) out.push_back(Resolve(schema_, a.kind, i_.ns));
    return out;
  }

  void Includes(std::ostream& h) const {
    std::set<std::string> std{"<cstdint>"};
    bool callbacks = false;
    for (const auto& e : i_.events)
      for (const auto& r : Kinds(e)) {
        if (r.list) std.insert("<vector>");
        if (r.plain.find("std::string") != std::string::npos) std.insert("<string>");
        if (r.plain.find("glm::vec3") != std::string::npos) std.insert("<glm/vec3.hpp>");
        callbacks = callbacks || r.plain.find("lumo::Callback") != std::string::npos;
      }
    for (const auto& s : std) h << "#include " << s << "\n";
    h << "\n#include \"GameLogic/framework/core/GameEvent.h\"\n#include \"GameLogic/framework/events/ZEventId.h\"\n";
    if (callbacks) h << "#include \"Support/Callback.h\"\n";
    h << "\n";
  }

  void ForwardDeclarations(std::ostream& h) const {
    std::map<std::string, std::set<std::string>> byNs;
    for (const auto& e : i_.events)
      for (const auto& r : Kinds(e)) {
        if (r.decl == nullptr) continue;
        const TypeDecl& t = *r.decl;
        std::string line = t.tag == "enum" ? "enum class " + t.name + " : " + BaseKinds().at(t.under).cpp + ";"
                                           : t.tag + " " + t.name + ";";
        byNs[t.ns].insert(line);
      }
    for (const auto& [ns, lines] : byNs) {
      if (!ns.empty()) h << "namespace " << ns << " {\n";
      for (const auto& l : lines) h << l << "\n";
      if (!ns.empty()) h << "}  // namespace " << ns << "\n";
      h << "\n";
    }
  }

  std::string Params(const Event& e) const {
    std::string out;
    const auto kinds = Kinds(e);
    for (size_t n = 0; n < e.args.size(); ++n) {
      if (n > 0) out += ", ";
      out += kinds[n].byValue ? kinds[n].plain : "const " + kinds[n].plain + "&";
      out += " " + e.args[n].name;
    }
    return out;
  }

  std::string Plain(const Event& e) const {
    std::string out;
    for (const auto& r : Kinds(e)) out += (out.empty() ? "" : ", ") + r.plain;
    return out;
  }

  void InterfaceClass(std::ostream& h) const {
    for (const auto& d : i_.doc) h << "// " << d << "\n";
    h << "class " << i_.name << " : public ZEventInterface {\n public:\n";
    h << "  " << i_.name << "() : ZEventInterface(ZEventGroup::" << (i_.logic ? "GroupLogic" : "GroupUI") << ") {}\n";
    for (const auto& e : i_.events) {
      if (e.what != Event::Method) continue;
      h << "  virtual void " << e.name << "(" << Params(e) << ") = 0;";
      if (!e.doc.empty()) h << "  // " << e.doc;
      h << "\n";
    }
    h << "};\n\n";
  }

  void Holder(std::ostream& h) const {
    h << "// The ids of " << i_.name << "'s events, in declaration order.\n";
    h << "struct " << i_.name << "_Event {\n  static const int32_t* Ids();\n\n";
    for (size_t n = 0; n < i_.events.size(); ++n) {
      const Event& e = i_.events[n];
      // An id without a method may still name the arguments its listeners take; nothing sends it.
      const bool untyped = e.what == Event::IdOnly && e.args.empty();
      const char* type = untyped ? "ZEventIdOnly" : e.what == Event::Opener ? "ZEventOpener" : "ZEventId";
      h << "  static constexpr " << type;
      if (!untyped) h << "<" << Plain(e) << ">";
      h << " " << e.name << "{&Ids, " << n << "};\n";
    }
    h << "};\n\n";
  }

  // In the source, not inline in the header: every includer would compile the table's guard and its names.
  void IdTable(std::ostream& c) const {
    c << "const int32_t* " << i_.name << "_Event::Ids() {\n";
    c << "  static const auto ids = MakeEventIds<" << i_.events.size() << ">(\"" << i_.name << "\", {\n";
    for (const auto& e : i_.events) c << "      \"" << e.name << "\",\n";
    c << "  });\n  return ids.data();\n}\n";
  }

  void Proxy(std::ostream& h) const {
    const bool sends =
        std::any_of(i_.events.begin(), i_.events.end(), [](const Event& e) { return e.what == Event::Method; });
    h << "// Sends the event of each method through the dispatcher; nothing else.\n";
    h << "class " << i_.name << "_Gen final : public " << i_.name << " {\n public:\n";
    if (!sends) {
      h << "  explicit " << i_.name << "_Gen(ZEventDispatcher& /*dispatcher*/) {}\n};\n\n";
      return;
    }
    h << "  explicit " << i_.name << "_Gen(ZEventDispatcher& dispatcher) : m_dispatcher(dispatcher) {}\n\n";
    for (const auto& e : i_.events)
      if (e.what == Event::Method) h << "  void " << e.name << "(" << Params(e) << ") override;\n";
    h << "\n private:\n  ZEventDispatcher& m_dispatcher;\n};\n\n";
  }

  void MethodBody(std::ostream& c, const Event& e) const {
    c << "\nvoid " << i_.name << "_Gen::" << e.name << "(" << Params(e) << ") {\n";
    c << "  m_dispatcher.Send<" << Plain(e) << ">(" << i_.name << "_Event::" << e.name << ".Id()";
    for (const auto& a : e.args) c << ", " << a.name;
    c << ");\n}\n";
  }

  const EventSchema& schema_;
  const Interface& i_;
  std::string prefix_;
};

std::vector<const Interface*> InRegistrationOrder(const EventSchema& schema, bool logic) {
  std::vector<const Interface*> out;
  for (const auto& i : schema.interfaces)
    if (i.logic == logic) out.push_back(&i);
  std::stable_sort(out.begin(), out.end(),
                   [](const Interface* a, const Interface* b) { return Lower(a->name) < Lower(b->name); });
  return out;
}

void RegisterList(std::ostream& c, const EventSchema& schema, bool logic) {
  c << "\nvoid Register" << (logic ? "Logic" : "UI") << "EventProxies(ZEventMgr& mgr) {\n";
  for (const Interface* i : InRegistrationOrder(schema, logic))
    c << "  mgr.RegWrapInterface<" << i->name << ">(std::make_shared<" << i->name << "_Gen>(mgr.GetDispatcher()));\n";
  c << "}\n";
}

}  // namespace

void ParseEvents(const std::string& path, const std::string& text, EventSchema& into) { Parser(path, into).Run(text); }

void CheckEvents(const EventSchema& schema) {
  for (const auto& i : schema.interfaces)
    for (const auto& e : i.events) {
      if (e.args.size() > 4) throw SchemaError(i.file, e.line, "an event takes at most four arguments: " + e.name);
      for (const auto& a : e.args) {
        try {
          Resolve(schema, a.kind, i.ns);
        } catch (const std::runtime_error& err) {
          throw SchemaError(i.file, e.line, err.what());
        }
      }
    }
}

EventOutput EmitEvents(const EventSchema& schema, const std::string& includePrefix) {
  EventOutput out;
  for (const auto& i : schema.interfaces) {
    Emitter emit(schema, i, includePrefix);
    out.files[i.name + ".h"] = emit.Header();
    out.files[i.name + ".cpp"] = emit.Source();
  }
  std::ostringstream h, c;
  h << "// Generated by schemac. Do not edit.\n#pragma once\n\nnamespace LumoGame {\n\nclass ZEventMgr;\n\n"
    << "// One proxy per event interface of the side, in name order without regard to case.\n"
    << "void RegisterLogicEventProxies(ZEventMgr& mgr);\nvoid RegisterUIEventProxies(ZEventMgr& mgr);\n\n"
    << "}  // namespace LumoGame\n";
  c << "// Generated by schemac. Do not edit.\n#include \"" << includePrefix << "/EventProxyList.h\"\n\n"
    << "#include <memory>\n\n";
  for (const auto& i : schema.interfaces) c << "#include \"" << includePrefix << "/" << i.name << ".h\"\n";
  c << "\nnamespace LumoGame {\n";
  RegisterList(c, schema, true);
  RegisterList(c, schema, false);
  c << "\n}  // namespace LumoGame\n";
  out.files["EventProxyList.h"] = h.str();
  out.files["EventProxyList.cpp"] = c.str();
  return out;
}

}  // namespace schemac::events
