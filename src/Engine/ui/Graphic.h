#pragma once

// The base of every UI graphic: a mesh in its rectangle's local space, generated on change and kept.
//
// A graphic regenerates its vertices only when something that shapes them changed (`SetVerticesDirty`);
// each frame it only moves the kept vertices to the screen. Mesh effects on the same node (shadow,
// outline, gradient, or the game's own) rewrite the vertices after they are generated.

#include <vector>

#include "Engine/render/Renderer.h"
#include "Engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas;

struct UiVertex {
  Vec2 position;  // local space, y up
  Vec2 uv;
  Color32 color;
  // The colour stands as it is, taking only the graphic's alpha: a text's own colour tags replace its colour.
  bool ownColor = false;
};

// Triangles of one texture.
struct UiMeshSection {
  const Texture* texture = nullptr;
  uint32_t firstIndex = 0;
  uint32_t indexCount = 0;
};

struct UiMesh {
  std::vector<UiVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<UiMeshSection> sections;

  void Clear();
  // Starts a run of triangles drawn with `texture`; a run of the same texture continues.
  void UseTexture(const Texture* texture);
  // A quad from bottom-left, top-left, top-right and bottom-right, with uv (u0, v0 top, u1, v1 bottom).
  void AddQuad(Vec2 bl, Vec2 tr, const glm::vec4& uv, Color32 color);
  void AddQuad(const std::array<UiVertex, 4>& corners);
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
  uint32_t AddVertex(const UiVertex& v);
};

// Rewrites a graphic's generated mesh. Derive for outlines, gradients and the game's own effects.
class BaseMeshEffect : public Component {
 public:
  virtual void ModifyMesh(UiMesh& mesh) = 0;

 protected:
  void OnEnable() override { Refresh(); }
  void OnDisable() override { Refresh(); }
  // Asks the graphic on this node to generate its mesh again.
  void Refresh();
};

class Graphic : public Renderer {
 public:
  Graphic();

  const Color& GetColor() const { return Tint(); }
  void SetColor(const Color& color) { SetTint(color); }
  float Alpha() const { return Tint().a; }
  void SetAlpha(float a);
  // Whether pointer events stop at this graphic. Its alpha does not matter: a nearly clear image blocks.
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v) { raycastTarget_ = v; }
  // Greys the whole graphic out.
  void SetGrey(bool grey) { MutableEffects().grey = grey; }
  bool Grey() const { return Effects().grey; }

  // A second colour on top of the graphic's own, for the states of a control (pressed, disabled).
  const Color& StateTint() const { return stateTint_; }
  void SetStateTint(const Color& c) { stateTint_ = c; }

  RectTransform& Rect() const { return RectTransform::Of(GetNode()); }
  // The nearest canvas above, or on, this node.
  Canvas* GetCanvas() const;
  // Whether the canvas groups above let pointers stop here.
  bool BlocksRaycasts() const;

  void SetVerticesDirty();
  // The generated mesh, with effects applied; regenerated here when dirty.
  const UiMesh& Mesh();
  // A graphic hit by a screen point (pixels, y up)?
  virtual bool Raycast(Vec2 screen) const;

  void Collect(DrawContext& context) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Fills the mesh in local space.
  virtual void PopulateMesh(UiMesh& mesh) = 0;
  // The texture of untextured fills.
  static const Texture* WhiteTexture();

 private:
  friend class Canvas;
  struct State {
    UiMesh mesh;
    bool dirty = true;
    Vec2 size{NAN, NAN};
    // Set by the sorting canvas each time it prepares; valid while `serial` is the canvas's.
    lumo::Ref<Canvas> canvas;
    uint64_t serial = 0;
    int drawIndex = 0;
    std::optional<RectI> clip;
    float groupAlpha = 1;
    bool blocksRaycasts = true;
  };
  // The sorting canvas that drew this graphic in its last preparation, or null when it did not.
  Canvas* PreparedCanvas() const;
  mutable Transient<State> state_;
  bool raycastTarget_ = true;
  Color stateTint_ = colors::White;
};

// A copy of the mesh behind it, offset and tinted.
class Shadow : public BaseMeshEffect {
 public:
  void SetEffectColor(const Color& c);
  void SetEffectDistance(Vec2 d);
  const Color& EffectColor() const { return color_; }
  const Vec2& EffectDistance() const { return distance_; }
  void ModifyMesh(UiMesh& mesh) override;

 protected:
  // Prepends a copy of `source` moved by `offset`.
  void AddCopy(UiMesh& mesh, const UiMesh& source, Vec2 offset) const;

  Color color_{0, 0, 0, 0.5f};
  Vec2 distance_{1, -1};
};

// Four shadows around the mesh.
class Outline : public Shadow {
 public:
  Outline() { color_ = colors::Black; }
  void ModifyMesh(UiMesh& mesh) override;
};

// Vertex colours times a gradient from top to bottom (and left to right), over the whole mesh.
class Gradient : public BaseMeshEffect {
 public:
  void SetTop(const Color& c);
  void SetBottom(const Color& c);
  void SetLeft(const Color& c);
  void SetRight(const Color& c);
  void ModifyMesh(UiMesh& mesh) override;

 private:
  Color top_ = colors::White, bottom_ = colors::White, left_ = colors::White, right_ = colors::White;
};

// A mesh effect written as a callback, for effects that live in game code.
class MeshModifier : public BaseMeshEffect {
 public:
  void SetModifier(lumo::Callback<void(UiMesh&)> modifier);
  void ModifyMesh(UiMesh& mesh) override { modifier_(mesh); }

 private:
  lumo::Callback<void(UiMesh&)> modifier_;
};

Color32 Multiply(Color32 a, Color32 b);

}  // namespace engine::ui
