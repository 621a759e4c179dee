// The SVG shapes of sprite recipes: rounded boxes, circles, arrows and free paths, with gradient fills,
// strokes, an inner line, a gloss, a lip below, up to two detail paths of their own colours over the face (eyes on a
// head) and a mark in the middle. Every value that reaches the document is a checked number, colour or path, so a
// recipe cannot inject markup.

#include <algorithm>
#include <array>
#include <cstdio>

#include "Engine/content/SpriteImage.h"

namespace engine::content {
namespace {

constexpr double kMaxSide = 1024;  // well inside an atlas page

// Writes two decimals and cuts what is idle: 2.50 becomes 2.5 and 3.00 becomes 3. The zeros stop
// at the decimal point, so 100.00 keeps its own and becomes 100.
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}

// `fill="#rrggbb"`, with `fill-opacity` when the colour is not opaque; the same for strokes.
std::string PaintAttr(const char* attr, Color32 c) {
  std::string s = std::string(attr) + "=\"" + ColourHex(c) + "\"";
  // ColourHex drops the alpha, so it travels as a separate attribute: 128 is written as 0.5.
  if (c.a != 255) {
    s += " " + std::string(attr) + "-opacity=\"" + Num(c.a / 255.0) + "\"";
  }
  return s;
}

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  std::array<double, 4> r{0, 0, 0, 0};  // top-left, top-right, bottom-right, bottom-left

  // Moves all four sides in by d. The radii shrink by the same amount, which keeps the inner
  // outline parallel to the outer one: radius 8 inset by 3 becomes 5. Sizes and radii stop at 0.
  Box Inset(double d) const {
    Box b{x + d, y + d, std::max(0.0, w - 2 * d), std::max(0.0, h - 2 * d), r};
    for (double& v : b.r) v = std::max(0.0, v - d);
    return b;
  }
  Box Moved(double dy) const {
    Box b = *this;
    b.y += dy;
    return b;
  }
};

enum class Kind { Box, Ellipse, Path };

// The box is filled in for paths as well, since MakeSvg centres and sizes the mark by it.
struct Shape {
  Kind kind = Kind::Box;
  Box box;
  std::string path;  // for Kind::Path, in the document's pixels
};

// Runs clockwise from the end of the top-left corner, with one line and one arc for each side.
// Radii are capped at half the shorter side so that neighbouring arcs cannot overlap: a 40 x 20
// box with radius 16 is drawn with 10.
std::string BoxPath(const Box& b) {
  double limit = std::min(b.w, b.h) / 2;
  auto r = b.r;
  for (double& v : r) v = std::min(v, limit);
  std::string d = "M" + Num(b.x + r[0]) + "," + Num(b.y);
  d += " H" + Num(b.x + b.w - r[1]) + " A" + Num(r[1]) + "," + Num(r[1]) + " 0 0 1 " + Num(b.x + b.w) + "," +
       Num(b.y + r[1]);
  d += " V" + Num(b.y + b.h - r[2]) + " A" + Num(r[2]) + "," + Num(r[2]) + " 0 0 1 " + Num(b.x + b.w - r[2]) + "," +
       Num(b.y + b.h);
  d += " H" + Num(b.x + r[3]) + " A" + Num(r[3]) + "," + Num(r[3]) + " 0 0 1 " + Num(b.x) + "," + Num(b.y + b.h - r[3]);
  d +=
      " V" + Num(b.y + r[0]) + " A" + Num(r[0]) + "," + Num(r[0]) + " 0 0 1 " + Num(b.x + r[0]) + "," + Num(b.y) + " Z";
  return d;
}

// The inset applies to boxes and ellipses; a path is written as given. The attributes go in as
// they stand, so callers build them from checked values.
std::string Element(const Shape& s, double inset, const std::string& attrs) {
  if (s.kind == Kind::Path) {
    return "<path d=\"" + s.path + "\" " + attrs + "/>";
  }
  Box b = s.box.Inset(inset);
  if (s.kind == Kind::Ellipse) {
    return "<ellipse cx=\"" + Num(b.x + b.w / 2) + "\" cy=\"" + Num(b.y + b.h / 2) + "\" rx=\"" + Num(b.w / 2) +
           "\" ry=\"" + Num(b.h / 2) + "\" " + attrs + "/>";
  }
  return "<path d=\"" + BoxPath(b) + "\" " + attrs + "/>";
}

