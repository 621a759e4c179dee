// The engine's components as templates name them.

#include "Engine/animation/Animator.h"
#include "Engine/animation/SkeletonRenderer.h"
#include "Engine/audio/AudioSource.h"
#include "Engine/content/ContentLibrary.h"
#include "Engine/effects/LineRenderer.h"
#include "Engine/effects/ParticleSystem.h"
#include "Engine/effects/TrailRenderer.h"
#include "Engine/render/SpriteRenderer.h"
#include "Engine/scene/Node.h"
#include "Engine/template/ComponentRegistry.h"
#include "Engine/template/Theme.h"
#include "Engine/template/UiEffects.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/InputField.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/ScrollRect.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"

namespace engine::tpl {

namespace {

using namespace engine::ui;

// Row by row from the top left. The position in this list is cast to TextAnchor, so the order has
// to follow that enum's values: "center" is passed as 4 and "lowerleft" as 6.
const std::vector<std::string> kAnchors = {"upperleft", "top",       "upperright", "left",      "center",
                                           "right",     "lowerleft", "bottom",     "lowerright"};

// Adds the fields that Image and Text have in common; T needs the four setters used here. They go
// into the registry entry behind `f`, so the caller can go on adding its own fields. A later field
// of the same name would replace one of these.
template <class T>
void GraphicFields(ComponentFields<T>& f) {
  f.Colour("color", [](T& g, const Color& c) { g.SetColor(c); })
      .Number("alpha", [](T& g, float a) { g.SetAlpha(a); })
      .Flag("raycast", [](T& g, bool v) { g.SetRaycastTarget(v); })
      .Flag("grey", [](T& g, bool v) { g.SetGrey(v); });
}

void RegisterGraphics(ComponentRegistry& r) {
  // Held in a named variable because GraphicFields takes a non-const reference, which a temporary
  // can't bind to. The variable just refers to the registry's entry, so nothing is lost when it
  // goes out of scope.
  auto image = Register<Image>(r, "Image");
  GraphicFields(image);
  // A choice becomes its enum by position, so the word lists must keep the order of the enum's
  // values: `type=filled` arrives as 3 and `fillMethod=radial90` as 2. Insert a new word where its
  // enum value stands, not simply at the end.
  image
      .Sprite("sprite",
              [](Image& i, SpritePtr s) {
                // Worked out before `s` is moved away on the next line. A sprite with a border
                // switches a simple image to sliced, so a template needn't write `type=sliced`. A
                // `tiled` or `filled` type applied earlier is kept, and a type applied afterwards
                // replaces the sliced one.
                bool sliced = s != nullptr && s->HasBorder() && i.GetType() == Image::Type::Simple;
                i.SetSprite(std::move(s));
                if (sliced) {
                  i.SetType(Image::Type::Sliced);
                }
              })
      .Choice<Image::Type>("type", {"simple", "sliced", "tiled", "filled"},
                           [](Image& i, Image::Type t) { i.SetType(t); })
      .Choice<Image::FillMethod>("fillMethod", {"horizontal", "vertical", "radial90", "radial180", "radial360"},
                                 [](Image& i, Image::FillMethod m) { i.SetFillMethod(m); })
      .Number("fill", [](Image& i, float v) { i.SetFillAmount(v); })
      .Integer("fillOrigin", [](Image& i, int v) { i.SetFillOrigin(v); })
      .Flag("preserveAspect", [](Image& i, bool v) { i.SetPreserveAspect(v); })
      .Flag("fillCenter", [](Image& i, bool v) { i.SetFillCenter(v); })
      .Number("pixelsPerUnit", [](Image& i, float v) { i.SetPixelsPerUnitMultiplier(v); });

  auto text = Register<Text>(r, "Text");
  GraphicFields(text);
  // `bestFit` both turns best fit on and gives its two sizes: `bestFit=12,30` calls
  // SetBestFit(true, 12, 30), a single number is used for both, and fractions are cut off.
  // `wrap=no` lets lines overflow sideways, while `overflow=no` truncates vertically.
  text.Text("text", [](Text& t, const std::string& s) { t.SetText(s); })
      .Integer("size", [](Text& t, int v) { t.SetFontSize(v); })
      .Choice<TextAnchor>("align", kAnchors, [](Text& t, TextAnchor a) { t.SetAlignment(a); })
      .Flag(
          "wrap",
          [](Text& t, bool v) { t.SetHorizontalOverflow(v ? TextSettings::Wrap::Wrap : TextSettings::Wrap::Overflow); })
      .Flag("overflow",
            [](Text& t, bool v) {
              t.SetVerticalOverflow(v ? TextSettings::Vertical::Overflow : TextSettings::Vertical::Truncate);
            })
      .Flag("rich", [](Text& t, bool v) { t.SetRichText(v); })
      .Number("lineSpacing", [](Text& t, float v) { t.SetLineSpacing(v); })
      .Vector("bestFit", [](Text& t, Vec2 v) { t.SetBestFit(true, static_cast<int>(v.x), static_cast<int>(v.y)); });

  // Distances are pairs, so `distance=2` means (2, 2) and `distance=2,-2` gives the axes different
  // signs.
  Register<Outline>(r, "Outline")
      .Colour("color", [](Outline& o, const Color& c) { o.SetEffectColor(c); })
      .Vector("distance", [](Outline& o, Vec2 d) { o.SetEffectDistance(d); });
  Register<Shadow>(r, "Shadow")
      .Colour("color", [](Shadow& o, const Color& c) { o.SetEffectColor(c); })
      .Vector("distance", [](Shadow& o, Vec2 d) { o.SetEffectDistance(d); });
  // The `ui::` is needed: engine::Gradient, used for particles and trails below, is visible here
  // too, and the bare name would be ambiguous.
  Register<ui::Gradient>(r, "Gradient")
      .Colour("top", [](ui::Gradient& g, const Color& c) { g.SetTop(c); })
      .Colour("bottom", [](ui::Gradient& g, const Color& c) { g.SetBottom(c); })
      .Colour("left", [](ui::Gradient& g, const Color& c) { g.SetLeft(c); })
      .Colour("right", [](ui::Gradient& g, const Color& c) { g.SetRight(c); });
}

// Fields made with NodeRef receive a node that exists, because FindNode throws for a missing one.
// The path starts at the control's own node, so `handle=area/knob` finds a descendant and
// `target=..` the parent.
void RegisterControls(ComponentRegistry& r) {
  Register<Button>(r, "Button").Flag("interactable", [](Button& b, bool v) { b.SetInteractable(v); });
  // `group` uses GetOrAddComponent: toggles that name the same node share one ToggleGroup, which
  // is created there if the node has none. `graphic` and `target` use GetComponent and add
  // nothing, so the graphic has to be on the named node by the time the reference is applied.
  Register<Toggle>(r, "Toggle")
      .Flag("on", [](Toggle& t, bool v) { t.SetIsOnWithoutNotify(v); })
      .NodeRef("graphic", [](Toggle& t, Node& n) { t.SetGraphic(n.GetComponent<Graphic>()); })
      .NodeRef("group", [](Toggle& t, Node& n) { t.SetGroup(&n.GetOrAddComponent<ToggleGroup>()); })
      .NodeRef("target", [](Toggle& t, Node& n) { t.SetTargetGraphic(n.GetComponent<Graphic>()); });
  Register<ToggleGroup>(r, "ToggleGroup").Flag("allowOff", [](ToggleGroup& g, bool v) { g.SetAllowSwitchOff(v); });
  Register<Slider>(r, "Slider")
      .Number("min", [](Slider& s, float v) { s.SetMinValue(v); })
      .Number("max", [](Slider& s, float v) { s.SetMaxValue(v); })
      .Number("value", [](Slider& s, float v) { s.SetValueWithoutNotify(v); })
      .Flag("whole", [](Slider& s, bool v) { s.SetWholeNumbers(v); })
      .Flag("interactable", [](Slider& s, bool v) { s.SetInteractable(v); })
      .NodeRef("fillRect", [](Slider& s, Node& n) { s.SetFillRect(&RectTransform::Of(n)); })
      .NodeRef("handle", [](Slider& s, Node& n) { s.SetHandleRect(&RectTransform::Of(n)); })
      .NodeRef("target", [](Slider& s, Node& n) { s.SetTargetGraphic(n.GetComponent<Graphic>()); });
  // `contentType` is also matched by position: `password` is passed as 6 and `pin` as 7. A `limit`
  // of 2.5 is refused when the value is parsed and never reaches the setter.
  Register<InputField>(r, "InputField")
      .NodeRef("textComponent", [](InputField& f, Node& n) { f.SetTextComponent(n.GetComponent<Text>()); })
      .NodeRef("placeholder", [](InputField& f, Node& n) { f.SetPlaceholder(n.GetComponent<Graphic>()); })
      .Integer("limit", [](InputField& f, int v) { f.SetCharacterLimit(v); })
      .Choice<InputField::ContentType>(
          "contentType", {"standard", "integer", "decimal", "alphanumeric", "name", "email", "password", "pin"},
          [](InputField& f, InputField::ContentType t) { f.SetContentType(t); })
      .Colour("caret", [](InputField& f, const Color& c) { f.SetCaretColor(c); });
  Register<ScrollRect>(r, "ScrollRect")
      .NodeRef("content", [](ScrollRect& s, Node& n) { s.SetContent(&RectTransform::Of(n)); })
      .NodeRef("viewport", [](ScrollRect& s, Node& n) { s.SetViewport(&RectTransform::Of(n)); })
      .Flag("horizontal", [](ScrollRect& s, bool v) { s.SetHorizontal(v); })
      .Flag("vertical", [](ScrollRect& s, bool v) { s.SetVertical(v); })
      .Flag("inertia", [](ScrollRect& s, bool v) { s.SetInertia(v); })
      .Flag("wheel", [](ScrollRect& s, bool v) { s.SetWheel(v); })
      .Choice<ScrollRect::MovementType>("movement", {"unrestricted", "elastic", "clamped"},
                                        [](ScrollRect& s, ScrollRect::MovementType m) { s.SetMovementType(m); });
  // `padding` is a pair handed on as two numbers, so `padding=8` calls SetPadding(8, 8). For
  // `axis`, horizontal has to be value 0 of Axis and vertical value 1.
  Register<LoopListView>(r, "LoopListView")
      .Number("spacing", [](LoopListView& l, float v) { l.SetItemSpacing(v); })
      .Vector("padding", [](LoopListView& l, Vec2 v) { l.SetPadding(v.x, v.y); })
      .Choice<Axis>("axis", {"horizontal", "vertical"}, [](LoopListView& l, Axis a) { l.SetArrangement(a); });
}

void RegisterLayout(ComponentRegistry& r) {
  // The short names `width` and `height` set the preferred size, not a minimum or a fixed one;
  // `minWidth` and `flexibleWidth` are separate settings beside them.
  Register<LayoutElement>(r, "LayoutElement")
      .Flag("ignore", [](LayoutElement& e, bool v) { e.SetIgnoreLayout(v); })
      .Number("minWidth", [](LayoutElement& e, float v) { e.SetMinWidth(v); })
      .Number("minHeight", [](LayoutElement& e, float v) { e.SetMinHeight(v); })
      .Number("width", [](LayoutElement& e, float v) { e.SetPreferredWidth(v); })
      .Number("height", [](LayoutElement& e, float v) { e.SetPreferredHeight(v); })
      .Number("flexibleWidth", [](LayoutElement& e, float v) { e.SetFlexibleWidth(v); })
      .Number("flexibleHeight", [](LayoutElement& e, float v) { e.SetFlexibleHeight(v); });
  Register<CanvasGroup>(r, "CanvasGroup")
      .Number("alpha", [](CanvasGroup& g, float v) { g.SetAlpha(v); })
      .Flag("interactable", [](CanvasGroup& g, bool v) { g.SetInteractable(v); })
      .Flag("blocksRaycasts", [](CanvasGroup& g, bool v) { g.SetBlocksRaycasts(v); });
  // `layer` is plain text, so parsing accepts whatever is written, even nothing, and a misspelt
  // layer name isn't caught there. `order` must be a whole number.
  Register<Canvas>(r, "Canvas")
      .Flag("overrideSorting", [](Canvas& c, bool v) { c.SetOverrideSorting(v); })
      .Integer("order", [](Canvas& c, int v) { c.SetSortingOrder(v); })
      .Text("layer", [](Canvas& c, const std::string& v) { c.SetSortingLayerName(v); });
  // No fields, but the entry is still needed for a template to attach the component by name.
  Register<RectMask2D>(r, "RectMask2D");
  // Both directions use the same word list, which must match FitMode: none 0, min 1, preferred 2.
  // A new mode has to be added to both.
  Register<ContentSizeFitter>(r, "ContentSizeFitter")
      .Choice<ContentSizeFitter::FitMode>(
          "horizontal", {"none", "min", "preferred"},
          [](ContentSizeFitter& f, ContentSizeFitter::FitMode m) { f.SetHorizontalFit(m); })
      .Choice<ContentSizeFitter::FitMode>(
          "vertical", {"none", "min", "preferred"},
          [](ContentSizeFitter& f, ContentSizeFitter::FitMode m) { f.SetVerticalFit(m); });
}

void RegisterEffects(ComponentRegistry& r) {
  // Templates say `Tweener`, not the class name; `Burst` below is likewise UiBurst. `mode` and
  // `ease` go by position, so `ease=inOutQuad` is passed as 3, and a value inserted in the middle
  // of Ease without its word here would shift the ones after it.
  Register<UiTweener>(r, "Tweener")
      .Choice<UiTweener::Mode>("mode", {"pulse", "spin", "bob", "fade", "fly"},
                               [](UiTweener& t, UiTweener::Mode m) { t.SetMode(m); })
      .Number("from", [](UiTweener& t, float v) { t.SetFrom(v); })
      .Number("to", [](UiTweener& t, float v) { t.SetTo(v); })
      .Number("time", [](UiTweener& t, float v) { t.SetDuration(v); })
      .Number("delay", [](UiTweener& t, float v) { t.SetDelay(v); })
      .Integer("loops", [](UiTweener& t, int v) { t.SetLoops(v); })
      .Flag("pingpong", [](UiTweener& t, bool v) { t.SetPingPong(v); })
      .Vector("offset", [](UiTweener& t, Vec2 v) { t.SetOffset(v); })
      .Choice<Ease>("ease", {"linear", "inQuad", "outQuad", "inOutQuad", "inCubic", "outCubic"},
                    [](UiTweener& t, Ease e) { t.SetEase(e); });
  // The sprite's name is turned into a sprite when the field is applied, through the context's
  // `sprite` function, which throws if the name is unknown.
  Register<UiBurst>(r, "Burst")
      .Sprite("sprite", [](UiBurst& b, SpritePtr s) { b.SetSprite(std::move(s)); })
      .Integer("count", [](UiBurst& b, int v) { b.SetCount(v); })
      .Number("distance", [](UiBurst& b, float v) { b.SetDistance(v); })
      .Number("size", [](UiBurst& b, float v) { b.SetSize(v); })
      .Number("lifetime", [](UiBurst& b, float v) { b.SetLifetime(v); })
      .Number("interval", [](UiBurst& b, float v) { b.SetInterval(v); })
      .Colour("color", [](UiBurst& b, const Color& c) { b.SetColor(c); });

  // Scene effects: particles, trails and sprites in world space.
  Register<ParticleSystem>(r, "ParticleSystem")
      .Number("duration", [](ParticleSystem& p, float v) { p.Settings().duration = v; })
      .Flag("looping", [](ParticleSystem& p, bool v) { p.Settings().looping = v; })
      .Vector("lifetime", [](ParticleSystem& p, Vec2 v) { p.Settings().startLifetime = MinMaxCurve::Range(v.x, v.y); })
      .Vector("speed", [](ParticleSystem& p, Vec2 v) { p.Settings().startSpeed = MinMaxCurve::Range(v.x, v.y); })
      .Vector("size", [](ParticleSystem& p, Vec2 v) { p.Settings().startSize = MinMaxCurve::Range(v.x, v.y); })
      .Colour("color", [](ParticleSystem& p, const Color& c) { p.Settings().startColor = c; })
      .Colour("fadeTo",
              [](ParticleSystem& p, const Color& c) {
                // One field sets both the switch and the gradient, so a template has no separate
                // flag to write.
                p.Settings().colorOverLifetimeEnabled = true;
                // Starts from white and not from the `color` field, so the result doesn't depend
                // on which of the two was applied first. `fadeTo=#ff000000` runs from white to red
                // with alpha 0.
                p.Settings().colorOverLifetime = engine::Gradient::Between(colors::White, c);
              })
      .Number("rate", [](ParticleSystem& p, float v) { p.Settings().rateOverTime = v; })
      .Integer("burst",
               [](ParticleSystem& p, int v) {
                 // Replaces the whole burst list with a single burst, so setting the field again
                 // changes the count and doesn't add a second burst. Apart from the count, the
                 // burst keeps the defaults of ParticleBurst.
                 ParticleBurst burst;
                 burst.count = v;
                 p.Settings().bursts = {burst};
               })
      .Number("gravity", [](ParticleSystem& p, float v) { p.Settings().gravityModifier = v; })
      .Integer("max", [](ParticleSystem& p, int v) { p.Settings().maxParticles = v; })
      .Integer("seed", [](ParticleSystem& p, int v) { p.Settings().randomSeed = static_cast<uint32_t>(v); })
      .Choice<ParticleShape>("shape", {"point", "circle", "cone", "box"},
                             [](ParticleSystem& p, ParticleShape s) { p.Settings().shape = s; })
      .Number("radius", [](ParticleSystem& p, float v) { p.Settings().radius = v; })
      .Number("angle", [](ParticleSystem& p, float v) { p.Settings().angle = v; })
      .Sprite("sprite", [](ParticleSystem& p, SpritePtr s) { p.Settings().sprite = std::move(s); });
  Register<TrailRenderer>(r, "TrailRenderer")
      .Number("time", [](TrailRenderer& t, float v) { t.SetTime(v); })
      .Vector("width", [](TrailRenderer& t, Vec2 v) { t.SetWidth(v.x, v.y); })
      .Number("minDistance", [](TrailRenderer& t, float v) { t.SetMinVertexDistance(v); })
      .Colour("color", [](TrailRenderer& t, const Color& c) {
        // The far end keeps the same red, green and blue and drops alpha to 0, so the trail fades
        // out without shifting towards black. The near end keeps the alpha given in the template.
        t.SetColorGradient(engine::Gradient::Between(c, Color(c.r, c.g, c.b, 0)));
      });
  // Order matters for the colours. `color` sets both ends, while `color2` reads the present start
  // colour from the gradient at 0 and replaces the end. Red followed by `color2` blue gives red to
  // blue; applied the other way round, `color` overwrites both ends and the line is plain red.
  // `local=yes` is passed on negated, as world space off.
  Register<LineRenderer>(r, "LineRenderer")
      .Vector("width", [](LineRenderer& l, Vec2 v) { l.SetWidth(v.x, v.y); })
      .Colour("color", [](LineRenderer& l, const Color& c) { l.SetColors(c, c); })
      .Colour("color2", [](LineRenderer& l, const Color& c) { l.SetColors(l.ColorGradient().Evaluate(0), c); })
      .Flag("local", [](LineRenderer& l, bool v) { l.SetUseWorldSpace(!v); })
      .Integer("order", [](LineRenderer& l, int v) { l.SetSortingOrder(v); });
  // Skeletons and their animators by the names of the content's anim/ files ("plot/page").
  Register<SkeletonRenderer>(r, "SkeletonRenderer").Text("skeleton", [](SkeletonRenderer& s, const std::string& name) {
    // The name is a text field, so parsing doesn't check that such a skeleton exists. The lookup
    // happens when the field is applied, which means the default content library must be able to
    // supply it by then. The Animator's controller below works the same way.
    s.SetSkeletonData(ContentLibrary::Default().Skeleton(name));
  });
  Register<Animator>(r, "Animator").Text("controller", [](Animator& a, const std::string& name) {
    a.SetController(ContentLibrary::Default().Controller(name));
  });
  // A sound player's source; the game sets its clip, group and volume as it plays.
  Register<AudioSource>(r, "AudioSource");
  // Unlike the Image field of the same name, `sprite` here sets the sprite and nothing else: a
  // border doesn't change how it is drawn.
  Register<SpriteRenderer>(r, "SpriteRenderer")
      .Sprite("sprite", [](SpriteRenderer& s, SpritePtr p) { s.SetSprite(std::move(p)); })
      .Colour("color", [](SpriteRenderer& s, const Color& c) { s.SetColor(c); })
      .Integer("order", [](SpriteRenderer& s, int v) { s.SetSortingOrder(v); });
}

}  // namespace

// Works on the registry it is given, because ComponentRegistry::Default() calls it while building
// its own. The four groups use different names, so their order is free. Running it again on one
// registry overwrites the same entries and adds no duplicates.
void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterGraphics(registry);
  RegisterControls(registry);
  RegisterLayout(registry);
  RegisterEffects(registry);
}

}  // namespace engine::tpl
