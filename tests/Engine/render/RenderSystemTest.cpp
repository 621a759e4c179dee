#include <gmock/gmock.h>

#include "Engine/render/MeshRenderer.h"
#include "Engine/render/RenderFixture.h"

namespace engine {
namespace {

using testing::RenderTest;
using namespace testing;  // colours and helpers

// An 8 x 8 red texture read from a source, as an atlas page is; `reads` counts the reads.
std::shared_ptr<Texture> RedPage(int& reads) {
  return std::make_shared<Texture>(8, 8, Texture::PixelSource([&reads] {
                                     ++reads;
                                     return std::vector<Color32>(64, kRed);
                                   }),
                                   "page");
}

TEST_F(RenderTest, LayersThenOrdersThenHierarchyDecideWhatIsOnTop) {
  AddSprite("actor", kRed, {-16, 0}).SetSortingLayerName("Actor");
  AddSprite("shadow", kBlue, {-16, 0}).SetSortingLayerName("Shadow");  // later, but on a layer further back
  AddSprite("low", kRed, {16, 0}).SetSortingOrder(5);
  AddSprite("high", kGreen, {16, 0}).SetSortingOrder(4);
  AddSprite("first", kRed, {0, 20});
  AddSprite("second", kBlue, {0, 20});  // equal keys: the later one in the hierarchy draws on top
  auto frame = Frame();
  EXPECT_EQ(At(*frame, -16, 0), kRed);
  EXPECT_EQ(At(*frame, 16, 0), kRed);
  EXPECT_EQ(At(*frame, 0, 20), kBlue);
  EXPECT_EQ(At(*frame, 0, -28), kBlack) << "the camera clears to its background";
}

TEST_F(RenderTest, SortingGroupsSortTheirSubtreeAsOneItem) {
  Node& back = world.CreateNode("back");
  back.AddComponent<SortingGroup>().SetSortingOrder(0);
  Node& front = world.CreateNode("front");
  front.AddComponent<SortingGroup>().SetSortingOrder(1);
  AddSprite("inFront", kBlue, {0, 0}, {16, 16}, &front.GetTransform()).SetSortingOrder(-100);
  AddSprite("inBack", kRed, {0, 0}, {16, 16}, &back.GetTransform()).SetSortingOrder(100);
  // A group nested in the back group still sorts inside it, behind everything of the front group.
  Node& inner = world.CreateNode("inner", &back.GetTransform());
  inner.AddComponent<SortingGroup>().SetSortingOrder(50);
  AddSprite("nested", kGreen, {8, 0}, {16, 16}, &inner.GetTransform()).SetSortingOrder(1000);
  AddSprite("nestedOverInBack", kGreen, {-8, 0}, {4, 4}, &back.GetTransform()).SetSortingOrder(200);
  auto frame = Frame();
  EXPECT_EQ(At(*frame, 0, 0), kBlue);
  EXPECT_EQ(At(*frame, 12, 0), kGreen) << "outside the front group's sprite the nested one shows";
  EXPECT_EQ(At(*frame, -8, 0), kBlue);
}

TEST_F(RenderTest, BlendModesMixWithWhatIsBehind) {
  struct Case {
    BlendMode blend;
    Color32 over;
    Color32 expected;
  };
  const Case cases[] = {
      {BlendMode::Alpha, {0, 255, 0, 128}, {127, 128, 0, 255}},
      {BlendMode::Additive, {0, 255, 0, 255}, {255, 255, 0, 255}},
      {BlendMode::Multiply, {128, 255, 255, 255}, {128, 0, 0, 255}},
      {BlendMode::Premultiplied, {0, 128, 0, 128}, {127, 128, 0, 255}},
  };
  int x = -24;
  for (const Case& c : cases) {
    AddSprite("under", kRed, {x, 0}, {8, 8});
    AddSprite("over", c.over, {x, 0}, {8, 8}).SetBlend(c.blend);
    x += 16;
  }
  auto frame = Frame();
  x = -24;
  for (const Case& c : cases) {
    Color32 got = At(*frame, x, 0);
    EXPECT_NEAR(got.r, c.expected.r, 2) << static_cast<int>(c.blend);
    EXPECT_NEAR(got.g, c.expected.g, 2) << static_cast<int>(c.blend);
    EXPECT_NEAR(got.b, c.expected.b, 2) << static_cast<int>(c.blend);
    x += 16;
  }
}

TEST_F(RenderTest, TintGreyHighlightAndOutlineChangeTheLook) {
  auto& tinted = AddSprite("tinted", {255, 255, 255, 255}, {-20, 0}, {8, 8});
  tinted.SetTint(Color(0, 0, 1, 1));
  AddSprite("grey", kRed, {-4, 0}, {8, 8}).MutableEffects().grey = true;
  AddSprite("flash", kRed, {12, 0}, {8, 8}).MutableEffects().highlight = 1;
  // An outline grows from the alpha edge: transparent texture pixels next to the image take its colour.
  auto ring = Solid(8, 8, Color32{0, 0, 0, 0});
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) {
      ring->SetPixel(x, y, kRed);
    }
  }
  Node& node = world.CreateNode("outlined");
  node.GetTransform().SetPosition({0, 20, 0});
  auto& outlined = node.AddComponent<SpriteRenderer>();
  outlined.SetSprite(SpriteOf(ring));
  outlined.MutableEffects().outline = Color(0, 1, 0, 1);
  outlined.MutableEffects().outlineWidth = 1;
  auto frame = Frame();
  EXPECT_EQ(At(*frame, -20, 0), kBlue);
  Color32 grey = At(*frame, -4, 0);
  EXPECT_NEAR(grey.r, 76, 2);
  EXPECT_EQ(grey.r, grey.g);
  EXPECT_EQ(grey.g, grey.b);
  EXPECT_EQ(At(*frame, 12, 0), (Color32{255, 255, 255, 255}));
  EXPECT_EQ(At(*frame, 0, 20), kRed);
  EXPECT_EQ(At(*frame, -3, 20), kGreen);  // texture column 1: the outline
  EXPECT_EQ(At(*frame, -4, 20), kBlack);  // column 0: beyond it
}

