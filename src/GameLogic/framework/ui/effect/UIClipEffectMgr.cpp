/*
 * Keeps effects inside the rectangles of the masks above them. CheckClipEffect gathers masks and
 * renderers once per node, and a late-frame timer then drives UpdateTime, which recomputes the
 * shared rectangle and writes it to the renderers. The map owns the entries, while the frame list
 * holds plain pointers to those still due a forced write, so an entry must leave that list before
 * the map frees it.
 */
#include "GameLogic/framework/ui/effect/UIClipEffectMgr.h"

#include <algorithm>
#include <cmath>

#include "Engine/render/Renderer.h"
#include "Engine/scene/Node.h"
#include "Engine/ui/Canvas.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

namespace {

// UI world space is screen pixels with y up; the draw list clips in pixels with y down.
engine::RectI ToScreen(const ClipRect4& r) {
  // Masks that do not overlap leave nothing to draw.
  if (r == ClipRect4{0, 0, 0, 0}) return {0, 0, 0, 0};
  // Rounds outward, so partly covered pixels stay visible. On a screen 1000 high, {10.5, 200,
  // 50.2, 300.5} gives x 10, width 41, top 1000 - 301 = 699 and height 800 - 699 = 101.
  int height = engine::ui::UiScreen::Size().y;
  int x0 = static_cast<int>(std::floor(r[0])), x1 = static_cast<int>(std::ceil(r[2]));
  int top = height - static_cast<int>(std::ceil(r[3]));
  int bottom = height - static_cast<int>(std::floor(r[1]));
  return {x0, top, x1 - x0, bottom - top};
}

// Starts at the node itself and climbs to the root, so a mask on the effect's own node counts too.
template <class T>
void CollectInParents(engine::Node& node, std::vector<lumo::Ref<engine::ui::RectTransform>>& out) {
  for (engine::Transform* t = &node.GetTransform(); t != nullptr; t = t->Parent()) {
    for (T* mask : t->GetNode().GetComponents<T>()) {
      out.emplace_back(&engine::ui::RectTransform::Of(mask->GetNode()));
    }
  }
}

}  // namespace

void UIClipEffectBufferData::ResetRenderData() {
  for (auto& renderer : RendererArr) {
    if (renderer) renderer->SetClipRect(std::nullopt);
  }
}

UIClipEffectMgr::UIClipEffectMgr() { StartTimer(); }

void UIClipEffectMgr::StartTimer() {
  if (m_gameTimer) return;
  GameTimerMgr::Instance().CreateLoopFrameLateTimer(m_gameTimer, "UIClipEffectMgr",
                                                    GameTimerMgr::Action(this, &UIClipEffectMgr::UpdateTime));
}

void UIClipEffectMgr::CheckClipEffect(engine::Node* effectGo) {
  // A node already registered keeps the masks found the first time. After moving it under other
  // masks, call RmvScrollRect and then this again.
  if (effectGo == nullptr || m_dicEffectDatas.contains(effectGo->InstanceId())) return;
  std::vector<lumo::Ref<engine::ui::RectTransform>> masks;
  // Rectangular masks are the only kind the UI has; stencil masks would follow them here.
  CollectInParents<engine::ui::RectMask2D>(*effectGo, masks);
  // Nothing is stored for an effect without masks, so a later call can still register it.
  if (masks.empty()) return;
  auto data = CreateNewData(*effectGo);
  data->MaskTrfList = std::move(masks);
  // The pointer is taken before ownership moves into the map. It stays valid because the entry
  // lives on the heap and only its unique_ptr moves.
  m_frameEffectDatas.push_back(data.get());
  m_dicEffectDatas.emplace(data->Guid, std::move(data));
}

std::unique_ptr<UIClipEffectBufferData> UIClipEffectMgr::CreateNewData(engine::Node& effectGo) {
  auto data = std::make_unique<UIClipEffectBufferData>();
  data->Go = &effectGo;
  data->Guid = effectGo.InstanceId();
  for (engine::Renderer* renderer : effectGo.GetComponentsInChildren<engine::Renderer>()) {
    data->RendererArr.emplace_back(renderer);
  }
  return data;
}

