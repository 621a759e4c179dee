#pragma once

// Event interfaces: the `interface` and `types` forms of the schema, and the C++ they become (one header and one
// source per interface, and the two registration lists).

#include <map>
#include <string>
#include <vector>

namespace schemac::events {

struct Arg {
  std::string name;
  std::string kind;  // a base kind or a declared type, optionally followed by "[]"
};

struct Event {
  enum What { Method, IdOnly, Opener } what = Method;
  std::string name;
  std::vector<Arg> args;
  std::string doc;
  int line = 0;
};

struct Interface {
  std::string name;
  std::string ns;
  bool logic = false;
  std::vector<std::string> doc;
  std::vector<Event> events;
  std::string file;  // the schema file, for messages
};

// A type that event arguments name, declared elsewhere.
struct TypeDecl {
  std::string ns;  // "" for the global namespace
  std::string name;
  std::string tag;    // class, struct or enum
  std::string under;  // an enumeration's kind
  bool byValue = false;
  int line = 0;
};

struct EventSchema {
  std::vector<Interface> interfaces;
  std::map<std::string, TypeDecl> types;
};

// Adds the declarations of one file; throws SchemaError naming file and line.
void ParseEvents(const std::string& path, const std::string& text, EventSchema& into);
// Checks every argument kind and the limits of a method (at most four arguments).
void CheckEvents(const EventSchema& schema);

struct EventOutput {
  std::map<std::string, std::string> files;  // path under the output folder -> text
};
EventOutput EmitEvents(const EventSchema& schema, const std::string& includePrefix);

}  // namespace schemac::events
