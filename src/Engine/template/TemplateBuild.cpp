// Turning a resolved template into nodes: kinds, components, and the layout words compiled to anchors and
// layout groups.

#include <charconv>
#include <stdexcept>

#include "Engine/content/ContentError.h"
#include "Engine/scene/World.h"
#include "Engine/template/ComponentRegistry.h"
#include "Engine/template/TemplateBuild.h"
#include "Engine/template/TemplateResolve.h"
#include "Engine/template/Theme.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/Text.h"

namespace engine::tpl {

namespace {

using namespace engine::ui;

// How a node arranges its children. Free means no layout group, so each child anchors itself to
// the parent's rectangle. In the other three a group component places the children, except those
// that set `at`.
enum class Flow { Free, Row, Col, Grid };

// Splits at commas, so "8,4" gives {8, 4}. The result is never empty, which lets callers read
// element 0 unchecked: an empty text gives {0}. A piece that does not begin with a number counts
// as 0, even if only a space stands before the digits.
std::vector<float> Numbers(std::string_view text) {
  std::vector<float> out;
  // The `<=` also takes the piece after a last comma, so "4," gives {4, 0}; the last piece sets
  // start to size + 1, which ends the loop.
  for (size_t start = 0; start <= text.size();) {
    size_t comma = std::min(text.find(',', start), text.size());
    float v = 0;
    std::from_chars(text.data() + start, text.data() + comma, v);
    out.push_back(v);
    start = comma + 1;
  }
  return out;
}

float KeyNumber(const TemplateNode& source, std::string_view key, float fallback) {
  const std::string* v = source.Key(key);
  return v != nullptr ? Numbers(*v)[0] : fallback;
}

// pad=all, pad=x,y or pad=left,top,right,bottom.
RectOffset Padding(const TemplateNode& source) {
  const std::string* v = source.Key("pad");
  if (v == nullptr) {
    return {};
  }
  auto n = Numbers(*v);
  auto i = [](float f) { return static_cast<int>(f); };
  if (n.size() == 1) {
    return {i(n[0]), i(n[0]), i(n[0]), i(n[0])};
  }
  if (n.size() == 2) {
    return {i(n[0]), i(n[0]), i(n[1]), i(n[1])};
  }
  // RectOffset takes left, right, top, bottom, so the middle two change places: pad=1,2,3,4 gives
  // left 1, right 3, top 2, bottom 4.
  return {i(n[0]), i(n[2]), i(n[1]), i(n[3])};
}

// A node with several of these gets one flow: grid wins over row, and row over col. AddLayout,
// Children and FreeSize all ask here, so the group that is added and the way the children are
// sized agree.
Flow FlowOf(const TemplateNode& source) {
  if (source.Key("grid") != nullptr) {
    return Flow::Grid;
  }
  if (source.Has("row")) {
    return Flow::Row;
  }
  return source.Has("col") ? Flow::Col : Flow::Free;
}

// at=[corner,]x,y: anchors and pivot at the corner of the parent, moved by x,y.
void PlaceAt(RectTransform& rect, std::string_view value, Vec2 size) {
  // Starts from the centre, and each word found moves one axis only: at=top,0,-20 keeps x at 0.5
  // and sets y to 1, while at=topleft,10,-20 gives corner (0, 1) and offset (10, -20). Y grows
  // upwards, so a negative y moves the node down.
  Vec2 corner(0.5f, 0.5f);
  if (!value.empty() && std::isalpha(static_cast<unsigned char>(value[0])) != 0) {
    size_t comma = value.find(',');
    std::string_view name = value.substr(0, comma);
    if (name.find("top") != std::string_view::npos) corner.y = 1;
    if (name.find("bottom") != std::string_view::npos) corner.y = 0;
    if (name.find("left") != std::string_view::npos) corner.x = 0;
    if (name.find("right") != std::string_view::npos) corner.x = 1;
    // A corner with no numbers leaves the value empty, and the offset stays 0,0.
    value = comma == std::string_view::npos ? std::string_view() : value.substr(comma + 1);
  }
  Vec2 offset(0, 0);
  if (!value.empty()) {
    auto n = Numbers(value);
    offset = {n[0], n.size() > 1 ? n[1] : 0};
  }
  // Both anchors are the same point, so the size delta is the node's whole size and does not
  // depend on the parent's.
  rect.SetAnchors(corner, corner);
  rect.SetPivot(corner);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(offset);
}

// Builds one tree in a single run. Make creates a node and calls Children, which calls Make for
// each child. The closures in deferred_ hold `this` and references into the template, so the
// builder and the template must stay in place until Build has run them.
class Builder {
 public:
  Builder(World& world, const ComponentRegistry& registry, const TemplateBuildContext& context)
      : world_(world), registry_(registry), context_(context) {}

