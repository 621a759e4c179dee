/*
 * Draws arrows at the screen edge that point from the controlled hero to players and items out of
 * view. The arrow controllers get pooled handles from the installed factories; a handle forwards
 * calls to its arrow and gives it back to the pool when removed or destroyed. To show an arrow,
 * both world positions are projected to viewport fractions, the line between them is cut with the
 * visible band, and the cut is converted to canvas units and pulled inward until the arrow fits.
 * Arrow nodes outlive a single use: Destroy hides them, and InitFromPool builds a new one when the
 * old node is gone.
 */
#include "GameLogic/combat/battleui/BattleArrows.h"

#include <algorithm>
#include <cmath>

#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "Engine/render/Camera.h"
#include "Engine/scene/Node.h"
#include "Engine/template/TemplateLibrary.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "Engine/window/Screen.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/actor/GameActorKinds.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/BattleRunData.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/combat/battleui/HudCanvasRoot.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/text/RichTextItem.h"
#include "GameLogic/social/chat/ChatConfigMgr.h"
#include "GameLogic/social/chat/EmjioDisplay.h"
#include "GameLogic/social/head/HeadConfigMgr.h"
#include "GameLogic/social/team/TeamSys.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// Counted in screen pixels, like the mini-game offset: CanvasPoint and KeepWhole subtract it from
// the height before scaling.
constexpr float kNotchInset = 50;
// Equals kDesignHeight / kDesignWidth, 1334 / 750. A change to the design size has to change this
// too, or CanvasScale would switch sides at the wrong shape.
constexpr float kTallRatio = 1.7786666f;
constexpr float kDesignWidth = 750;
constexpr float kDesignHeight = 1334;
// A fraction of the viewport height, measured from the bottom.
constexpr float kEmojiFlipRatio = 0.8f;
constexpr uint32_t kDefaultHeadId = 1001;
const engine::Vec2 kPlayerArrowReach(BattlePlayerArrow::kReachSideways, BattlePlayerArrow::kReachDown);
const engine::Vec2 kItemArrowReach(BattleItemArrow::kReach, BattleItemArrow::kReach);

// Design units per pixel of the HUD canvas for a screen of w x h pixels.
float CanvasScale(float width, float height) {
  // Tall screens match the design width, others the design height. A 1080 x 2400 screen has a
  // ratio of 2.22, so the scale is 750 / 1080 = 0.694 and the canvas is 750 x 1667. A 1536 x 2048
  // screen has a ratio of 1.33, so the scale is 1334 / 2048 = 0.651 and the canvas about 1000 x
  // 1334. Both sizes must be positive; the callers check that before they call.
  return height / width > kTallRatio ? kDesignWidth / width : kDesignHeight / height;
}

// Scale and position are reset after parenting, so an arrow starts at the centre of its root at
// normal size. Returns null when the node cannot be allocated, and the arrow then stays without
// one.
engine::Node* MakeArrow(engine::Node* root, const char* path) {
  engine::Node* go = ZResources::AllocGameObject(path, root != nullptr ? &root->GetTransform() : nullptr);
  if (go == nullptr) return nullptr;
  go->GetTransform().SetLocalScale(engine::Vec3(1));
  go->GetTransform().SetLocalPosition(engine::Vec3(0));
  return go;
}

// Empty when no entity is under control or when it has no visual actor yet; both ShowArrow methods
// then leave their arrow as it is.
std::optional<engine::Vec3> CtrlActorPos() {
  BattleCore::ActorEntity* entity = BattleCoreSys::Instance().GetCurrCtrlEntity();
  GameActor* actor = entity != nullptr ? ActorManager::Instance().GetActorByEntity(entity) : nullptr;
  if (actor == nullptr) return std::nullopt;
  return actor->Position();
}

std::optional<engine::Vec3> PlayerPos(GamePlayer& player) {
  engine::Node* logic = player.LogicObj();
  if (logic == nullptr) return std::nullopt;
  return logic->GetTransform().Position();
}

