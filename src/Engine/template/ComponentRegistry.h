#pragma once

// Components by name, with the fields a template may set on them: `+Image sprite=panel color=gold`.
//
// A field's value is checked when the template is read (at content build), and applied when the template
// becomes nodes. Fields that name nodes (`graphic=m_imgOn`) are paths from the component's node, resolved once
// the whole tree exists.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/render/Color.h"
#include "Engine/render/Texture.h"
#include "Engine/scene/Node.h"

namespace engine::tpl {

enum class FieldKind { Number, Integer, Flag, Text, Colour, Vector, Sprite, NodePath, Choice };

// A parsed field value: numbers, a flag, a text (also sprite names, node paths and choices), a colour or a pair.
using FieldValue = std::variant<double, bool, std::string, Color, Vec2>;

// What applying a field can reach: sprites by name and nodes by path.
struct ApplyContext {
  std::function<SpritePtr(std::string_view)> sprite;  // throws for an unknown sprite
  Node& node;                                         // the component's node
  Node* FindNode(std::string_view path) const;        // throws for a missing node
};

struct FieldInfo {
  FieldKind kind = FieldKind::Number;
  std::vector<std::string> choices;  // for Choice: the index of the pick is passed as a Number
  std::function<void(Component&, const FieldValue&, const ApplyContext&)> apply;
};

struct ComponentInfo {
  std::string name;
  // Gets the node's component of this type, or adds one.
  std::function<Component&(Node&)> attach;
  std::map<std::string, FieldInfo, std::less<>> fields;
};

class ComponentRegistry {
 public:
  // The engine's components; later layers may add theirs.
  static ComponentRegistry& Default();

  ComponentInfo& Add(std::string name, std::function<Component&(Node&)> attach);
  const ComponentInfo* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Parses a field value for its kind; throws std::invalid_argument with the reason.
  static FieldValue Parse(const FieldInfo& field, std::string_view text);

 private:
  std::map<std::string, ComponentInfo, std::less<>> types_;
};

// A registration helper: typed setters for the fields of component T.
template <class T>
class ComponentFields {
 public:
  explicit ComponentFields(ComponentInfo& info) : info_(info) {}

  template <class Value, class Fn>
  ComponentFields& Field(const std::string& name, FieldKind kind, Fn fn) {
    info_.fields[name] = FieldInfo{kind, {}, [fn](Component& c, const FieldValue& v, const ApplyContext& ctx) {
                                     fn(static_cast<T&>(c), std::get<Value>(v), ctx);
                                   }};
    return *this;
  }
  ComponentFields& Number(const std::string& name, std::function<void(T&, float)> set) {
    return Field<double>(name, FieldKind::Number,
                         [set](T& c, double v, const ApplyContext&) { set(c, static_cast<float>(v)); });
  }
  ComponentFields& Integer(const std::string& name, std::function<void(T&, int)> set) {
    return Field<double>(name, FieldKind::Integer,
                         [set](T& c, double v, const ApplyContext&) { set(c, static_cast<int>(v)); });
  }
  ComponentFields& Flag(const std::string& name, std::function<void(T&, bool)> set) {
    return Field<bool>(name, FieldKind::Flag, [set](T& c, bool v, const ApplyContext&) { set(c, v); });
  }
  ComponentFields& Text(const std::string& name, std::function<void(T&, const std::string&)> set) {
    return Field<std::string>(name, FieldKind::Text,
                              [set](T& c, const std::string& v, const ApplyContext&) { set(c, v); });
  }
  ComponentFields& Colour(const std::string& name, std::function<void(T&, const engine::Color&)> set) {
    return Field<engine::Color>(name, FieldKind::Colour,
                                [set](T& c, const engine::Color& v, const ApplyContext&) { set(c, v); });
  }
  ComponentFields& Vector(const std::string& name, std::function<void(T&, Vec2)> set) {
    return Field<Vec2>(name, FieldKind::Vector, [set](T& c, Vec2 v, const ApplyContext&) { set(c, v); });
  }
  ComponentFields& Sprite(const std::string& name, std::function<void(T&, SpritePtr)> set) {
    return Field<std::string>(name, FieldKind::Sprite,
                              [set](T& c, const std::string& v, const ApplyContext& ctx) { set(c, ctx.sprite(v)); });
  }
  ComponentFields& NodeRef(const std::string& name, std::function<void(T&, Node&)> set) {
    return Field<std::string>(name, FieldKind::NodePath,
                              [set](T& c, const std::string& v, const ApplyContext& ctx) { set(c, *ctx.FindNode(v)); });
  }
  template <class E>
  ComponentFields& Choice(const std::string& name, std::vector<std::string> choices, std::function<void(T&, E)> set) {
    Field<double>(name, FieldKind::Choice,
                  [set](T& c, double v, const ApplyContext&) { set(c, static_cast<E>(static_cast<int>(v))); });
    info_.fields[name].choices = std::move(choices);
    return *this;
  }

 private:
  ComponentInfo& info_;
};

// Registers component T under `name`, attached with GetOrAddComponent.
template <class T>
ComponentFields<T> Register(ComponentRegistry& registry, std::string name) {
  return ComponentFields<T>(
      registry.Add(std::move(name), [](Node& node) -> Component& { return node.GetOrAddComponent<T>(); }));
}

// The theme's named colours ("gold", "jade", "ink", "paper", ...), or "#rrggbb[aa]".
std::optional<Color> ParseThemeColour(std::string_view text);

}  // namespace engine::tpl