TEST_F(RenderTest, TexturesUploadAgainWhenTheirVersionChanges) {
  auto& sprite = AddSprite("s", kRed, {0, 0});
  EXPECT_EQ(At(*Frame(), 0, 0), kRed);
  auto& texture = const_cast<Texture&>(*sprite.GetSprite()->texture);
  std::fill(texture.MutablePixels().begin(), texture.MutablePixels().end(), kGreen);
  EXPECT_EQ(At(*Frame(), 0, 0), kRed) << "unchanged version: the uploaded copy is drawn";
  texture.MarkChanged();
  EXPECT_EQ(At(*Frame(), 0, 0), kGreen);

  // A copy is a texture of its own, even with the same version.
  auto copy = std::make_shared<Texture>(texture);
  std::fill(copy->MutablePixels().begin(), copy->MutablePixels().end(), kBlue);
  AddSprite("copy", kBlack, {20, 0}).SetSprite(SpriteOf(copy));
  auto frame = Frame();
  EXPECT_EQ(At(*frame, 0, 0), kGreen);
  EXPECT_EQ(At(*frame, 20, 0), kBlue);
}

TEST_F(RenderTest, ARereadableTextureHoldsItsPixelsOnlyWhileTheDeviceUploadsThem) {
  int reads = 0;
  auto page = RedPage(reads);
  auto plain = Solid(8, 8, kBlue);
  EXPECT_FALSE(page->HoldsPixels()) << "nothing is decoded before something draws it";
  auto& sprite = AddSprite("page", kBlack, {-10, 0}, {8, 8});
  sprite.SetSprite(SpriteOf(page));
  AddSprite("plain", kBlack, {10, 0}, {8, 8}).SetSprite(SpriteOf(plain));
  auto frame = Frame();
  EXPECT_EQ(At(*frame, -10, 0), kRed);
  EXPECT_EQ(At(*frame, 10, 0), kBlue);
  EXPECT_EQ(reads, 1);
  EXPECT_FALSE(page->HoldsPixels()) << "the device has them";
  EXPECT_TRUE(plain->HoldsPixels()) << "a texture that cannot read them again keeps them";

  // A new look of the same texture reads it again; so does an upload after the device let the first one go.
  sprite.MutableEffects().grey = true;
  Color32 grey = At(*Frame(), -10, 0);
  EXPECT_NEAR(grey.r, 76, 2);
  EXPECT_EQ(grey.r, grey.b);
  EXPECT_EQ(reads, 2);
  sprite.MutableEffects().grey = false;
  sprite.GetNode().SetActive(false);
  for (int i = 0; i < 400; ++i) world.Step();
  sprite.GetNode().SetActive(true);
  EXPECT_EQ(At(*Frame(), -10, 0), kRed);
  EXPECT_EQ(reads, 3);
  EXPECT_FALSE(page->HoldsPixels());
  const int64_t held = Texture::HeldPixelBytes();
  EXPECT_EQ(page->Pixel(1, 1), kRed);
  EXPECT_EQ(Texture::HeldPixelBytes(), held + 8 * 8 * 4) << "counted while held";
  page->ReleasePixels();
  EXPECT_EQ(Texture::HeldPixelBytes(), held);

  // Written pixels are the texture's own: they stay, and are what is drawn.
  page->SetPixel(0, 0, kGreen);
  page->MarkChanged();
  auto written = Frame();
  EXPECT_TRUE(page->HoldsPixels());
  EXPECT_FALSE(page->Rereadable());
  EXPECT_EQ(reads, 5);
  EXPECT_EQ(At(*written, -10, 0), kRed);
}

