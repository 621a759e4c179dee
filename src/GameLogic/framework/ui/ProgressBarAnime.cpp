/*
 * Steps all running bar animations from one unscaled loop timer, keeping them in a map by id.
 * `StartProgressBarAnime` turns fractions and a wrap count into a start width and a signed travel;
 * `ExcutePBarAnime` interpolates along that travel and folds the result back into one bar width.
 * Stopping only sets a flag, and the entry leaves the map in a later `TimerCheck`.
 */
#include "GameLogic/framework/ui/ProgressBarAnime.h"

#include <algorithm>
#include <cmath>

#include "Engine/ui/RectTransform.h"
#include "GameLogic/framework/core/GameTime.h"

namespace LumoGame {

namespace {
constexpr float kTickSeconds = 0.02f;
}  // namespace

void ProgressBarAnimeParam::AddData(const ProgressBarAnimeData& data) {
  // The fraction comes from the bar as it stands now. If the bar is gone or its full width is 0,
  // the caller's `BeginValue` stays.
  if (engine::ui::RectTransform* rect = data.PBarRect.Get(); rect != nullptr && data.MaxWidth != 0)
    BeginValue = rect->SizeDelta().x / data.MaxWidth;
  // With 3 wraps planned and 1 played, 2 are added to the caller's count.
  Count += data.SumCount - data.CurCount;
}

// Signed travel in width units. For begin 0.2, target 0.5 and width 100, count 0 gives 30; count 2
// gives 130 + 100 = 230, from 20 to 250, which is two wraps and 50 left; count -1 gives -70, from
// 20 to -50, which shows as 50 after one wrap downwards.
float ProgressBarAnimeData::CalcSumVal(int32_t count, float begin, float target, float maxWidth) {
  if (count == 0) return (target - begin) * maxWidth;
  if (count > 0) return (1 - begin + target) * maxWidth + static_cast<float>(count - 1) * maxWidth;
  return static_cast<float>(count + 1) * maxWidth - (begin + 1 - target) * maxWidth;
}

ProgressBarAnime& ProgressBarAnime::Instance() {
  static ProgressBarAnime instance;
  return instance;
}

ProgressBarAnime::ProgressBarAnime() { EnsureTicker(); }

// The ticker is made again when it has gone, or when the clock it waits on started over (a new world).
void ProgressBarAnime::EnsureTicker() {
  const float now = Now(true);
  if (!GameTimer::IsNull(m_frameTimer) && now >= m_lastTickTime) return;
  GameTimerMgr::Instance().DestroyTimer(m_frameTimer);
  m_lastTickTime = now;
  GameTimerMgr::Instance().CreateUnscaleLoopTimer(m_frameTimer, "ProgressBarAnime", kTickSeconds,
                                                  {this, &ProgressBarAnime::TimerCheck});
}

float ProgressBarAnime::Now(bool unscaled) const { return unscaled ? GameTime::unscaledTime : GameTime::time; }

uint32_t ProgressBarAnime::StartProgressBarAnime(ProgressBarAnimeParam param) {
  EnsureTicker();
  uint32_t id = 0;
  // Id 0 means no earlier animation, and new ids start at 1. A known id is reused, so the caller's
  // handle stays valid.
  if (param.LastId != 0 && m_pBarAnimeDatas.contains(param.LastId)) {
    id = param.LastId;
    param.AddData(m_pBarAnimeDatas.at(id));
  } else {
    id = m_countAnime++;
  }
  const float begin = std::clamp(param.BeginValue, 0.0f, 1.0f);
  const float target = std::clamp(param.TargetValue, 0.0f, 1.0f);
  // For a reused id this is the running entry, overwritten field by field below; `AddData` had to
  // read it first.
  ProgressBarAnimeData& data = m_pBarAnimeDatas[id];
  data.PBarRect = param.PBarImage;
  data.Height = param.PBarImage != nullptr ? param.PBarImage->SizeDelta().y : 0;
  if (param.PBarImage != nullptr) param.PBarImage->SetSizeDelta({begin * param.MaxWidth, data.Height});
  data.MaxWidth = param.MaxWidth;
  data.CurCount = 0;
  data.SumCount = param.Count;
  data.isUnscale = param.isUnscale;
  data.BeginTime = Now(param.isUnscale);
  data.SumTime = param.SumTime;
  data.BegintVal = param.PBarImage != nullptr ? param.PBarImage->SizeDelta().x : begin * param.MaxWidth;
  data.SumVal = ProgressBarAnimeData::CalcSumVal(param.Count, begin, target, param.MaxWidth);
  data.CallBack = std::move(param.CB);
  data.CBWhenNext = std::move(param.CBWhenNext);
  // Withdraws a stop that was requested but not yet carried out, so a reused entry runs on.
  data.ShouldDestory = false;
  return id;
}

void ProgressBarAnime::StopProgressBarAnime(uint32_t id) {
  auto it = m_pBarAnimeDatas.find(id);
  if (it != m_pBarAnimeDatas.end()) it->second.ShouldDestory = true;
}

bool ProgressBarAnime::ExcutePBarAnime(ProgressBarAnimeData& data, bool& next) {
  next = false;
  if (data.ShouldDestory) return false;
  // Both values are divisors below. Such an animation counts as finished at once, without moving
  // the bar.
  if (data.SumTime == 0 || data.MaxWidth == 0) return true;
  const float p = std::clamp((Now(data.isUnscale) - data.BeginTime) / data.SumTime, 0.0f, 1.0f);
  const float v = data.BegintVal + p * data.SumVal;
  // `floor` rounds downwards for negative values as well: with width 100, v = 250 gives 2 and v =
  // -20 gives -1.
  const auto wraps = static_cast<int32_t>(std::floor(v / data.MaxWidth));
  next = wraps != data.CurCount;
  data.CurCount = wraps;
  // `fmod` keeps the sign of its first argument, so negative values are mirrored: v = -20 gives
  // 100 - 20 = 80.
  const float width = v >= 0 ? std::fmod(v, data.MaxWidth) : data.MaxWidth - std::fmod(-v, data.MaxWidth);
  if (engine::ui::RectTransform* rect = data.PBarRect.Get()) rect->SetSizeDelta({width, data.Height});
  return p >= 1;
}

// Callbacks may start or stop animations, so each id is looked up again after a call and drops wait for the end.
void ProgressBarAnime::TimerCheck() {
  m_lastTickTime = Now(true);
  m_tempList.clear();
  std::vector<uint32_t> ids;
  ids.reserve(m_pBarAnimeDatas.size());
  for (const auto& [id, data] : m_pBarAnimeDatas) ids.push_back(id);
  for (uint32_t id : ids) {
    auto it = m_pBarAnimeDatas.find(id);
    if (it == m_pBarAnimeDatas.end()) continue;
    if (it->second.ShouldDestory) {
      m_tempList.push_back(id);
      continue;
    }
    bool next = false;
    const bool finished = ExcutePBarAnime(it->second, next);
    // Both callbacks are copied before either runs, because `onNext` may restart this id and
    // replace those stored in the entry.
    lumo::Callback<void(uint32_t)> onNext = it->second.CBWhenNext;
    lumo::Callback<void(uint32_t)> onEnd = it->second.CallBack;
    if (next) onNext.Invoke(id);
    if (finished) {
      m_tempList.push_back(id);
      onEnd.Invoke(id);
    }
  }
  for (uint32_t id : m_tempList) m_pBarAnimeDatas.erase(id);
  m_tempList.clear();
}

}  // namespace LumoGame
