#include "UiTest.h"

namespace engine::ui {
namespace {

using testing::UiTest;

SpritePtr MakeSprite(int w, int h, glm::vec4 border = {0, 0, 0, 0}) {
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(w, h, "atlas");
  sprite->region = {0, 0, w, h};
  sprite->border = border;
  return sprite;
}

// The area the mesh covers, from its triangles.
float Area(const UiMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
         c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

TEST_F(UiTest, SlicedImagesKeepTheirBordersAtAnySize) {
  auto& image = MakeImage("panel", nullptr, {300, 100});
  image.SetSprite(MakeSprite(64, 64, {10, 12, 14, 16}));
  image.SetType(Image::Type::Sliced);
  const UiMesh& mesh = image.Mesh();
  EXPECT_EQ(mesh.vertices.size(), 9u * 4);
  // The bottom-left corner quad is the border's size, with the border's share of the texture.
  EXPECT_EQ(mesh.vertices[0].position, Vec2(-150, -50));
  EXPECT_EQ(mesh.vertices[2].position, Vec2(-140, -38));
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 10.0f / 64);
  EXPECT_FLOAT_EQ(mesh.vertices[2].uv.y, 1 - 12.0f / 64);
  EXPECT_FLOAT_EQ(Area(mesh), 300 * 100);
  image.SetFillCenter(false);
  EXPECT_FLOAT_EQ(Area(image.Mesh()), 300 * 100 - (300 - 24) * (100 - 28));
}

TEST_F(UiTest, SlicedImagesWhoseBordersMeetScaleThemToFill) {
  // A 48 x 24 track with 12 px borders all round has no middle row: on a bar 28 high the borders
  // grow to 14 rather than stretch a texture strip of no height across the gap.
  auto& image = MakeImage("track", nullptr, {200, 28});
  image.SetSprite(MakeSprite(48, 24, {12, 12, 12, 12}));
  image.SetType(Image::Type::Sliced);
  const UiMesh& mesh = image.Mesh();
  EXPECT_EQ(mesh.vertices[2].position, Vec2(-88, 0));  // the corner: 12 wide, 14 high
  for (size_t q = 0; q + 3 < mesh.vertices.size(); q += 4) {
    float height = mesh.vertices[q + 2].position.y - mesh.vertices[q].position.y;
    EXPECT_FALSE(height > 0 && mesh.vertices[q + 2].uv.y == mesh.vertices[q].uv.y) << "quad " << q / 4;
  }
  EXPECT_FLOAT_EQ(Area(mesh), 200 * 28);
}

TEST_F(UiTest, TiledImagesRepeatAndCutTheLastTiles) {
  auto& image = MakeImage("floor", nullptr, {100, 50});
  image.SetSprite(MakeSprite(40, 20));
  image.SetType(Image::Type::Tiled);
  const UiMesh& mesh = image.Mesh();
  EXPECT_EQ(mesh.vertices.size(), 9u * 4);  // 3 x 3 tiles, the last column and row cut
  EXPECT_FLOAT_EQ(Area(mesh), 100 * 50);
  const UiVertex& topRight = mesh.vertices[mesh.vertices.size() - 2];  // of the last tile
  EXPECT_EQ(topRight.position, Vec2(50, 25));
  EXPECT_FLOAT_EQ(topRight.uv.x, 0.5f);  // 20 of the tile's 40 pixels
}

TEST_F(UiTest, FilledImagesCoverTheirFillAmount) {
  auto& image = MakeImage("bar", nullptr, {200, 100});
  image.SetSprite(MakeSprite(20, 10));
  image.SetType(Image::Type::Filled);
  struct Case {
    Image::FillMethod method;
    int origin;
    float amount;
    float area;
  };
  const Case cases[] = {
      {Image::FillMethod::Horizontal, 0, 0.25f, 5000}, {Image::FillMethod::Vertical, 1, 0.5f, 10000},
      {Image::FillMethod::Radial360, 0, 0.25f, 5000},  {Image::FillMethod::Radial360, 2, 0.75f, 15000},
      {Image::FillMethod::Radial180, 0, 0.5f, 10000},  {Image::FillMethod::Radial90, 0, 1.0f, 20000},
      {Image::FillMethod::Radial90, 3, 0.0f, 0},
  };
  for (const Case& c : cases) {
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillAmount(c.amount);
    EXPECT_NEAR(Area(image.Mesh()), c.area, 1) << static_cast<int>(c.method) << " " << c.amount;
  }
  // A horizontal fill from the right keeps the right end of the texture.
  image.SetFillMethod(Image::FillMethod::Horizontal);
  image.SetFillOrigin(1);
  image.SetFillAmount(0.5f);
  EXPECT_FLOAT_EQ(image.Mesh().vertices[0].position.x, 0);
  EXPECT_FLOAT_EQ(image.Mesh().vertices[0].uv.x, 0.5f);
}

TEST_F(UiTest, NativeSizeAndPreserveAspect) {
  auto& image = MakeImage("icon", nullptr, {300, 100});
  image.SetSprite(MakeSprite(40, 20));
  image.SetPreserveAspect(true);
  EXPECT_FLOAT_EQ(Area(image.Mesh()), 200 * 100);
  image.SetNativeSize();
  EXPECT_EQ(image.Rect().Size(), Vec2(40, 20));
  auto& raw = Make("raw").AddComponent<RawImage>();
  raw.SetTexture(std::make_shared<Texture>(64, 32));
  raw.SetUvRect({0.5f, 0, 0.5f, 0.5f});
  raw.SetNativeSize();
  EXPECT_EQ(raw.Rect().Size(), Vec2(32, 16));
  EXPECT_EQ(raw.Mesh().vertices[0].uv, Vec2(0.5f, 1));  // bottom-left: v grows downwards
}

TEST_F(UiTest, GradientsTintFromTopToBottom) {
  auto& image = MakeImage("bar", nullptr, {100, 40});
  auto& gradient = image.GetNode().AddComponent<Gradient>();
  gradient.SetTop({1, 0, 0, 1});
  gradient.SetBottom({0, 0, 1, 1});
  const UiMesh& mesh = image.Mesh();
  EXPECT_EQ(mesh.vertices[0].color, (Color32{0, 0, 255, 255}));  // bottom-left
  EXPECT_EQ(mesh.vertices[1].color, (Color32{255, 0, 0, 255}));  // top-left
}

}  // namespace
}  // namespace engine::ui