void UIClipEffectMgr::RmvScrollRect(engine::Node* effectGo) {
  if (effectGo == nullptr) return;
  auto it = m_dicEffectDatas.find(effectGo->InstanceId());
  if (it == m_dicEffectDatas.end()) return;
  it->second->ResetRenderData();
  // Must come before the map's erase, which frees the entry this pointer refers to.
  std::erase(m_frameEffectDatas, it->second.get());
  m_dicEffectDatas.erase(it);
}

// Intersects the masks by taking the largest minimum and the smallest maximum. Masks {0, 0, 100,
// 100} and {50, 20, 200, 80} give {50, 20, 100, 80}. {0, 0, 10, 10} and {20, 0, 30, 10} give x
// from 20 to 10, which is empty and becomes all zeros. The result is also all zeros when every
// mask has been destroyed.
ClipRect4 UIClipEffectMgr::CalcClipRect(const std::vector<lumo::Ref<engine::ui::RectTransform>>& maskTrfList) {
  ClipRect4 r{0, 0, 0, 0};
  bool taken = false;
  for (const auto& mask : maskTrfList) {
    if (!mask) continue;
    std::array<engine::Vec3, 4> corners = mask->WorldCorners();  // 0 bottom left, 2 top right
    if (!taken) {
      r = {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
      taken = true;
      continue;
    }
    r[0] = std::max(r[0], corners[0].x);
    r[1] = std::max(r[1], corners[0].y);
    r[2] = std::min(r[2], corners[2].x);
    r[3] = std::min(r[3], corners[2].y);
  }
  if (r[0] > r[2] || r[1] > r[3]) return {0, 0, 0, 0};
  return r;
}

void UIClipEffectMgr::DoClipEffect(UIClipEffectBufferData* data, bool forceRefresh) {
  if (data == nullptr || !data->Go || data->RendererArr.empty() || data->MaskTrfList.empty()) return;
  bool active = data->Go->ActiveInHierarchy();
  // A change between shown and hidden forces a write, even if the effect has not moved.
  if (active != data->LastActive) {
    data->LastActive = active;
    forceRefresh = true;
  }
  engine::Vec3 pos = data->Go->GetTransform().Position();
  // The position is the cheap test and comes first; the masks' corners are only read once it has
  // changed or a refresh is forced.
  if (!forceRefresh && pos == data->LastPos) return;
  data->LastPos = pos;
  ClipRect4 rect = CalcClipRect(data->MaskTrfList);
  if (!forceRefresh && rect == data->LastClipRect) return;
  data->LastClipRect = rect;
  for (auto& renderer : data->RendererArr) {
    if (renderer) WriteClip(*renderer, rect);
  }
}

void UIClipEffectMgr::WriteClip(engine::Renderer& renderer, const ClipRect4& rect) {
  renderer.SetClipRect(ToScreen(rect));
}

void UIClipEffectMgr::CheckAllEffect() {
  for (auto& [id, data] : m_dicEffectDatas) DoClipEffect(data.get(), false);
}

void UIClipEffectMgr::CheckFrameEffect() {
  // Runs from back to front, so erasing entry i does not shift those still to be visited. The test
  // reads i before lowering it, so the unsigned index ends the loop at zero.
  for (size_t i = m_frameEffectDatas.size(); i-- > 0;) {
    UIClipEffectBufferData* data = m_frameEffectDatas[i];
    DoClipEffect(data, true);
    // The counter starts at 1, so by default an entry gets one forced write and leaves the list in
    // the same pass. A higher count would force it for that many frames.
    if (--data->ForceframeRefreshCnt <= 0) m_frameEffectDatas.erase(m_frameEffectDatas.begin() + i);
  }
}

void UIClipEffectMgr::UpdateTime() {
  // Unscaled time keeps the full pass running at the same pace when the game is slowed or paused.
  float t = GameTime::unscaledTime;
  if (t - m_lastTime > kFullPassSeconds) {
    m_lastTime = t;
    CheckAllEffect();
  }
  CheckFrameEffect();
}

}  // namespace LumoGame