  Node& Build(const TemplateNode& root, Transform* parent) {
    // The root counts as a free child without padding, so it stretches over `parent` unless it
    // sets w, h or at.
    Node& node = Make(root, root.name, parent, Flow::Free, RectOffset{});
    for (auto& apply : deferred_) {
      apply();
    }
    return node;
  }

 private:
  void Children(const TemplateNode& source, Node& node) {
    Flow flow = FlowOf(source);
    // A layout group applies the padding itself, so it is handed to the children only where there
    // is no group; otherwise it would count twice.
    RectOffset pad = flow == Flow::Free ? Padding(source) : RectOffset{};
    for (const TemplateNode& child : source.children) {
      for (int i = 1; i <= child.repeat; ++i) {
        // Copies are numbered from 1: `m_item *3` gives m_item1, m_item2 and m_item3. Unnamed
        // copies stay unnamed, and a single node keeps its name as written.
        std::string name = child.repeat > 1 && !child.name.empty() ? child.name + std::to_string(i) : child.name;
        Node& parent = Intermediate(node, name);
        // For a name without a slash, rfind gives npos and npos + 1 wraps to 0, so the whole name
        // is kept. A child put under an intermediate node is outside this node's layout group,
        // hence Flow::Free.
        Make(child, name.substr(name.rfind('/') + 1), &parent.GetTransform(), &parent == &node ? flow : Flow::Free,
             pad);
      }
    }
  }

  // The node that holds the last segment of a slashed name, made (stretched, plain) where missing.
  Node& Intermediate(Node& node, std::string_view name) {
    Node* current = &node;
    for (size_t slash = name.find('/'); slash != std::string_view::npos; slash = name.find('/')) {
      std::string segment(name.substr(0, slash));
      name = name.substr(slash + 1);
      // Looking before creating lets siblings share a path: `a/x` and `a/y` both end up under one
      // `a`.
      Node* next = current->Find(segment);
      if (next == nullptr) {
        next = &world_.CreateNode(segment, &current->GetTransform());
        RectTransform::Of(*next).Stretch();
      }
      current = next;
    }
    return *current;
  }

  // The order of steps matters. The kind comes first, so that the graphic exists for the keys;
  // component fields come before the graphic keys, so a sprite, color or alpha key has the last
  // word. Size comes after AddComponents, so that it can reuse a LayoutElement attached there.
  Node& Make(const TemplateNode& source, const std::string& name, Transform* parent, Flow parentFlow, RectOffset pad) {
    Node& node = world_.CreateNode(name, parent);
    auto& rect = RectTransform::Of(node);
    AddKind(source, node);
    AddComponents(source, node);
    ApplyGraphicKeys(source, node);
    AddLayout(source, node);
    Size(source, rect, parentFlow, pad);
    if (source.Has("hidden") || source.Has("proto")) {
      node.SetActive(false);
    }
    Children(source, node);
    return node;
  }

  void AddKind(const TemplateNode& source, Node& node) {
    std::string_view kind = KindComponent(source);
    if (kind == "Text") {
      StyleText(source, node.GetOrAddComponent<Text>());
    } else if (kind == "Image") {
      node.GetOrAddComponent<Image>();
    } else if (kind == "RawImage") {
      node.GetOrAddComponent<RawImage>();
    }
  }