// Checks characters, not grammar: quotes and angle brackets are kept out of the attribute, but
// whether the numbers fit the commands is not examined. Empty text is refused, so callers with an
// optional path test for that first.
bool IsPathData(const std::string& d) {
  return !d.empty() && std::all_of(d.begin(), d.end(), [](char c) {
    return std::string_view("0123456789.,- eEMmLlHhVvCcSsQqTtAaZz").find(c) != std::string_view::npos;
  });
}

std::string ArrowPath(double w, double h, const std::string& dir) {
  // A chevron pointing right, turned for the other directions.
  std::array<std::pair<double, double>, 6> right{
      {{0.25, 0.1}, {0.45, 0.1}, {0.85, 0.5}, {0.45, 0.9}, {0.25, 0.9}, {0.6, 0.5}}};
  std::string d;
  for (size_t i = 0; i < right.size(); ++i) {
    auto [u, v] = right[i];
    // Points are fractions of the width and height. Left mirrors the tip from (0.85, 0.5) to
    // (0.15, 0.5). Swapping the axes turns it down to (0.5, 0.85), and up then mirrors that to
    // (0.5, 0.15), so the swap has to come before the flip.
    if (dir == "left") u = 1 - u;
    if (dir == "up" || dir == "down") std::swap(u, v);
    if (dir == "up") v = 1 - v;
    d += (i == 0 ? "M" : " L") + Num(u * w) + "," + Num(v * h);
  }
  return d + " Z";
}

// Lines around the centre (cx, cy) in a square of side s, meant to be stroked and not filled. A
// check at 32,32 with side 20 runs from 22,32 through 29,39 to 42,24.
std::string MarkPath(const std::string& mark, double cx, double cy, double s) {
  auto p = [&](double u, double v) { return Num(cx + u * s) + "," + Num(cy + v * s); };
  if (mark == "cross") return "M" + p(-0.5, -0.5) + " L" + p(0.5, 0.5) + " M" + p(0.5, -0.5) + " L" + p(-0.5, 0.5);
  if (mark == "plus") return "M" + p(-0.5, 0) + " L" + p(0.5, 0) + " M" + p(0, -0.5) + " L" + p(0, 0.5);
  if (mark == "minus") return "M" + p(-0.5, 0) + " L" + p(0.5, 0);
  if (mark == "check") return "M" + p(-0.5, 0) + " L" + p(-0.15, 0.35) + " L" + p(0.5, -0.4);
  return {};
}

// The order is that of Box::r, clockwise from the top left, so the left side is the first and last
// entries.
std::array<double, 4> Corners(double r, const std::string& round) {
  if (round == "top") return {r, r, 0, 0};
  if (round == "bottom") return {0, 0, r, r};
  if (round == "left") return {r, 0, 0, r};
  if (round == "right") return {0, r, r, 0};
  return {r, r, r, r};
}

// Reads the fields that belong to the shape and sets w and h, which become the size of the
// document for every kind, paths included.
Shape ReadShape(RecipeReader& in, const std::string& kind, int& w, int& h) {
  Shape s;
  if (kind == "circle") {
    // Here d is the diameter; the path kind reads the same key as path data.
    w = h = in.Integer("d", 32, 1, kMaxSide);
    s.kind = Kind::Ellipse;
  } else {
    w = in.Integer("w", 64, 1, kMaxSide);
    h = in.Integer("h", 64, 1, kMaxSide);
  }
  s.box = {0, 0, static_cast<double>(w), static_cast<double>(h)};
  if (kind == "rounded") {
    double r = in.Number("r", 8, 0, kMaxSide);
    s.box.r = Corners(r, in.Choice("round", "all", {"all", "top", "bottom", "left", "right"}));
  } else if (kind == "ellipse") {
    s.kind = Kind::Ellipse;
  } else if (kind == "arrow") {
    s.kind = Kind::Path;
    s.path = ArrowPath(w, h, in.Choice("dir", "right", {"left", "right", "up", "down"}));
  } else if (kind == "path") {
    s.kind = Kind::Path;
    s.path = in.Text("d", "");
    // A missing d arrives as empty text and fails here too.
    if (!IsPathData(s.path)) {
      in.Fail("field 'd' must be SVG path data (numbers and the letters of path commands)");
    }
  } else if (kind != "rect" && kind != "circle") {
    in.Fail("unknown shape '" + kind + "'; expected rounded, rect, circle, ellipse, arrow or path");
  }
  return s;
}