// Places an arrow root at the edge toward the target and gives the angle to turn it by.
struct EdgePlacement {
  engine::Vec3 local{0};
  float angle = 0;
  float heightRatio = 1;
};

// The steps depend on each other: project, find the crossing, convert it to canvas units, then
// clamp. The result is empty when either point cannot be projected.
std::optional<EdgePlacement> Place(const engine::Vec3& targetPos, const engine::Vec3& actorPos,
                                   const engine::Vec2& reach) {
  std::optional<engine::Vec2> target = BattleArrowGeometry::Viewport(targetPos);
  std::optional<engine::Vec2> actor = BattleArrowGeometry::Viewport(actorPos);
  if (!target || !actor) return std::nullopt;
  EdgePlacement placement;
  const engine::Vec2 cross = BattleArrowGeometry::EdgeCrossing(*target, *actor, BattleArrowGeometry::OnScreenRows());
  // Taken from the crossing itself, before KeepWhole moves the arrow inward, so it stays a plain
  // viewport fraction.
  placement.heightRatio = cross.y;
  const float inset = BattleArrowGeometry::ScreenInset();
  const engine::Vec3 edge = BattleArrowGeometry::CanvasPoint(cross, UISys::ScreenWidth, UISys::ScreenHeight, inset, 0);
  placement.local = BattleArrowGeometry::KeepWhole(edge, reach, UISys::ScreenWidth, UISys::ScreenHeight, inset);
  placement.angle = BattleArrowGeometry::AngleToUp(*target - *actor);
  return placement;
}

// The controllers own their arrows through these handles, which give the arrow back to its pool.
class PooledPlayerArrow : public IPlayerArrow {
 public:
  // The pool may hand back nothing, which is why the calls below test m_arrow first.
  PooledPlayerArrow() : m_arrow(GameMemPool<BattlePlayerArrow>::Instance().Alloc()) {}
  // The qualified name states which override runs, since a destructor does not dispatch to derived
  // classes.
  ~PooledPlayerArrow() override { PooledPlayerArrow::RemovePlayerArrow(); }
  void Init(GamePlayer& player) override {
    if (m_arrow) m_arrow->Init(player);
  }
  void ShowArrow(GamePlayer& player) override {
    if (m_arrow) m_arrow->ShowArrow(player);
  }
  void Update() override {
    if (m_arrow) m_arrow->Update();
  }
  void RemovePlayerArrow() override {
    // The move empties m_arrow, so an explicit removal followed by the destructor returns the
    // arrow to the pool just once, and later calls do nothing.
    if (m_arrow) BattlePlayerArrow::RemovePlayerArrow(std::move(m_arrow));
  }

 private:
  std::unique_ptr<BattlePlayerArrow> m_arrow;
};

class PooledItemArrow : public IBattleItemArrow {
 public:
  PooledItemArrow() : m_arrow(GameMemPool<BattleItemArrow>::Instance().Alloc()) {}
  ~PooledItemArrow() override { PooledItemArrow::RemoveItemArrow(); }
  void ShowArrow(engine::Node& item) override {
    // Passes on the item's position at this moment, so the arrow follows movement of the hero or
    // the item only through repeated calls.
    if (m_arrow) m_arrow->ShowArrow(item.GetTransform().Position());
  }
  void RemoveItemArrow() override {
    if (m_arrow) BattleItemArrow::RemoveItemArrow(std::move(m_arrow));
  }

 private:
  std::unique_ptr<BattleItemArrow> m_arrow;
};

}  // namespace

// ---- Geometry ----

// The crossing is rounded to thousandths, so a segment's range holds it within half a thousandth: a target level
// with the hero on a row between two thousandths (or straight above her on such a column) would else cross no
// edge, and its arrow would stand in the corner.
bool BattleArrowGeometry::IsInsideLine(const engine::Vec2& start, const engine::Vec2& end, const engine::Vec2& point) {
  constexpr float kRounding = 0.0005f;
  // For example, with hero and target both at y = 0.4567 the crossing is rounded to 0.457. The
  // bare range would reject it, but the widened one reaches 0.4572 and accepts it.
  const bool inX = point.x >= std::min(start.x, end.x) - kRounding && point.x <= std::max(start.x, end.x) + kRounding;
  const bool inY = point.y >= std::min(start.y, end.y) - kRounding && point.y <= std::max(start.y, end.y) + kRounding;
  return inX && inY;
}

