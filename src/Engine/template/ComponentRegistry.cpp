/*
 * Turns template text into typed values and finds components by name. Registration fills `types_`
 * through Add; a reader then uses Find to get a component's fields and Parse to check a value
 * against the field's kind. Bad text ends in std::invalid_argument with a readable reason. Node
 * paths and sprite names stay strings here and are looked up later through ApplyContext.
 */
#include "Engine/template/ComponentRegistry.h"

#include <charconv>
#include <stdexcept>

#include "Engine/scene/Node.h"
#include "Engine/template/Theme.h"

namespace engine::tpl {

namespace {

double ParseNumber(std::string_view text) {
  double value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12px" stops at "p" and is rejected.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("expected a number, not '" + std::string(text) + "'");
  }
  return value;
}

// One number fills both parts: "4" gives (4, 4) and "4,-2" gives (4, -2). A space after the comma
// is refused, as from_chars skips no whitespace.
Vec2 ParsePair(std::string_view text) {
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    auto v = static_cast<float>(ParseNumber(text));
    return {v, v};
  }
  return {static_cast<float>(ParseNumber(text.substr(0, comma))),
          static_cast<float>(ParseNumber(text.substr(comma + 1)))};
}

bool ParseFlag(std::string_view text) {
  if (text == "yes" || text == "true" || text == "on" || text == "1") {
    return true;
  }
  if (text == "no" || text == "false" || text == "off" || text == "0") {
    return false;
  }
  throw std::invalid_argument("expected yes or no, not '" + std::string(text) + "'");
}

double ParseChoice(const FieldInfo& field, std::string_view text) {
  for (size_t i = 0; i < field.choices.size(); ++i) {
    if (field.choices[i] == text) {
      return static_cast<double>(i);
    }
  }
  std::string list;
  for (const auto& c : field.choices) {
    list += (list.empty() ? "" : ", ") + c;
  }
  throw std::invalid_argument("expected one of " + list + ", not '" + std::string(text) + "'");
}

}  // namespace

Node* ApplyContext::FindNode(std::string_view path) const {
  // "..", "../x": from the parent.
  Node* from = &node;
  // Each round climbs one parent and cuts three characters: "../../bg" becomes "../bg", then "bg".
  // A bare ".." leaves an empty path, which means the node reached. Climbing past the root leaves
  // null and ends in the throw below.
  while (from != nullptr && (path == ".." || path.starts_with("../"))) {
    from = from->Parent();
    path = path.size() > 2 ? path.substr(3) : std::string_view();
  }
  Node* found = from == nullptr ? nullptr : path.empty() ? from : from->Find(path);
  if (found == nullptr) {
    throw std::invalid_argument("no node '" + std::string(path) + "' under '" + node.Name() + "'");
  }
  return found;
}

ComponentRegistry& ComponentRegistry::Default() {
  // Built on the first call. RegisterEngineComponents must work on `r` and not call Default(),
  // whose static is still being initialised.
  static ComponentRegistry registry = [] {
    ComponentRegistry r;
    RegisterEngineComponents(r);
    return r;
  }();
  return registry;
}

ComponentInfo& ComponentRegistry::Add(std::string name, std::function<Component&(Node&)> attach) {
  // Map entries don't move, so the returned reference survives later Adds. Adding a name again
  // replaces `attach` but keeps the fields already there.
  ComponentInfo& info = types_[name];
  info.name = std::move(name);
  info.attach = std::move(attach);
  return info;
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) const {
  auto found = types_.find(name);
  return found == types_.end() ? nullptr : &found->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, info] : types_) {
    names.push_back(name);
  }
  return names;
}

FieldValue ComponentRegistry::Parse(const FieldInfo& field, std::string_view text) {
  switch (field.kind) {
    case FieldKind::Number:
      return ParseNumber(text);
    case FieldKind::Integer: {
      double v = ParseNumber(text);
      // The cast drops the fraction: 2.5 becomes 2, differs and throws, while "3.0" passes.
      if (v != static_cast<double>(static_cast<int64_t>(v))) {
        throw std::invalid_argument("expected a whole number, not '" + std::string(text) + "'");
      }
      return v;
    }
    case FieldKind::Flag:
      return ParseFlag(text);
    case FieldKind::Colour:
      if (auto colour = ParseThemeColour(text)) {
        return *colour;
      }
      throw std::invalid_argument("expected a colour (#rrggbb or a theme colour), not '" + std::string(text) + "'");
    case FieldKind::Vector:
      return ParsePair(text);
    case FieldKind::Choice:
      return ParseChoice(field, text);
    case FieldKind::Text:
    case FieldKind::Sprite:
    case FieldKind::NodePath:
      if (text.empty() && field.kind != FieldKind::Text) {
        throw std::invalid_argument("expected a name");
      }
      return std::string(text);
  }
  return std::string(text);
}

}  // namespace engine::tpl