// A page of pixels that differ from their neighbours, so that a texel taken from the wrong place shows.
std::vector<Color32> PagePixels(int side) {
  std::vector<Color32> pixels;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      pixels.push_back({static_cast<uint8_t>(x * 37 + y * 11), static_cast<uint8_t>(x * 5 + y * 71),
                        static_cast<uint8_t>(x * y * 13), static_cast<uint8_t>((x + y) % 3 == 0 ? 0 : 255)});
    }
  }
  return pixels;
}

// The oldest frame in which something the device holds was drawn: it stays at a hidden sprite's last frame until
// the device lets that sprite's texture go, and follows the frames once it holds only what it draws.
TEST_F(RenderTest, TheOldestDrawnFrameStaysWithAHiddenTextureUntilTheDeviceLetsItGo) {
  AddSprite("shown", kRed, {-16, 0});
  SpriteRenderer& hidden = AddSprite("hidden", kGreen, {16, 0});
  Frame();
  const uint64_t hiddenFrom = device->Frame() + 1;
  EXPECT_EQ(device->OldestDrawnFrame(), device->Frame());
  hidden.GetNode().SetActive(false);
  int frames = 0;
  for (; frames < 1000 && device->OldestDrawnFrame() < hiddenFrom; ++frames) Frame();
  EXPECT_GE(frames, 300) << "let go before it went undrawn for a while";
  EXPECT_LT(frames, 1000) << "never let go";
  EXPECT_EQ(device->CachedTextureCount(), 1u);
  Frame();
  EXPECT_EQ(device->OldestDrawnFrame(), device->Frame()) << "the shown sprite is drawn every frame";
}