// Cuts two segments, not endless lines: the crossing of the lines counts only if it lies within
// both. On failure cross is (1, 1) and must not be used as a crossing.
bool BattleArrowGeometry::GetIntersection(const engine::Vec2& aStart, const engine::Vec2& aEnd,
                                          const engine::Vec2& bStart, const engine::Vec2& bEnd, engine::Vec2& cross) {
  cross = engine::Vec2(1, 1);
  const bool aVertical = aStart.x == aEnd.x;
  const bool bVertical = bStart.x == bEnd.x;
  // Two upright or two level segments have no single crossing. This also catches a hero and target
  // at the same viewport point, which is upright and level at once, so none of the band's edges
  // matches it.
  if ((aVertical && bVertical) || (aStart.y == aEnd.y && bStart.y == bEnd.y)) return false;
  auto slope = [](const engine::Vec2& s, const engine::Vec2& e) { return (e.y - s.y) / (e.x - s.x); };
  float x = 0;
  float y = 0;
  // Upright lines have no finite slope, so their x is taken directly and the other line gives y.
  if (aVertical) {
    const float kB = slope(bStart, bEnd);
    x = aStart.x;
    y = kB * x + (bStart.y - bStart.x * kB);
  } else {
    const float kA = slope(aStart, aEnd);
    const float cA = aStart.y - aStart.x * kA;
    if (bVertical) {
      x = bStart.x;
      y = kA * x + cA;
    } else {
      const float kB = slope(bStart, bEnd);
      const float cB = bStart.y - bStart.x * kB;
      // EdgeCrossing passes upright and level edges only, so here its edge has slope 0 while the
      // other line rises or falls, and the divisor is not zero.
      x = (cA - cB) / (kB - kA);
      y = kB * x + cB;
    }
  }
  // The range tests below must see the rounded point, because their tolerance is made for it.
  x = std::round(x * 1000) / 1000;
  y = std::round(y * 1000) / 1000;
  const engine::Vec2 point(x, y);
  if (!IsInsideLine(aStart, aEnd, point) || !IsInsideLine(bStart, bEnd, point)) return false;
  cross = point;
  return true;
}

// Finds where the line from target to hero leaves the visible band. With the hero at (0.5, 0.5),
// the target at (1.5, 1) and a band from 0 to 1, the left, bottom and top edges fail and the right
// edge gives (1, 0.75). rows.low must not exceed rows.high, as std::clamp requires ordered bounds.
engine::Vec2 BattleArrowGeometry::EdgeCrossing(const engine::Vec2& targetVp, const engine::Vec2& actorVp,
                                               const BandRows& rows) {
  // The crossing is rounded to thousandths, so the band's edges are too, or the crossing would miss them.
  const float low = std::round(rows.low * 1000) / 1000;
  const float high = std::round(rows.high * 1000) / 1000;
  const engine::Vec2 edges[4][2] = {
      {{0, low}, {0, high}}, {{0, low}, {1, low}}, {{1, high}, {0, high}}, {{1, high}, {1, low}}};
  engine::Vec2 cross(1, 1);
  // The order is left, bottom, top, right. If hero and target both lie outside and the line passes
  // through the band, two edges match and the earlier one wins.
  for (const auto& edge : edges) {
    if (GetIntersection(edge[0], edge[1], targetVp, actorVp, cross)) return cross;
  }
  // Reached when no edge is crossed, for instance when hero and target are beyond the same side.
  // The target's own position, pushed to the nearest point of the band, is used then.
  return {std::clamp(targetVp.x, 0.0f, 1.0f), std::clamp(targetVp.y, low, high)};
}

