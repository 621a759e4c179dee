/*
 * Generates a UI graphic's triangles, keeps them, and turns them into screen-space draw calls.
 * `Mesh` has the subclass fill the mesh, runs the enabled effects over it and keeps the result
 * until the dirty flag or a new rectangle size calls for another pass. `Collect` moves the kept
 * vertices to the screen and applies tint and group alpha there. Clip, group alpha and draw order
 * sit in the shared state and hold only while its serial matches the sorting canvas, so `Collect`
 * calls `PreparedCanvas` before reading them.
 */
#include "Engine/ui/Graphic.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"

namespace engine::ui {

Color32 Multiply(Color32 a, Color32 b) {
  // Adding 127 before dividing rounds to the nearest step and keeps 255 neutral: 255 times 200
  // gives 200, and 128 times 128 gives 64.
  auto mul = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x * y + 127) / 255); };
  return {mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)};
}

// UiMesh

void UiMesh::Clear() {
  vertices.clear();
  indices.clear();
  sections.clear();
}

void UiMesh::UseTexture(const Texture* texture) {
  auto count = static_cast<uint32_t>(indices.size());
  if (!sections.empty() && sections.back().texture == texture) {
    return;
  }
  // An empty run is retargeted instead of left behind, so switching texture twice before adding
  // triangles leaves one new section, not two.
  if (!sections.empty() && sections.back().indexCount == 0) {
    sections.back().texture = texture;
    return;
  }
  sections.push_back({texture, count, 0});
}

uint32_t UiMesh::AddVertex(const UiVertex& v) {
  vertices.push_back(v);
  return static_cast<uint32_t>(vertices.size() - 1);
}

void UiMesh::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
  // Triangles must be counted in a section; without a prior `UseTexture` they go to one with a
  // null texture.
  if (sections.empty()) {
    sections.push_back({nullptr, static_cast<uint32_t>(indices.size()), 0});
  }
  indices.insert(indices.end(), {a, b, c});
  sections.back().indexCount += 3;
}

void UiMesh::AddQuad(const std::array<UiVertex, 4>& c) {
  uint32_t first = AddVertex(c[0]);
  AddVertex(c[1]);
  AddVertex(c[2]);
  AddVertex(c[3]);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void UiMesh::AddQuad(Vec2 bl, Vec2 tr, const glm::vec4& uv, Color32 color) {
  AddQuad({UiVertex{bl, {uv.x, uv.w}, color}, UiVertex{{bl.x, tr.y}, {uv.x, uv.y}, color},
           UiVertex{tr, {uv.z, uv.y}, color}, UiVertex{{tr.x, bl.y}, {uv.z, uv.w}, color}});
}

// BaseMeshEffect

void BaseMeshEffect::Refresh() {
  if (auto* graphic = GetNode().GetComponent<Graphic>()) {
    graphic->SetVerticesDirty();
  }
}

// Graphic

Graphic::Graphic() = default;

void Graphic::SetAlpha(float a) {
  Color c = Tint();
  c.a = a;
  SetTint(c);
}

const Texture* Graphic::WhiteTexture() { return Texture::White().get(); }

Canvas* Graphic::GetCanvas() const { return GetNode().GetComponentInParent<Canvas>(); }

void Graphic::SetVerticesDirty() { state_->dirty = true; }

void Graphic::OnEnable() {
  SetVerticesDirty();
  RectTransform::Touch();
}

void Graphic::OnDisable() { RectTransform::Touch(); }

const UiMesh& Graphic::Mesh() {
  Vec2 size = Rect().Size();
  if (state_->dirty || size != state_->size) {
    // Cleared before generating, so a `SetVerticesDirty` made during `PopulateMesh` or an effect
    // survives and triggers another pass on the next call.
    state_->dirty = false;
    state_->size = size;
    ++UiStats::Get().meshRebuilds;
    state_->mesh.Clear();
    PopulateMesh(state_->mesh);
    // A later effect sees what earlier ones added: a gradient after a shadow spans the shadow's
    // vertices as well.
    for (BaseMeshEffect* effect : Rect().Parts().effects) {
      if (effect->Enabled()) {
        effect->ModifyMesh(state_->mesh);
      }
    }
  }
  return state_->mesh;
}

Canvas* Graphic::PreparedCanvas() const {
  Canvas* canvas = state_->canvas.Get();
  if (canvas == nullptr) {
    canvas = GetCanvas();
    if (canvas == nullptr) {
      return nullptr;
    }
    canvas = &canvas->SortingCanvas();
  }
  canvas->Prepare();
  if (state_->serial != canvas->Serial()) {
    // Moved under another canvas since the last preparation, or hidden.
    Canvas* current = GetCanvas();
    // This same sorting canvas has just prepared without stamping the graphic, so it does not draw
    // it; only a different one is worth preparing and comparing.
    if (current == nullptr || &current->SortingCanvas() == canvas) {
      return nullptr;
    }
    canvas = &current->SortingCanvas();
    canvas->Prepare();
    if (state_->serial != canvas->Serial()) {
      return nullptr;
    }
  }
  return canvas;
}

bool Graphic::BlocksRaycasts() const { return state_->blocksRaycasts; }

bool Graphic::Raycast(Vec2 screen) const {
  if (!raycastTarget_ || !state_->blocksRaycasts || !IsActiveAndEnabled()) {
    return false;
  }
  if (!Rect().ContainsScreenPoint(screen)) {
    return false;
  }
  if (state_->clip) {
    const RectI& c = *state_->clip;
    // The clip rectangle counts y downwards, the point upwards: on a screen 1080 pixels high, a
    // point at y 1000 is tested as 80.
    float y = static_cast<float>(UiScreen::Size().y) - screen.y;
    if (screen.x < c.x || screen.x > c.x + c.w || y < c.y || y > c.y + c.h) {
      return false;
    }
  }
  return true;
}

void Graphic::Collect(DrawContext& context) {
  Canvas* canvas = PreparedCanvas();
  // Leaving before `Mesh` spares an invisible graphic the regeneration; its dirty flag stays set
  // until the next `Mesh` call.
  if (canvas == nullptr || state_->groupAlpha <= 0 || Tint().a <= 0) {
    return;
  }
  const UiMesh& mesh = Mesh();
  if (mesh.indices.empty()) {
    return;
  }
  const Mat4& m = GetTransform().LocalToWorld();
  auto height = static_cast<float>(UiScreen::Size().y);
  Color tint = Tint() * stateTint_;
  tint.a *= state_->groupAlpha;
  Color32 tint32 = ToColor32(tint);
  static thread_local std::vector<Vertex> scratch;
  scratch.resize(mesh.vertices.size());
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    const UiVertex& v = mesh.vertices[i];
    Vec4 p = m * Vec4(v.position, 0, 1);
    Color32 color = v.ownColor ? Multiply(v.color, Color32{255, 255, 255, tint32.a}) : Multiply(v.color, tint32);
    scratch[i] = Vertex{{p.x, height - p.y, 0}, v.uv, color};
  }
  SortKey key = canvas->Key().Nested(0, state_->drawIndex);
  for (const UiMeshSection& section : mesh.sections) {
    if (section.indexCount == 0) {
      continue;
    }
    DrawState state = StateFor(section.texture);
    state.clip = state_->clip;
    state.screenSpace = true;
    // Indices count from the start of the whole mesh, so the full vertex buffer goes with each
    // section and only the index range is cut.
    context.list.Add(key, state, scratch,
                     std::span<const uint32_t>(mesh.indices).subspan(section.firstIndex, section.indexCount));
  }
}