struct Style {
  Color32 fill{255, 255, 255, 255};
  // With fill2 the face gets a gradient instead of a plain fill; the other three are left out of
  // the drawing when absent.
  std::optional<Color32> fill2, stroke, inner, lip;
  double sw = 0, iw = 1.5, depth = 0;
  bool gloss = false;
  bool radial = false;  // fill at the centre, fill2 at the edge
  std::string mark;
  Color32 ink{255, 255, 255, 255};
  // The mark's line width in pixels, and its size as a share of the face's shorter side.
  double mw = 0, ms = 0.5;
  // Up to two detail paths (path data, in the document's pixels), each in its own colour, the second over the first.
  std::array<std::string, 2> detail;
  std::array<Color32, 2> detailFill{Color32{255, 255, 255, 255}, Color32{255, 255, 255, 255}};
};

Style ReadStyle(RecipeReader& in, int w, int h) {
  Style st;
  st.fill = in.Colour("fill", st.fill);
  st.fill2 = in.OptionalColour("fill2");
  st.radial = in.Flag("radial", false);
  if (st.radial && !st.fill2) {
    in.Fail("a radial fill needs fill2, the colour at the edge");
  }
  st.stroke = in.OptionalColour("stroke");
  // The default is 0 without a stroke, because Body insets the face by half this width whether or
  // not a stroke is drawn.
  st.sw = in.Number("sw", st.stroke ? 2 : 0, 0, 64);
  st.inner = in.OptionalColour("inner");
  st.iw = in.Number("iw", st.iw, 0.5, 32);
  st.gloss = in.Flag("gloss", false);
  st.lip = in.OptionalColour("lip");
  // Read only with a lip, so a depth given without one stays untaken and is refused by Finish.
  st.depth = st.lip ? in.Number("depth", 4, 1, h / 2.0) : 0;
  st.mark = in.Choice("mark", "none", {"none", "cross", "check", "plus", "minus"});
  st.ink = in.Colour("ink", st.ink);
  // By default 12% of the shorter side but at least 2: a 64 x 32 sprite gets 3.84, a 10 x 10 one
  // gets 2.
  st.mw = in.Number("mw", std::max(2.0, std::min(w, h) * 0.12), 0.5, 64);
  st.ms = in.Number("ms", st.ms, 0.05, 1);
  for (size_t i = 0; i < st.detail.size(); ++i) {
    // The keys are detail and dfill for the first path, detail2 and dfill2 for the second.
    const std::string suffix = i == 0 ? "" : std::to_string(i + 1);
    st.detail[i] = in.Text("detail" + suffix, "");
    if (!st.detail[i].empty() && !IsPathData(st.detail[i])) {
      in.Fail("field 'detail" + suffix + "' must be SVG path data (numbers and the letters of path commands)");
    }
    st.detailFill[i] = in.Colour("dfill" + suffix, st.detailFill[i]);
  }
  return st;
}