float BattleArrowGeometry::ScreenInset() {
  // The mini-game offset takes precedence, so the two insets are not added together.
  if (ZavPlatform::IsMiniGameScreen()) return static_cast<float>(UISys::MiniGameScreenOffset());
  return ZavPlatform::IsNotchScreen() ? kNotchInset : 0;
}

// Maps viewport fractions to a canvas whose origin is the centre, so 0.5 becomes 0. On a 1080 x
// 2400 screen without inset, (1, 0.75) becomes (375, 416.7); with an inset of 50 the y is 0.25 *
// 0.694 * 2350, about 408. The inset shortens the height alone, and the width is not affected.
engine::Vec3 BattleArrowGeometry::CanvasPoint(const engine::Vec2& cross, int32_t w, int32_t h, float inset,
                                              float planeDistance) {
  const auto width = static_cast<float>(w);
  const auto height = static_cast<float>(h);
  if (width <= 0 || height <= 0) return engine::Vec3(0, 0, planeDistance);
  const float scale = CanvasScale(width, height);
  return {(cross.x - 0.5f) * scale * width, (cross.y - 0.5f) * scale * (height - inset), planeDistance};
}

// Limits the arrow's centre so that its reach stays inside the canvas: with a half width of 375
// and a reach of 40, x ends between -335 and 335. Both arguments are in canvas units, while w, h
// and inset are in pixels.
engine::Vec3 BattleArrowGeometry::KeepWhole(const engine::Vec3& point, const engine::Vec2& reach, int32_t w, int32_t h,
                                            float inset) {
  const auto width = static_cast<float>(w);
  const auto height = static_cast<float>(h);
  if (width <= 0 || height <= 0) return point;
  const float scale = CanvasScale(width, height);
  // The floor of 0 keeps the clamp bounds in order. A reach larger than half the canvas puts the
  // arrow in the middle.
  const float halfWidth = std::max(0.5f * scale * width - reach.x, 0.0f);
  const float halfHeight = std::max(0.5f * scale * (height - inset) - reach.y, 0.0f);
  return {std::clamp(point.x, -halfWidth, halfWidth), std::clamp(point.y, -halfHeight, halfHeight), point.z};
}

// Gives 0 for a target straight up, 90 to the right, -90 to the left and 180 below. Callers negate
// it, because a positive turn about z runs counter-clockwise. A zero direction has no angle and
// gives 0.
float BattleArrowGeometry::AngleToUp(const engine::Vec2& dir) {
  if (glm::dot(dir, dir) == 0) return 0;
  // Positive when the up vector lies counter-clockwise of dir: atan2 of their cross and dot products.
  return glm::degrees(std::atan2(dir.x, dir.y));
}

std::optional<engine::Vec2> BattleArrowGeometry::Viewport(const engine::Vec3& world) {
  CameraMgr* cameras = BattleSys::Instance().GetCameraMgr();
  engine::Camera* camera = cameras != nullptr ? cameras->Camera() : nullptr;
  const glm::ivec2 screen = engine::Screen::Size();
  // An empty window would mean division by zero below, so it is treated like a missing camera.
  if (camera == nullptr || screen.x <= 0 || screen.y <= 0) return std::nullopt;
  const engine::Vec3 point = camera->WorldToScreenPoint(world);
  return engine::Vec2(point.x / static_cast<float>(screen.x), point.y / static_cast<float>(screen.y));
}

BandRows BattleArrowGeometry::OnScreenRows() {
  const CameraMgr* cameras = BattleSys::Instance().GetCameraMgr();
  return cameras != nullptr ? cameras->BoxRows() : BandRows{};
}

bool BattleArrowGeometry::IsOffScreen(const engine::Vec2& vp, const BandRows& rows) {
  // The borders themselves count as on screen: x = 1 needs no arrow.
  return vp.x < 0 || vp.x > 1 || vp.y < rows.low || vp.y > rows.high;
}

