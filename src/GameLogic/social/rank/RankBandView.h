#pragma once

// A band of board places on a reward row: the medal of its place when it holds one place, else the range of its
// places written "{low}-{high}".

#include <cstdint>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "Support/Format.h"

namespace LumoGame {

inline void ShowRankBand(engine::ui::Image& medal, engine::Node& range, engine::ui::Text& rangeText, int32_t low,
                         int32_t high) {
  const bool single = low == high;
  medal.GetNode().SetActive(single);
  range.SetActive(!single);
  if (single) {
    UICommonCfg::SetSprite(medal, UICommonCfg::GetRankImg(high));
  } else {
    rangeText.SetText(lumo::Format("{0}-{1}", low, high));
  }
}

}  // namespace LumoGame