  static void StyleText(const TemplateNode& source, Text& text) {
    text.SetRaycastTarget(false);
    text.SetColor(theme::kPaper);
    text.SetFontSize(theme::kBody);
    text.SetAlignment(TextAnchor::MiddleLeft);
    text.SetHorizontalOverflow(TextSettings::Wrap::Overflow);
    text.SetVerticalOverflow(TextSettings::Vertical::Overflow);
    struct Style {
      const char* word;
      int size;
    };
    // The list order decides when a line carries several of these words: with both h1 and small,
    // small sets the size, though h1 still gives the gold colour below.
    for (Style s : {Style{"h1", theme::kH1},
                    {"h2", theme::kH2},
                    {"h3", theme::kH3},
                    {"body", theme::kBody},
                    {"small", theme::kSmall}}) {
      if (source.Has(s.word)) {
        text.SetFontSize(s.size);
      }
    }
    if (source.Has("h1")) {
      text.SetColor(theme::kGold);
    }
    // The alignment words build on each other: wrap moves the text to the top, center and right
    // then keep that top alignment when wrap is present, and right wins over center.
    if (source.Has("wrap")) {
      text.SetHorizontalOverflow(TextSettings::Wrap::Wrap);
      text.SetAlignment(TextAnchor::UpperLeft);
    }
    if (source.Has("center")) {
      text.SetAlignment(source.Has("wrap") ? TextAnchor::UpperCenter : TextAnchor::MiddleCenter);
    }
    if (source.Has("right")) {
      text.SetAlignment(source.Has("wrap") ? TextAnchor::UpperRight : TextAnchor::MiddleRight);
    }
    if (source.hasText) {
      text.SetText(source.Has("bold") ? "<b>" + source.text + "</b>" : source.text);
    }
    // Read after the style words, so `h2 size=22` gives 22; a fraction is cut off.
    if (const std::string* size = source.Key("size")) {
      text.SetFontSize(static_cast<int>(Numbers(*size)[0]));
    }
  }

  void AddComponents(const TemplateNode& source, Node& node) {
    for (const TemplateComponent& c : source.components) {
      const ComponentInfo* info = registry_.Find(c.type);
      if (info == nullptr) {
        throw content::ContentError(source.file, source.line, "unknown component '+" + c.type + "'");
      }
      Component& component = info->attach(node);
      lumo::Ref<Component> ref(&component);
      for (const auto& [field, text] : c.fields) {
        const FieldInfo& f = info->fields.at(field);
        // The text is parsed at once, even for a node path; only applying the value can wait.
        FieldValue value = ComponentRegistry::Parse(f, text);
        // The value and the component reference are copied because they end with this loop pass,
        // while the closure may run much later. The template node, the field info and the built
        // node are held by reference and must outlive Build.
        auto apply = [this, &source, &f, value, ref, &node] {
          try {
            f.apply(*ref, value, ApplyContext{context_.sprite, node});
          } catch (const std::exception& e) {
            // An error from applying a field carries no place of its own, so it is thrown again
            // with the node's file and line.
            throw content::ContentError(source.file, source.line, e.what());
          }
        };
        // Node paths point anywhere in the tree, so they wait until it is whole.
        if (f.kind == FieldKind::NodePath) {
          deferred_.push_back(apply);
        } else {
          apply();
        }
      }
    }
  }