// Call this once PlayerArrowCtrl exists; before that, the player factory is skipped and only the
// item factory is set.
void BattleArrowGeometry::InstallFactories() {
  if (PlayerArrowCtrl::HasInstance())
    PlayerArrowCtrl::Instance().SetArrowFactory([] { return std::make_unique<PooledPlayerArrow>(); });
  ItemArrowCtrl::Instance().SetArrowFactory([] { return std::make_unique<PooledItemArrow>(); });
}

// ---- Player arrows ----

engine::Node* BattlePlayerArrow::PlayerArrowRoot() { return HudCanvasRoot(m_PlayerArrowRoot, kRootPath); }

void BattlePlayerArrow::InitFromPool() {
  // A reused arrow still has its node and skips the building. When the node is gone, the child
  // pointers are stale as well, so all of them are looked up anew together with it.
  if (m_go.Get() == nullptr) {
    engine::Node* go = MakeArrow(PlayerArrowRoot(), kPath);
    // Leaves m_go empty, and ShowArrow then does nothing.
    if (go == nullptr) return;
    m_go = go;
    m_tfArrow = &engine::tpl::FindNode(*go, "m_tfArrow");
    m_tfInfo = &engine::tpl::FindNode(*go, "m_tfInfo");
    m_imgHeadIcon = engine::tpl::FindNode(*m_tfInfo, "HeadBg/m_imgHeadIcon").GetComponent<engine::ui::Image>();
    m_textDistance = engine::tpl::FindNode(*m_tfInfo, "m_textDistance").GetComponent<engine::ui::Text>();
    m_tfEmoji = &engine::tpl::FindNode(*m_tfInfo, "m_tfEmoji");
    m_tfEmojiHeight = &engine::tpl::FindNode(*m_tfEmoji, "m_tfEmojiHeight");
    m_richTextEmoji = &engine::tpl::FindNode(*m_tfEmojiHeight, "m_richTextEmoji");
  }
  // A new arrow stays hidden until its first placement.
  m_go.Get()->SetActive(false);
  m_tfEmoji->SetActive(false);
}

// Hides the node instead of freeing it, so the next user can take it over, and drops the player so
// that a pooled arrow does not refer to one that has left.
void BattlePlayerArrow::Destroy() {
  if (engine::Node* go = m_go.Get()) go->SetActive(false);
  m_actor = nullptr;
}

bool BattlePlayerArrow::Shown() const { return m_go.Get() != nullptr && m_go.Get()->ActiveSelf(); }

// Binds the arrow to a player and picks the portrait from the battle run with the same role id. If
// no run matches, the portrait stays as it was.
void BattlePlayerArrow::Init(GamePlayer& player) {
  m_actor = &player;
  BattleRunDataList& runs = BattleSys::Instance().RunDatas();
  for (int32_t i = 0; i < runs.GetPlayerCnt(); ++i) {
    BattleRunData& run = runs.GetRunDataByIdx(i);
    if (run.m_roleID != player.RoleId() || m_imgHeadIcon == nullptr) continue;
    const ResDef::HeadConfig* head = nullptr;
    if (const TeammateData* mate = TeamSys::Instance().GetTeammateDataByRoleId(run.m_roleID))
      head = HeadConfigMgr::Instance().GetHeadCfg(mate->HeadInfo.HeadID);
    // Used when the player has no teammate data or the head id has no config row. The default head
    // is keyed together with the body type, so it fits the character.
    if (head == nullptr && run.GetPlayerParam() != nullptr) {
      const auto body = static_cast<uint32_t>(run.GetPlayerParam()->bodyType);
      head = HeadConfigMgr::Instance().GetHeadCfg(ResBinUtil::Make64Key(kDefaultHeadId, body));
    }
    if (head != nullptr) UICommonCfg::SetSprite(*m_imgHeadIcon, head->Icon);
  }
  // A reused arrow could still be visible from its last use; it stays hidden until ShowArrow has
  // placed it.
  if (engine::Node* go = m_go.Get()) go->SetActive(false);
  if (m_tfEmoji != nullptr) m_tfEmoji->SetActive(false);
}