// Defines the ids that Body refers to. The "fill" gradient exists only with fill2, the same
// condition Body tests before using it; "gloss" is written every time, used or not.
std::string Gradients(const Style& st) {
  std::string defs = "<defs>";
  if (st.fill2) {
    std::string stops = "<stop offset=\"0\" stop-color=\"" + ColourHex(st.fill) + "\" stop-opacity=\"" +
                        Num(st.fill.a / 255.0) + "\"/><stop offset=\"1\" stop-color=\"" + ColourHex(*st.fill2) +
                        "\" stop-opacity=\"" + Num(st.fill2->a / 255.0) + "\"/>";
    defs += st.radial
                ? "<radialGradient id=\"fill\" cx=\"0.5\" cy=\"0.5\" r=\"0.5\">" + stops + "</radialGradient>"
                : "<linearGradient id=\"fill\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">" + stops + "</linearGradient>";
  }
  // White fades from 0.45 to 0.08 over the upper half, then drops to nothing within one percent,
  // which gives the gloss a sharp lower edge.
  defs +=
      "<linearGradient id=\"gloss\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"#ffffff\" "
      "stop-opacity=\"0.45\"/><stop offset=\"0.5\" stop-color=\"#ffffff\" stop-opacity=\"0.08\"/><stop "
      "offset=\"0.51\" stop-color=\"#ffffff\" stop-opacity=\"0\"/></linearGradient>";
  return defs + "</defs>";
}

std::string Body(const Shape& shape, const Style& st) {
  std::string out;
  // A stroke is centred on its outline, so insetting by half its width keeps the outer edge inside
  // the box: a width of 4 needs 2.
  double half = st.sw / 2;
  std::string fill = st.fill2 ? "fill=\"url(#fill)\"" : PaintAttr("fill", st.fill);
  std::string stroke = st.stroke ? " " + PaintAttr("stroke", *st.stroke) + " stroke-width=\"" + Num(st.sw) + "\"" : "";
  out += Element(shape, half, fill + stroke + " stroke-linejoin=\"round\"");
  if (st.gloss) {
    out += Element(shape, st.sw, "fill=\"url(#gloss)\"");
  }
  if (st.inner) {
    // Leaves two pixels between the stroke and the inner line. With sw 2 and iw 1.5 the inset is
    // 4.75, so the line covers 4 to 5.5 from the edge while the stroke ends at 2.
    out += Element(shape, st.sw + st.iw / 2 + 2,
                   "fill=\"none\" " + PaintAttr("stroke", *st.inner) + " stroke-width=\"" + Num(st.iw) + "\"");
  }
  return out;
}

}  // namespace

// The shape is read before the style, whose limits and defaults depend on w and h. Later elements
// paint over earlier ones, so the order is lip, face, details, mark. Finish is left to the caller,
// which still has placement fields to read.
SvgDocument MakeSvg(RecipeReader& in) {
  const std::string& kind = in.Word(0, "shape (rounded, rect, circle, ellipse, arrow or path)");
  int w = 0, h = 0;
  Shape shape = ReadShape(in, kind, w, h);
  Style st = ReadStyle(in, w, h);
  std::string body;
  if (st.lip) {
    // The lip is the same shape shifted down, showing below the face as its edge.
    shape.box.h -= st.depth;
    // Copied after the height was cut: with a height of 64 and a depth of 4 the face box spans 0
    // to 60 and the lip box 4 to 64, both within the document.
    Shape lip = shape;
    lip.box = shape.box.Moved(st.depth);
    body += Element(lip, 0, PaintAttr("fill", *st.lip));
  }
  body += Body(shape, st);
  for (size_t i = 0; i < st.detail.size(); ++i) {
    if (!st.detail[i].empty()) body += "<path d=\"" + st.detail[i] + "\" " + PaintAttr("fill", st.detailFill[i]) + "/>";
  }
  if (st.mark != "none") {
    // Taken from the shortened box, so with a lip the mark is centred on the face and not on the
    // whole sprite.
    double cx = shape.box.x + shape.box.w / 2, cy = shape.box.y + shape.box.h / 2;
    body += "<path d=\"" + MarkPath(st.mark, cx, cy, std::min(shape.box.w, shape.box.h) * st.ms) + "\" fill=\"none\" " +
            PaintAttr("stroke", st.ink) + " stroke-width=\"" + Num(st.mw) +
            "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }
  // The viewBox equals the pixel size, so one unit in the shapes above is one pixel.
  std::string text = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                     std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) + "\">" +
                     Gradients(st) + body + "</svg>";
  return {std::move(text), w, h};
}

}  // namespace engine::content
