/*
 * Expands templates into full trees and checks the result. Resolver copies a source tree; where a
 * node names a stock part, or its name prefix implies one, it resolves that part first and lays
 * the node's own settings, text, slots and children over it. Checker then walks a tree and throws
 * at the first thing it does not accept. The check has to come after resolving, because slot keys
 * and texts that label an inner node would fail it before they are moved. Errors carry the file
 * and line kept in the node at fault.
 */
#include "Engine/template/TemplateResolve.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "Engine/content/ContentError.h"
#include "Engine/template/ComponentRegistry.h"
#include "Engine/template/Theme.h"

namespace engine::tpl {

namespace {

// Each step into a child or a stock part counts, so plain nesting uses up the limit as well.
// Without it, a part that inherits itself would recurse without end. The root is depth 0; 24 still
// passes and 25 fails.
constexpr int kMaxDepth = 24;

[[noreturn]] void Fail(const TemplateNode& source, const std::string& reason) {
  throw content::ContentError(source.file, source.line, reason);
}

// Without a slash, find gives npos and the whole name comes back; `a/b/c` gives `a`.
std::string_view FirstSegment(std::string_view name) { return name.substr(0, name.find('/')); }

std::string_view LastSegment(std::string_view name) {
  size_t slash = name.rfind('/');
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The first node under `root` (not `root` itself), depth first, that matches.
TemplateNode* FindBelow(TemplateNode& root, const std::function<bool(const TemplateNode&)>& match) {
  // A child's whole subtree is searched before its next sibling, so a deep match under the first
  // child wins over a shallow one under the second. The pointer returned holds only until a
  // children list on its path changes.
  for (TemplateNode& child : root.children) {
    if (match(child)) {
      return &child;
    }
    if (TemplateNode* found = FindBelow(child, match)) {
      return found;
    }
  }
  return nullptr;
}

// The shallowest match under `root`, breadth first: a part's own label before the labels of parts inside it.
TemplateNode* FindNearest(TemplateNode& root, const std::function<bool(const TemplateNode&)>& match) {
  std::vector<TemplateNode*> level = {&root};
  while (!level.empty()) {
    std::vector<TemplateNode*> next;
    for (TemplateNode* node : level) {
      for (TemplateNode& child : node->children) {
        if (match(child)) {
          return &child;
        }
        next.push_back(&child);
      }
    }
    level = std::move(next);
  }
  return nullptr;
}

// Rows, columns, stacks and grids exclude one another. The grid is a key because it carries a
// number, the others are words.
bool SetsLayout(const TemplateNode& source) {
  return source.Has("row") || source.Has("col") || source.Has("stack") || source.Key("grid") != nullptr;
}

// Lays `src`'s own settings over `dst`: layout replaces layout, other words add, keys and fields override.
void Overlay(TemplateNode& dst, const TemplateNode& src) {
  // Words otherwise only add up: a stock part with `row` under a source with `col` would end up
  // with both. A source that picks no layout keeps the stock part's.
  if (SetsLayout(src)) {
    std::erase_if(dst.words, [](const std::string& w) { return w == "row" || w == "col" || w == "stack"; });
    dst.keys.Erase("grid");
  }
  for (const std::string& word : src.words) {
    if (!dst.Has(word)) {
      dst.words.push_back(word);
    }
  }
  for (const auto& [key, value] : src.keys) {
    dst.keys.Set(key, value);
  }
  for (const TemplateComponent& component : src.components) {
    // Components are matched by type, so a source that sets one field of a stock component keeps
    // its other fields.
    auto same = std::ranges::find(dst.components, component.type, &TemplateComponent::type);
    if (same == dst.components.end()) {
      dst.components.push_back(component);
    } else {
      for (const auto& [field, value] : component.fields) {
        same->fields.Set(field, value);
      }
    }
  }
  // `hasText` tells an empty quoted text, which blanks the stock part's text, from no text at all,
  // which keeps it.
  if (src.hasText) {
    dst.text = src.text;
    dst.hasText = true;
  }
  // Taken over unconditionally: a stock part's repeat count is not inherited, and later errors
  // point at the line that uses the part, not at the part.
  dst.repeat = src.repeat;
  dst.file = src.file;
  dst.line = src.line;
}

// Keys that are not node keys name a slot of the stock part: `fill=m_imgProgressBar` renames the node marked
// `slot=fill`.
void ApplySlots(TemplateNode& node) {
  // Collected first and erased after the loop, since erasing inside it would change the list being
  // walked.
  std::vector<std::string> used;
  for (const auto& [key, value] : node.keys) {
    if (IsNodeKey(key)) {
      continue;
    }
    TemplateNode* slot = FindBelow(node, [&](const TemplateNode& s) {
      const std::string* name = s.Key("slot");
      return name != nullptr && *name == key;
    });
    if (slot == nullptr) {
      Fail(node, "unknown key '" + key + "'" + (node.base.empty() ? "" : " for " + node.base));
    }
    // From now on KindComponent and MergeChild go by the new name, so a slot renamed to `m_imgBar`
    // counts as an Image and is found by a child called `m_imgBar`.
    slot->name = value;
    used.push_back(key);
  }
  // A used key must go, or Checker would refuse it as unknown.
  for (const auto& key : used) {
    node.keys.Erase(key);
  }
}

// A quoted text on a node that is not a text labels its slot=text node, or else its first text.
void PlaceText(TemplateNode& node) {
  // A node that is a text itself, by its name prefix or by a `+Text` component, keeps its text.
  if (!node.hasText || KindComponent(node) == "Text" ||
      std::ranges::any_of(node.components, [](const TemplateComponent& c) { return c.type == "Text"; })) {
    return;
  }
  TemplateNode* target = FindNearest(node, [](const TemplateNode& s) {
    const std::string* slot = s.Key("slot");
    return slot != nullptr && *slot == "text";
  });
  if (target == nullptr) {
    // This fallback goes by name prefix only, and depth first, so it may pick a text nested deep
    // in the first child.
    target = FindBelow(node, [](const TemplateNode& s) { return KindComponent(s) == "Text"; });
  }
  if (target == nullptr) {
    Fail(node, "the text \"" + node.text + "\" has no text node to go to");
  }
  target->text = node.text;
  target->hasText = true;
  // The text has moved, so a second call finds nothing to do and Checker sees no text on a node
  // that is none.
  node.hasText = false;
  node.text.clear();
}

// Names a path look-up sees under `node`: through unnamed wrappers, with the first segment of slashed names.
void CheckNames(const TemplateNode& node, std::map<std::string, const TemplateNode*, std::less<>>& names) {
  for (const TemplateNode& child : node.children) {
    // An unnamed child adds its children to the same map, so two names clash even when they sit in
    // different wrappers.
    if (child.name.empty()) {
      CheckNames(child, names);
      continue;
    }
    std::string_view first = FirstSegment(child.name);
    bool plain = first.size() == child.name.size();
    auto found = names.find(first);
    // `a/x` and `a/y` may stand together, while `a` beside `a/x` fails in either order. Null in
    // the map marks a first segment taken from a slashed name. A node with a repeat count may
    // reuse a name, but its name is still entered and blocks a later single node.
    if (found != names.end() && (plain || found->second != nullptr) && child.repeat == 1) {
      Fail(child, "duplicate name '" + std::string(first) + "'");
    }
    // A slashed name's intermediate node may be shared; a plain name may not.
    names[std::string(first)] = plain ? &child : nullptr;
  }
}

class Resolver {
 public:
  explicit Resolver(const TemplateLookup& lookup) : lookup_(lookup) {}

  TemplateNode Resolve(const TemplateNode& source, int depth) {
    if (depth > kMaxDepth) {
      Fail(source, "stock parts nest too deep: does '" + source.base + "' inherit itself?");
    }
    std::string base = BaseOf(source);
    TemplateNode out;
    if (base.empty()) {
      // Copies the node's own settings; the children are dropped and come back one by one,
      // resolved, in the same order.
      out = source;
      out.children.clear();
      for (const TemplateNode& child : source.children) {
        out.children.push_back(Resolve(child, depth + 1));
      }
    } else {
      const TemplateNode* stock = lookup_(base);
      if (stock == nullptr) {
        Fail(source, "unknown stock part '" + base + "'");
      }
      // Children merge by name into the stock part, so two of the same name would silently become one.
      std::map<std::string, const TemplateNode*, std::less<>> own;
      CheckNames(source, own);
      // The part may inherit another part itself, so it is made whole before the source is laid
      // over it.
      out = Resolve(*stock, depth + 1);
      // Replaces the stock part's root name even when the source has none; `base` is kept for the
      // error text in ApplySlots.
      out.name = source.name;
      out.base = base;
      Overlay(out, source);
      // The node's own text and slots go to the stock part's nodes before its children join them.
      ApplySlots(out);
      PlaceText(out);
      for (const TemplateNode& child : source.children) {
        MergeChild(out, child, depth + 1);
      }
    }
    // For a node without a stock part this is the only pass, made once its children are in place.
    // After the stock branch it finds nothing left, as the pass above has erased the slot keys and
    // moved the text.
    ApplySlots(out);
    PlaceText(out);
    return out;
  }

 private:
  // A base written in the template wins over the one its name prefix implies. An empty result
  // means no stock part.
  std::string BaseOf(const TemplateNode& source) const {
    if (!source.base.empty()) {
      return source.base;
    }
    const NamePrefix* prefix = PrefixOf(source.name);
    return prefix != nullptr && prefix->stock != nullptr ? prefix->stock : "";
  }

  // A child of a node that inherits a stock part overrides the stock node of its name, or else joins the
  // stock part's content node.
  void MergeChild(TemplateNode& out, const TemplateNode& child, int depth) {
    // Searched anew for each child, at any depth of the stock part, since merging an earlier child
    // may have moved nodes. An unnamed child never overrides anything.
    TemplateNode* target =
        child.name.empty() ? nullptr : FindBelow(out, [&](const TemplateNode& s) { return s.name == child.name; });
    if (target == nullptr) {
      TemplateNode* content = FindBelow(out, [](const TemplateNode& s) { return s.Has("content"); });
      (content != nullptr ? *content : out).children.push_back(Resolve(child, depth));
      return;
    }
    // A child that writes out its own stock part replaces the node whole, with its settings and
    // children. One whose name merely implies a part, such as `m_btnOk`, goes on below and is laid
    // over the node already there.
    if (!child.base.empty()) {
      *target = Resolve(child, depth);
      return;
    }
    // Same order as in Resolve: settings, slots, text, then children, so that the text cannot land
    // in a node the children add.
    Overlay(*target, child);
    ApplySlots(*target);
    PlaceText(*target);
    for (const TemplateNode& grandchild : child.children) {
      MergeChild(*target, grandchild, depth + 1);
    }
  }

  // Held by reference, so the lookup must outlive the resolver, which here lives for one call
  // only.
  const TemplateLookup& lookup_;
};

// Checks of one resolved node.
class Checker {
 public:
  Checker(const ComponentRegistry& registry, const std::function<bool(std::string_view)>& knownSprite)
      : registry_(registry), knownSprite_(knownSprite) {}

  void Check(const TemplateNode& node) {
    for (const std::string& word : node.words) {
      if (!IsNodeWord(word)) {
        Fail(node, "unknown word '" + word + "'");
      }
    }
    for (const auto& [key, value] : node.keys) {
      CheckKey(node, key, value);
    }
    for (const TemplateComponent& component : node.components) {
      CheckComponent(node, component);
    }
    // PlaceText leaves a text only on a text node, so this holds for every resolved node.
    if (node.hasText && KindComponent(node) != "Text" &&
        std::ranges::none_of(node.components, [](const TemplateComponent& c) { return c.type == "Text"; })) {
      Fail(node, "the text \"" + node.text + "\" has no text node to go to");
    }
    std::map<std::string, const TemplateNode*, std::less<>> names;
    // Each node starts with an empty map, so the same name may appear again under different named
    // parents.
    CheckNames(node, names);
    for (const TemplateNode& child : node.children) {
      Check(child);
    }
  }

 private:
  void CheckKey(const TemplateNode& node, const std::string& key, const std::string& value) {
    auto numbers = [&](size_t minCount, size_t maxCount) { return Numbers(node, key, value, minCount, maxCount); };
    if (key == "w" || key == "h" || key == "size" || key == "alpha" || key == "grid") {
      // The numbers are dropped: the call is made for the error it throws on a bad value or count.
      numbers(1, 1);
    } else if (key == "gap") {
      // `gap=4,8` passes only beside a `grid` key.
      if (numbers(1, 2).size() == 2 && node.Key("grid") == nullptr) {
        Fail(node, "only a grid takes two gaps");
      }
    } else if (key == "pad") {
      if (numbers(1, 4).size() == 3) {
        Fail(node, "pad takes 1, 2 or 4 numbers");
      }
    } else if (key == "cell") {
      numbers(2, 2);
    } else if (key == "at") {
      CheckAt(node, value);
    } else if (key == "sprite") {
      CheckSprite(node, value);
    } else if (key == "color") {
      if (!ParseThemeColour(value)) {
        Fail(node, "expected a colour (#rrggbb or a theme colour), not '" + value + "'");
      }
    } else if (key != "slot") {
      // `slot` alone passes with any value, since it stays on the stock part's nodes as a mark.
      Fail(node, "unknown key '" + key + "'");
    }
  }

  static std::vector<double> Numbers(const TemplateNode& node, const std::string& key, std::string_view value,
                                     size_t minCount, size_t maxCount) {
    std::vector<double> out;
    FieldInfo number{FieldKind::Number, {}, nullptr};
    // `<=` lets the piece after the last comma through even when it is empty, so `4,` hands Parse
    // `4` and an empty text instead of passing as one number.
    for (size_t start = 0; start <= value.size();) {
      size_t comma = std::min(value.find(',', start), value.size());
      try {
        out.push_back(std::get<double>(ComponentRegistry::Parse(number, value.substr(start, comma - start))));
      } catch (const std::invalid_argument& e) {
        Fail(node, key + "=: " + e.what());
      }
      start = comma + 1;
    }
    if (out.size() < minCount || out.size() > maxCount) {
      Fail(node, key + "= takes " + std::to_string(minCount) +
                     (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers");
    }
    return out;
  }

  // Takes `10,20`, `topright` or `topright,10,20`. In the last, the first comma is at 8, the
  // corner is cut off and `10,20` must then give exactly two numbers. A first piece that starts
  // with a letter is read as a corner.
  static void CheckAt(const TemplateNode& node, std::string_view value) {
    size_t comma = value.find(',');
    std::string_view first = value.substr(0, comma);
    if (!first.empty() && std::isalpha(static_cast<unsigned char>(first[0])) != 0) {
      static const std::set<std::string, std::less<>> corners = {
          "center", "top", "bottom", "left", "right", "topleft", "topright", "bottomleft", "bottomright"};
      if (!corners.contains(first)) {
        Fail(node, "at= takes a corner (center, top, topright, ...) and x,y; not '" + std::string(first) + "'");
      }
      if (comma == std::string_view::npos) {
        return;
      }
      value = value.substr(comma + 1);
    }
    Numbers(node, "at", value, 2, 2);
  }

  void CheckSprite(const TemplateNode& node, const std::string& name) {
    // An empty function switches the sprite check off.
    if (knownSprite_ && !knownSprite_(name)) {
      Fail(node, "unknown sprite '" + name + "'");
    }
  }

  void CheckComponent(const TemplateNode& node, const TemplateComponent& source) {
    const ComponentInfo* info = registry_.Find(source.type);
    if (info == nullptr) {
      Fail(node, "unknown component '+" + source.type + "'");
    }
    for (const auto& [name, value] : source.fields) {
      auto field = info->fields.find(name);
      if (field == info->fields.end()) {
        Fail(node, "unknown field '" + name + "' of +" + source.type);
      }
      try {
        // Run only for its error; the parsed value is not kept.
        ComponentRegistry::Parse(field->second, value);
      } catch (const std::invalid_argument& e) {
        Fail(node, "+" + source.type + " " + name + "=: " + e.what());
      }
      if (field->second.kind == FieldKind::Sprite) {
        CheckSprite(node, value);
      }
    }
  }

  const ComponentRegistry& registry_;
  const std::function<bool(std::string_view)>& knownSprite_;
};

}  // namespace

// Goes by the name alone and ignores a `+Text` component, which is why PlaceText and Check look
// for that themselves. The view refers to a literal in the prefix table, not to `source`.
std::string_view KindComponent(const TemplateNode& source) {
  const NamePrefix* prefix = PrefixOf(LastSegment(source.name));
  return prefix != nullptr && prefix->component != nullptr ? prefix->component : "";
}

TemplateNode Resolve(const TemplateNode& source, const TemplateLookup& lookup) {
  return Resolver(lookup).Resolve(source, 0);
}

void CheckResolved(const TemplateNode& root, const ComponentRegistry& registry,
                   const std::function<bool(std::string_view)>& knownSprite) {
  Checker(registry, knownSprite).Check(root);
}

}  // namespace engine::tpl
