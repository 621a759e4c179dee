#pragma once

// Animates width-based progress bars: a bar fills from one fraction to another, wrapping a given number of times
// (an experience bar passing levels), and calls back on each wrap and at the end. One shared ticker drives all.

#include <cstdint>
#include <map>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "Support/Callback.h"
#include "Support/Ref.h"

namespace engine::ui {
class RectTransform;
}

namespace LumoGame {

class ProgressBarAnimeData;

class ProgressBarAnimeParam {
 public:
  uint32_t LastId = 0;
  engine::ui::RectTransform* PBarImage = nullptr;
  float MaxWidth = 0;
  float BeginValue = 0;
  float TargetValue = 0;
  int32_t Count = 0;
  float SumTime = 1;
  bool isUnscale = false;
  lumo::Callback<void(uint32_t)> CB;
  lumo::Callback<void(uint32_t)> CBWhenNext;

  // Continues a running animation: begins at its bar's current fraction and adds the wraps it still had to play.
  void AddData(const ProgressBarAnimeData& data);
};

class ProgressBarAnimeData {
 public:
  static float CalcSumVal(int32_t count, float begin, float target, float maxWidth);

  lumo::Ref<engine::ui::RectTransform> PBarRect;
  float Height = 0;
  float MaxWidth = 0;
  int32_t CurCount = 0;
  int32_t SumCount = 0;
  float BeginTime = 0;
  float SumTime = 0;
  float BegintVal = 0;
  float SumVal = 0;
  bool isUnscale = false;
  lumo::Callback<void(uint32_t)> CallBack;
  lumo::Callback<void(uint32_t)> CBWhenNext;
  bool ShouldDestory = false;
};

class ProgressBarAnime : public lumo::Tracked {
 public:
  static ProgressBarAnime& Instance();

  uint32_t StartProgressBarAnime(ProgressBarAnimeParam param);
  void StopProgressBarAnime(uint32_t id);
  void TimerCheck();
  // One step of an animation on its clock; `next` tells that the bar wrapped. True when it has finished.
  bool ExcutePBarAnime(ProgressBarAnimeData& data, bool& next);
  bool IsRunning(uint32_t id) const { return m_pBarAnimeDatas.contains(id); }

 private:
  ProgressBarAnime();
  void EnsureTicker();
  float Now(bool unscaled) const;

  std::map<uint32_t, ProgressBarAnimeData> m_pBarAnimeDatas;
  uint32_t m_countAnime = 1;
  std::vector<uint32_t> m_tempList;
  GameTimerPtr m_frameTimer;
  float m_lastTickTime = 0;
};

}  // namespace LumoGame