TEST_F(RenderTest, APageAndItsLooksAreUploadedForTheDrawnSpritesAloneAndDrawAsTheWholePage) {
  constexpr int kPage = 256;
  auto page = std::make_shared<Texture>(kPage, kPage, Texture::PixelSource([] { return PagePixels(kPage); }), "page");
  auto whole = std::make_shared<Texture>(kPage, kPage, PagePixels(kPage), "whole");
  std::vector<SpriteRenderer*> renderers;
  auto add = [&](const std::string& name, RectI region, glm::vec2 at, glm::vec4 border = {}) -> SpriteRenderer& {
    Node& node = world.CreateNode(name);
    node.GetTransform().SetPosition({at, 0});
    auto& r = node.AddComponent<SpriteRenderer>();
    auto sprite = std::make_shared<Sprite>(*SpriteOf(page, border));
    sprite->region = region;
    r.SetSprite(sprite);
    renderers.push_back(&r);
    return r;
  };
  auto& sliced = add("sliced", {40, 70, 20, 12}, {-12, 14}, {4, 4, 4, 4});
  sliced.SetDrawMode(SpriteDrawMode::Sliced);
  sliced.SetSize({30, 20});
  auto& grey = add("grey", {100, 30, 10, 14}, {14, 14});
  grey.MutableEffects().grey = true;
  grey.SetSortingOrder(1);
  // Inside the texels uploaded for the sliced sprite, drawn in a run of its own: it is drawn from that upload.
  add("inner", {52, 80, 6, 4}, {0, 0}).SetSortingOrder(2);
  add("flash", {200, 180, 12, 12}, {-14, -14}).MutableEffects().highlight = 0.5f;
  auto& outlined = add("outlined", {150, 120, 14, 10}, {14, -14});
  outlined.MutableEffects().outline = Color(0, 1, 0, 1);
  outlined.MutableEffects().outlineWidth = 2;
  auto inParts = Frame();
  EXPECT_LT(device->CachedTextureBytes(), int64_t{kPage} * kPage * 4 / 4)
      << "each sprite's look holds its own area, not a copy of the page";

  for (SpriteRenderer* r : renderers) {
    auto sprite = std::make_shared<Sprite>(*r->GetSprite());
    sprite->texture = whole;
    r->SetSprite(sprite);
  }
  auto fromWhole = Frame();
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      ASSERT_EQ(inParts->Pixel(x, y), fromWhole->Pixel(x, y)) << x << ", " << y;
    }
  }
}

// A reset device has lost every texture it held: the next frame makes it again, uploads each texture again (a
// page from its source, a look made anew) and looks as before.
TEST_F(RenderTest, AResetDeviceUploadsEveryTextureAgainAndDrawsTheSame) {
  int reads = 0;
  auto page = RedPage(reads);
  AddSprite("page", kBlack, {-10, 0}, {8, 8}).SetSprite(SpriteOf(page));
  AddSprite("plain", kBlue, {10, 0}, {8, 8});
  AddSprite("grey", kGreen, {0, 20}, {8, 8}).MutableEffects().grey = true;
  auto before = Frame();
  EXPECT_EQ(render.Stats().uploads, 3);
  Frame();
  EXPECT_EQ(render.Stats().uploads, 0) << "the device keeps what it has";
  const int readsBefore = reads;

  device->SimulateReset();
  auto after = Frame();
  EXPECT_EQ(device->Recoveries(), 1);
  EXPECT_EQ(render.Stats().uploads, 3) << "every texture is uploaded again";
  EXPECT_EQ(reads, readsBefore + 1) << "the page is read again from its source";
  EXPECT_FALSE(page->HoldsPixels()) << "and dropped again once the device has it";
  EXPECT_EQ(At(*after, -10, 0), kRed);
  EXPECT_EQ(At(*after, 10, 0), kBlue);
  EXPECT_TRUE(after->Pixels() == before->Pixels()) << "the frame after the reset is the frame before it";
  Frame();
  EXPECT_EQ(render.Stats().uploads, 0);
}