// Shadow and outline

void Shadow::SetEffectColor(const Color& c) {
  color_ = c;
  Refresh();
}

void Shadow::SetEffectDistance(Vec2 d) {
  distance_ = d;
  Refresh();
}

void Shadow::AddCopy(UiMesh& mesh, const UiMesh& source, Vec2 offset) const {
  // The copy goes first so that it draws behind; indices of what follows shift by its vertex count.
  auto shift = static_cast<uint32_t>(source.vertices.size());
  Color32 tint = ToColor32(color_);
  std::vector<UiVertex> vertices;
  vertices.reserve(source.vertices.size() + mesh.vertices.size());
  for (UiVertex v : source.vertices) {
    v.position += offset;
    // Only the source's alpha is kept, so the copy has its shape in the effect's colour: tint
    // alpha 128 over vertex alpha 128 gives 64.
    v.color = Color32{tint.r, tint.g, tint.b, static_cast<uint8_t>(tint.a * v.color.a / 255)};
    v.ownColor = false;
    vertices.push_back(v);
  }
  vertices.insert(vertices.end(), mesh.vertices.begin(), mesh.vertices.end());
  std::vector<uint32_t> indices(source.indices);
  // With a one-quad source, index 0 of the existing mesh becomes 4, and its section that began at
  // index 0 begins at 6.
  for (uint32_t i : mesh.indices) {
    indices.push_back(i + shift);
  }
  std::vector<UiMeshSection> sections(source.sections);
  for (UiMeshSection s : mesh.sections) {
    s.firstIndex += static_cast<uint32_t>(source.indices.size());
    sections.push_back(s);
  }
  mesh.vertices = std::move(vertices);
  mesh.indices = std::move(indices);
  mesh.sections = std::move(sections);
}

void Shadow::ModifyMesh(UiMesh& mesh) {
  UiMesh source = mesh;
  AddCopy(mesh, source, distance_);
}

void Outline::ModifyMesh(UiMesh& mesh) {
  // Taken before the loop so that the four copies come from the untouched mesh: one quad grows
  // from 4 vertices to 20. Copying the growing mesh would double it each time, to 64.
  UiMesh source = mesh;
  Vec2 d = distance_;
  for (Vec2 offset : {Vec2(d.x, d.y), Vec2(-d.x, d.y), Vec2(d.x, -d.y), Vec2(-d.x, -d.y)}) {
    AddCopy(mesh, source, offset);
  }
}

// MeshModifier

void MeshModifier::SetModifier(lumo::Callback<void(UiMesh&)> modifier) {
  modifier_ = std::move(modifier);
  Refresh();
}

// Gradient

void Gradient::SetTop(const Color& c) {
  top_ = c;
  Refresh();
}
void Gradient::SetBottom(const Color& c) {
  bottom_ = c;
  Refresh();
}
void Gradient::SetLeft(const Color& c) {
  left_ = c;
  Refresh();
}
void Gradient::SetRight(const Color& c) {
  right_ = c;
  Refresh();
}

void Gradient::ModifyMesh(UiMesh& mesh) {
  if (mesh.vertices.empty()) {
    return;
  }
  Vec2 lo = mesh.vertices[0].position, hi = lo;
  for (const UiVertex& v : mesh.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  // The floor avoids dividing by zero on a flat mesh; t is then 0 on that axis, which picks the
  // bottom or left colour.
  Vec2 span = glm::max(hi - lo, Vec2(1e-6f));
  for (UiVertex& v : mesh.vertices) {
    Vec2 t = (v.position - lo) / span;
    Color vertical = bottom_ + (top_ - bottom_) * t.y;
    Color horizontal = left_ + (right_ - left_) * t.x;
    v.color = Multiply(v.color, ToColor32(vertical * horizontal));
  }
}

}  // namespace engine::ui