// Has to be called again whenever hero or target moves, since Update does not place the arrow. In
// visit mode, or while either position is unknown, the arrow keeps its present state.
void BattlePlayerArrow::ShowArrow(GamePlayer& target) {
  engine::Node* go = m_go.Get();
  if (go == nullptr || BattleCoreSys::Instance().IsVisitMode()) return;
  std::optional<engine::Vec3> actorPos = CtrlActorPos();
  std::optional<engine::Vec3> targetPos = PlayerPos(target);
  if (!actorPos || !targetPos) return;
  std::optional<engine::Vec2> vp = BattleArrowGeometry::Viewport(*targetPos);
  // A target on screen needs no arrow. A position of exactly zero hides it as well, as does a
  // missing camera.
  if (!vp || *targetPos == engine::Vec3(0) || !BattleArrowGeometry::IsOffScreen(*vp)) {
    go->SetActive(false);
    return;
  }
  float heightRatio = 1;
  // Also writes heightRatio for CheckEmojiPos below; without a placement it keeps its starting
  // value of 1, which counts as the top edge.
  go->GetTransform().SetLocalPosition(GetArrowScreenPos(*targetPos, *actorPos, heightRatio));
  std::optional<EdgePlacement> placement = Place(*targetPos, *actorPos, kPlayerArrowReach);
  m_rotation = placement ? placement->angle : 0;
  go->GetTransform().SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, 0, -m_rotation)));
  // Undoes the turn of the root, so portrait and distance stay upright. For a target to the right
  // the root turns by -90 and the info by 90, which adds up to 0.
  m_tfInfo->GetTransform().SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, 0, m_rotation)));
  // Activated after placing and turning, so a hidden arrow does not appear at its old spot first.
  go->SetActive(true);
  // Rounded down, so 12.9 reads as 12.
  const auto distance = static_cast<int32_t>(std::floor(glm::distance(*actorPos, *targetPos)));
  m_textDistance->SetText(std::to_string(distance) + G::R(ResDef::TextDefine::LabelId21180006));
  CheckEmojiPos(heightRatio);
}

engine::Vec3 BattlePlayerArrow::GetArrowScreenPos(const engine::Vec3& targetPos, const engine::Vec3& actorPos,
                                                  float& heightRatio) {
  std::optional<EdgePlacement> placement = Place(targetPos, actorPos, kPlayerArrowReach);
  if (!placement) return engine::Vec3(0);
  heightRatio = placement->heightRatio;
  return placement->local;
}

// Near the top edge the bubble hangs below the arrow, turned so that it still reads upright.
void BattlePlayerArrow::CheckEmojiPos(float heightRatio) {
  if (m_tfEmoji == nullptr) return;
  const bool flip = heightRatio >= kEmojiFlipRatio;
  const engine::Quat turn = engine::rotation::Euler(engine::Vec3(0, 0, flip ? 180 : 0));
  m_tfEmoji->GetTransform().SetLocalRotation(turn);
  // The offset is applied inside the turned parent, so when flipped a positive 80 points down the
  // screen.
  m_tfEmojiHeight->GetTransform().SetLocalPosition(engine::Vec3(0, flip ? 80 : 42, 0));
  if (auto* rect = m_richTextEmoji->GetComponent<engine::ui::RectTransform>())
    rect->SetAnchoredPosition({0, flip ? -18.0f : 30.0f});
  // The second half turn cancels the parent's, 180 + 180 = 360, which is what keeps the text
  // readable.
  m_richTextEmoji->GetTransform().SetLocalRotation(turn);
}

// The bubble repeats the expression shown over the player; it is laid out when it turns on.
bool BattlePlayerArrow::CheckIsShowEmoji() {
  EmjioDisplay* emoji = m_actor ? m_actor->GetCmpt<EmjioDisplay>() : nullptr;
  const bool show = emoji != nullptr && emoji->IsShow();
  if (m_tfEmoji == nullptr) return show;
  // Must stay before SetActive: the bubble's old state is what tells that it is just turning on,
  // and so the text is not laid out again on each update.
  if (show && !m_tfEmoji->ActiveSelf()) InitEmoji();
  m_tfEmoji->SetActive(show);
  return show;
}