TEST_F(RenderTest, NineSliceKeepsTheBordersAndStretchesTheMiddle) {
  auto panel = Solid(8, 8, kRed);
  for (int y = 2; y < 6; ++y) {
    for (int x = 2; x < 6; ++x) {
      panel->SetPixel(x, y, kGreen);
    }
  }
  Node& node = world.CreateNode("panel");
  auto& r = node.AddComponent<SpriteRenderer>();
  r.SetSprite(SpriteOf(panel, {2, 2, 2, 2}));
  r.SetDrawMode(SpriteDrawMode::Sliced);
  r.SetSize({40, 20});
  auto frame = Frame();
  // The panel spans x -20..19 and y -10..9.
  for (int x : {-20, -19, 18, 19}) {
    EXPECT_EQ(At(*frame, x, 0), kRed) << x;
  }
  for (int x : {-18, 0, 17}) {
    EXPECT_EQ(At(*frame, x, 0), kGreen) << x;
  }
  EXPECT_EQ(At(*frame, 0, -10), kRed);
  EXPECT_EQ(At(*frame, 0, 9), kRed);
  EXPECT_EQ(At(*frame, 0, -8), kGreen);
  EXPECT_EQ(At(*frame, -21, 0), kBlack);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderAndOnlyTheLayersTheySee) {
  auto& hidden = AddSprite("ui", kGreen, {0, 0});
  hidden.GetNode().SetLayer(5);
  AddSprite("world", kRed, {0, 0}, {32, 32});
  camera->SetCullingMask(~(1u << 5));
  EXPECT_EQ(At(*Frame(), 0, 0), kRed);

  Node& overlay = world.CreateNode("overlay camera");
  overlay.GetTransform().SetPosition({0, 0, -10});
  auto& second = overlay.AddComponent<Camera>();
  second.SetOrthographicSize(kSize / 2.0f);
  second.SetDepth(1);
  second.SetClearFlags(CameraClear::Nothing);
  second.SetCullingMask(1u << 5);
  auto frame = Frame();
  EXPECT_EQ(At(*frame, 0, 0), kGreen);
  EXPECT_EQ(At(*frame, 12, 0), kRed) << "the second camera does not clear";
  camera->SetDepth(2);
  EXPECT_EQ(At(*Frame(), 0, 0), kRed) << "now the world camera draws last and clears over the overlay";
}

TEST_F(RenderTest, ClipRectanglesCutRunsInWorldAndScreenSpace) {
  DrawList list;
  DrawState world;
  world.clip = RectI{0, 0, 32, 64};  // the left half of the frame
  list.AddQuad(SortKey::Of(0, 0), world, {Vec3(-20, -20, 0), Vec3(20, -20, 0), Vec3(20, 20, 0), Vec3(-20, 20, 0)},
               {0, 0, 1, 1}, kBlue);
  // Screen-space positions are pixels, y down: this quad covers the top rows, clipped to the right half.
  DrawState screen;
  screen.screenSpace = true;
  screen.clip = RectI{32, 0, 32, 64};
  list.AddQuad(SortKey::Of(0, 1), screen, {Vec3(0, 8, 0), Vec3(64, 8, 0), Vec3(64, 0, 0), Vec3(0, 0, 0)}, {0, 0, 1, 1},
               kGreen);
  list.Sort();
  device->BeginFrame();
  device->Clear(colors::Black, {0, 0, kSize, kSize});
  device->Draw(list, camera->ViewProjection({kSize, kSize}), {0, 0, kSize, kSize});
  auto frame = device->ReadPixels();
  EXPECT_EQ(At(*frame, -10, 0), kBlue);
  EXPECT_EQ(At(*frame, 10, 0), kBlack);
  EXPECT_EQ(frame->Pixel(40, 2), kGreen);
  EXPECT_EQ(frame->Pixel(20, 2), kBlack);
  EXPECT_EQ(frame->Pixel(40, 10), kBlack);
}