  // These keys do nothing on a node without a graphic, and `sprite` works only on an Image.
  void ApplyGraphicKeys(const TemplateNode& source, Node& node) {
    auto* graphic = node.GetComponent<Graphic>();
    if (graphic == nullptr) {
      return;
    }
    if (const std::string* sprite = source.Key("sprite")) {
      if (auto* image = dynamic_cast<Image*>(graphic)) {
        SpritePtr s = context_.sprite(*sprite);
        // Component fields have run by now, so an image type chosen there stays; only the Simple
        // type is turned into Sliced, to keep the sprite's border from stretching.
        if (s->HasBorder() && image->GetType() == Image::Type::Simple) {
          image->SetType(Image::Type::Sliced);
        }
        image->SetSprite(std::move(s));
      }
    }
    if (const std::string* colour = source.Key("color")) {
      graphic->SetColor(*ParseThemeColour(*colour));
    }
    // Comes after the colour, so that setting the colour cannot overwrite the alpha.
    if (const std::string* alpha = source.Key("alpha")) {
      graphic->SetAlpha(Numbers(*alpha)[0]);
    }
  }

  void AddLayout(const TemplateNode& source, Node& node) {
    Flow flow = FlowOf(source);
    if (flow == Flow::Row || flow == Flow::Col) {
      HorizontalOrVerticalLayoutGroup& group =
          flow == Flow::Row ? static_cast<HorizontalOrVerticalLayoutGroup&>(node.AddComponent<HorizontalLayoutGroup>())
                            : node.AddComponent<VerticalLayoutGroup>();
      group.SetPadding(Padding(source));
      group.SetSpacing(KeyNumber(source, "gap", 0));
      // Children are stretched across the flow only: in a column they fill the width, in a row the
      // height. Along the flow, spare room goes to those with `grow`, as set in Size.
      group.SetChildForceExpandWidth(flow == Flow::Col);
      group.SetChildForceExpandHeight(flow == Flow::Row);
      bool centre = source.Has("center");
      group.SetChildAlignment(flow == Flow::Row ? (centre ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft)
                                                : (centre ? TextAnchor::MiddleCenter : TextAnchor::UpperCenter));
    } else if (flow == Flow::Grid) {
      auto& grid = node.AddComponent<GridLayoutGroup>();
      grid.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
      grid.SetConstraintCount(static_cast<int>(KeyNumber(source, "grid", 1)));
      grid.SetPadding(Padding(source));
      grid.SetSpacing(GridGap(source));
      grid.SetChildAlignment(TextAnchor::UpperCenter);
      grid.SetCellSize(CellSize(source));
    }
    // `fit` sizes the node to its content along its flow: a row by width, a column or grid by
    // height. FreeSize pins the matching edge, so that the node grows away from it.
    if (source.Has("fit") && flow != Flow::Free) {
      auto& fitter = node.AddComponent<ContentSizeFitter>();
      auto preferred = ContentSizeFitter::FitMode::PreferredSize;
      (flow == Flow::Row ? static_cast<void>(fitter.SetHorizontalFit(preferred))
                         : static_cast<void>(fitter.SetVerticalFit(preferred)));
    }
  }

  // gap=both or gap=x,y.
  static Vec2 GridGap(const TemplateNode& source) {
    const std::string* gap = source.Key("gap");
    if (gap == nullptr) {
      return {0, 0};
    }
    auto n = Numbers(*gap);
    // One number serves both axes: gap=8 gives 8,8.
    return {n[0], n.size() > 1 ? n[1] : n[0]};
  }

  // cell=w,h, or the size of the grid's first child.
  static Vec2 CellSize(const TemplateNode& source) {
    if (const std::string* cell = source.Key("cell")) {
      auto n = Numbers(*cell);
      return {n[0], n[1]};
    }
    if (source.children.empty()) {
      return {100, 100};
    }
    const TemplateNode& first = source.children.front();
    // Read from the template, since the child nodes are not built yet. A first child with w=80 and
    // no h gives cells of 80 by 100.
    return {KeyNumber(first, "w", 100), KeyNumber(first, "h", 100)};
  }