// An expression without a config row leaves the label's previous text in place.
void BattlePlayerArrow::InitEmoji() {
  EmjioDisplay* emoji = m_actor ? m_actor->GetCmpt<EmjioDisplay>() : nullptr;
  if (emoji == nullptr || m_richTextEmoji == nullptr) return;
  const ResDef::MultiplayerExpressionConfig* row = ChatConfigMgr::Instance().GetBattleEmoji(emoji->EmojiId);
  if (row != nullptr) m_richTextEmoji->GetOrAddComponent<RichTextItem>().UpdateLabel(row->FormatStr);
}

// Keeps the bubble in step with the player's expression; position and angle belong to ShowArrow.
void BattlePlayerArrow::Update() { CheckIsShowEmoji(); }

// Takes ownership, so the caller's pointer is empty afterwards and the arrow waits in the pool for
// its next user.
void BattlePlayerArrow::RemovePlayerArrow(std::unique_ptr<BattlePlayerArrow> arrow) {
  GameMemPool<BattlePlayerArrow>::Instance().Free(std::move(arrow));
}

// ---- Item arrows ----

engine::Node* BattleItemArrow::ItemArrowRoot() { return HudCanvasRoot(m_ItemArrowRoot, kRootPath); }

void BattleItemArrow::InitFromPool() {
  if (m_go.Get() == nullptr) {
    engine::Node* go = MakeArrow(ItemArrowRoot(), kPath);
    if (go == nullptr) return;
    m_go = go;
    m_tfArrow = &engine::tpl::FindNode(*go, "m_tfArrow");
  }
  // Unlike a player arrow, an item arrow is active from the start, so ShowArrow should follow
  // directly to place it or hide it.
  m_go.Get()->SetActive(true);
}

void BattleItemArrow::Destroy() {
  if (engine::Node* go = m_go.Get()) go->SetActive(false);
}

bool BattleItemArrow::Shown() const { return m_go.Get() != nullptr && m_go.Get()->ActiveSelf(); }

// Works like the player version, but without visit mode, distance or bubble. With no controlled
// actor the arrow keeps its present state.
void BattleItemArrow::ShowArrow(const engine::Vec3& targetPos) {
  engine::Node* go = m_go.Get();
  std::optional<engine::Vec3> actorPos = CtrlActorPos();
  if (go == nullptr || !actorPos) return;
  std::optional<engine::Vec2> vp = BattleArrowGeometry::Viewport(targetPos);
  if (!vp || targetPos == engine::Vec3(0) || !BattleArrowGeometry::IsOffScreen(*vp)) {
    go->SetActive(false);
    return;
  }
  go->GetTransform().SetLocalPosition(GetArrowScreenPos(targetPos, *actorPos));
  std::optional<EdgePlacement> placement = Place(targetPos, *actorPos, kItemArrowReach);
  const float angle = placement ? placement->angle : 0;
  // Only the arrow image turns here, not the root, so other content under the root stays upright
  // without a counter-turn.
  m_tfArrow->GetTransform().SetLocalRotation(engine::rotation::Euler(engine::Vec3(0, 0, -angle)));
  go->SetActive(true);
}

// Without a placement it gives the centre of the root.
engine::Vec3 BattleItemArrow::GetArrowScreenPos(const engine::Vec3& targetPos, const engine::Vec3& actorPos) {
  std::optional<EdgePlacement> placement = Place(targetPos, actorPos, kItemArrowReach);
  return placement ? placement->local : engine::Vec3(0);
}

void BattleItemArrow::RemoveItemArrow(std::unique_ptr<BattleItemArrow> arrow) {
  GameMemPool<BattleItemArrow>::Instance().Free(std::move(arrow));
}

}  // namespace LumoGame