// A full-screen panel stretches a few pixels of a sprite over the whole output. Canvas meshes and sprites put
// the two triangles of a quad in different orders; either way the panel covers the screen in its colour.
TEST_F(RenderTest, AStretchedScreenPanelCoversTheScreenInEitherTriangleOrder) {
  constexpr int kW = 750;
  constexpr int kH = 1334;
  auto big = RenderDevice::Offscreen(kW, kH);
  constexpr Color32 kWhite{255, 255, 255, 255};
  auto texture = Solid(2048, 896, kGreen);
  DrawState state;
  state.texture = texture.get();
  state.screenSpace = true;
  // Bottom-left, top-left, top-right, bottom-right in pixels, y down, over 2 x 2 pixels near the foot of a big
  // atlas, as a panel sprite sits in one.
  const Vertex corners[4] = {{Vec3(0, kH, 0), {0.312f, 0.9587f}, kWhite},
                             {Vec3(0, 0, 0), {0.312f, 0.9565f}, kWhite},
                             {Vec3(kW, 0, 0), {0.313f, 0.9565f}, kWhite},
                             {Vec3(kW, kH, 0), {0.313f, 0.9587f}, kWhite}};
  const std::array<std::array<uint32_t, 6>, 2> orders = {{{0, 1, 2, 2, 3, 0}, {0, 1, 2, 0, 2, 3}}};
  for (const auto& order : orders) {
    DrawList list;
    list.Add(SortKey::Of(0, 0), state, corners, order);
    list.Sort();
    big->BeginFrame();
    big->Clear(colors::Black, {0, 0, kW, kH});
    big->Draw(list, camera->ViewProjection({kW, kH}), {0, 0, kW, kH});
    auto frame = big->ReadPixels();
    for (glm::ivec2 p : {glm::ivec2{0, 0}, {kW - 1, 0}, {kW / 2, kH / 2}, {0, kH - 1}, {kW - 1, kH - 1}}) {
      EXPECT_EQ(frame->Pixel(p.x, p.y), kGreen) << "order " << order[3] << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(RenderTest, SharedStatesBatchIntoOneDrawCall) {
  auto texture = Solid(4, 4, kRed);
  for (int i = 0; i < 3; ++i) {
    Node& node = world.CreateNode("s");
    node.AddComponent<SpriteRenderer>().SetSprite(SpriteOf(texture));
  }
  AddSprite("other texture", kBlue, {20, 0});
  Frame();
  EXPECT_EQ(render.Stats().drawCalls, 2);
  EXPECT_EQ(render.Stats().triangles, 8);
}

TEST_F(RenderTest, InactiveNodesAndDisabledRenderersDrawNothing) {
  AddSprite("off", kRed, {0, 0}).GetNode().SetActive(false);
  AddSprite("disabled", kRed, {0, 0}).SetEnabled(false);
  Frame();
  EXPECT_EQ(render.Stats().triangles, 0);
}

TEST_F(RenderTest, MeshesDrawTintedVertexColoursAndSkipBadIndices) {
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}};
  mesh->colors = {kRed, kRed, kRed, kRed};
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  Node& node = world.CreateNode("mesh");
  node.GetTransform().SetLocalEulerAngles({0, 0, 45});  // turned: drawn as triangles, not as a copy
  auto& r = node.AddComponent<MeshRenderer>();
  r.SetMesh(mesh);
  r.SetTint(Color(1, 1, 1, 0.5f));
  auto frame = Frame();
  Color32 c = At(*frame, 0, 0);
  EXPECT_NEAR(c.r, 128, 2);
  EXPECT_EQ(c.g, 0);
  EXPECT_EQ(At(*frame, 13, 0), c) << "the turned square reaches 14 pixels to the side";
  EXPECT_EQ(At(*frame, 12, 12), kBlack);

  log.ExpectErrors();
  mesh->triangles = {0, 1, 7};
  mesh->MarkChanged();
  Frame();
  EXPECT_EQ(render.Stats().triangles, 0);
  EXPECT_TRUE(log.Contains("indices out of range"));
}

TEST_F(RenderTest, ScreenAndWorldPointsConvertBothWays) {
  glm::ivec2 screen{kSize, kSize};
  camera->GetTransform().SetPosition({5, 0, -10});
  Vec3 p = camera->WorldToScreenPoint({5, 0, 0}, screen);
  EXPECT_FLOAT_EQ(p.x, 32);
  EXPECT_FLOAT_EQ(p.y, 32);
  EXPECT_FLOAT_EQ(p.z, 10);
  Vec3 back = camera->ScreenToWorldPoint({0, 64, 10}, screen);
  EXPECT_NEAR(back.x, 5 - 32, 1e-4);
  EXPECT_NEAR(back.y, 32, 1e-4);
  EXPECT_NEAR(back.z, 0, 1e-4);

  camera->SetOrthographic(false);
  camera->SetFieldOfView(90);
  Ray ray = camera->ScreenPointToRay({64, 32}, screen);
  EXPECT_NEAR(ray.direction.x, std::sqrt(0.5f), 1e-4);
  EXPECT_NEAR(ray.direction.z, std::sqrt(0.5f), 1e-4);
  Vec3 hit = camera->ScreenToWorldPoint({64, 32, 10}, screen);
  EXPECT_NEAR(hit.x, 15, 1e-3) << "z is along the camera's forward axis";
  Vec3 round = camera->WorldToScreenPoint(hit, screen);
  EXPECT_NEAR(round.x, 64, 1e-3);
  EXPECT_NEAR(round.y, 32, 1e-3);
}

// The view is kept between conversions: moving the camera, or a parent of it, and cloning it all show at once.
TEST_F(RenderTest, ConversionsFollowTheCameraWhenItOrItsParentMovesAndInAClone) {
  glm::ivec2 screen{kSize, kSize};
  Node& rig = world.CreateNode("rig");
  camera->GetTransform().SetParent(&rig.GetTransform(), false);
  camera->GetTransform().SetLocalPosition({0, 0, -10});
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 0}, screen).x, 32);
  rig.GetTransform().SetPosition({4, 0, 0});
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 0}, screen).x, 28);
  camera->GetTransform().SetLocalPosition({-4, 0, -10});
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 0}, screen).x, 32);
  Node& copy = world.Clone(rig);
  copy.GetTransform().SetPosition({10, 0, 0});
  auto* copied = copy.GetComponentInChildren<Camera>();
  ASSERT_NE(copied, nullptr);
  EXPECT_FLOAT_EQ(copied->WorldToScreenPoint({0, 0, 0}, screen).x, 26);
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 0}, screen).x, 32);
}

}  // namespace
}  // namespace engine

namespace engine::testing {
namespace {

// A subtree in the frame's pixels, y up, as a canvas is.
class PixelRoot : public Component, public IPixelSpaceRoot {
 public:
  float PixelSpaceHeight() const override { return static_cast<float>(64); }
};

}  // namespace

TEST_F(RenderTest, RenderersUnderAPixelSpaceRootDrawAtTheirPixelsWhateverTheCamera) {
  Node& root = world.CreateNode("canvas");
  root.AddComponent<PixelRoot>();
  AddSprite("model", kGreen, {12, 52}, {8, 8}, &root.GetTransform());  // 12 from the left, 52 up from the bottom
  AddSprite("world", kRed, {0, 0}, {8, 8});
  auto frame = Frame();
  EXPECT_EQ(frame->Pixel(12, kSize - 52), kGreen) << "top-left origin: 12 across, 12 down";
  EXPECT_EQ(At(*frame, 0, 0), kRed) << "the world outside the root keeps the camera";
}

}  // namespace engine::testing