  void Size(const TemplateNode& source, RectTransform& rect, Flow parentFlow, RectOffset pad) {
    const std::string* w = source.Key("w");
    const std::string* h = source.Key("h");
    Vec2 size(w != nullptr ? Numbers(*w)[0] : 100, h != nullptr ? Numbers(*h)[0] : 100);
    if (const std::string* at = source.Key("at")) {
      if (parentFlow != Flow::Free) {
        // Without this the parent's group would move the node away from its `at` place.
        rect.GetNode().AddComponent<LayoutElement>().SetIgnoreLayout(true);
      }
      PlaceAt(rect, *at, size);
      return;
    }
    if (parentFlow == Flow::Free) {
      FreeSize(source, rect, w != nullptr, h != nullptr, size, pad);
      return;
    }
    if (parentFlow == Flow::Grid) {
      // The grid's cell size rules here, so the child's own w and h are not applied to it.
      return;
    }
    auto& element = rect.GetNode().GetOrAddComponent<LayoutElement>();
    // Along the flow a size is kept; across it, it is only preferred, so that a row or column never grows
    // wider than its parent for the sake of one child.
    if (w != nullptr) {
      element.SetPreferredWidth(size.x);
      // In a row, w=200 sets preferred and minimum width to 200, so the row cannot squeeze it; in
      // a column the minimum is -1, which means none, and the child may become narrower.
      element.SetMinWidth(parentFlow == Flow::Row ? size.x : -1);
    }
    if (h != nullptr) {
      element.SetPreferredHeight(size.y);
      element.SetMinHeight(parentFlow == Flow::Col ? size.y : -1);
    }
    // Only `grow` takes the spare room along the flow, whatever the node's own children would ask for.
    float flexible = source.Has("grow") ? 1 : 0;
    (parentFlow == Flow::Col ? element.SetFlexibleHeight(flexible) : element.SetFlexibleWidth(flexible));
  }

  // Out of any flow, a node stretches over its parent (inside the parent's padding) on each axis it is not
  // given a size for, and is centred on the others; `fit` pins a column or grid to the top and a row to the left.
  static void FreeSize(const TemplateNode& source, RectTransform& rect, bool hasW, bool hasH, Vec2 size,
                       RectOffset pad) {
    // On an axis with a size both anchors meet at 0.5; on one without they span 0 to 1, and the
    // size delta is then relative to the parent's size.
    Vec2 min(hasW ? 0.5f : 0, hasH ? 0.5f : 0);
    Vec2 max(hasW ? 0.5f : 1, hasH ? 0.5f : 1);
    Vec2 pivot(0.5f, 0.5f);
    Flow flow = FlowOf(source);
    // A grid grows downwards as a column does.
    const bool fitsDown = source.Has("fit") && (flow == Flow::Col || flow == Flow::Grid);
    if (fitsDown) {
      min.y = max.y = pivot.y = 1;
    } else if (source.Has("fit") && flow == Flow::Row) {
      min.x = max.x = pivot.x = 0;
    }
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    // With pad=10,20,30,40 and no w or h, the delta is (-40, -60) and the shift (-10, 10), which
    // leaves gaps of 10 left, 20 top, 30 right and 40 bottom.
    Vec2 delta(hasW ? size.x : -static_cast<float>(pad.Horizontal()),
               hasH ? size.y : -static_cast<float>(pad.Vertical()));
    rect.SetSizeDelta(delta);
    Vec2 shift(hasW ? 0 : static_cast<float>(pad.left - pad.right) / 2,
               hasH ? 0 : static_cast<float>(pad.bottom - pad.top) / 2);
    if (fitsDown) {
      // The pivot is on the top edge here, so the full top padding moves the node down, not half
      // the difference: a top padding of 20 gives -20.
      shift.y = -static_cast<float>(pad.top);
    }
    rect.SetAnchoredPosition(shift);
  }

  World& world_;
  const ComponentRegistry& registry_;
  const TemplateBuildContext& context_;
  // Node path fields waiting for the whole tree, run in the order they were met.
  std::vector<std::function<void()>> deferred_;
};

}  // namespace

Node& BuildTemplate(const TemplateNode& resolved, Transform* parent, const TemplateBuildContext& context) {
  return Builder(World::Current(), ComponentRegistry::Default(), context).Build(resolved, parent);
}

}  // namespace engine::tpl
