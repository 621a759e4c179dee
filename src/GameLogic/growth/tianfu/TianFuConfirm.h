#pragma once

// The titled cancel-and-confirm dialog that the talent windows ask before spending or refining.

#include <functional>
#include <string>

#include "GameLogic/framework/ui/text/TextPivotType.h"

namespace LumoGame {

struct TianFuConfirm {
  std::string title;
  std::string content;
  TextPivotType pivot = TextPivotType::Center;
  std::string showOnceTag;  // empty: no show-once toggle
  std::string showOnceText;
  std::function<void()> onConfirm;

  void Show() const;
};

}  // namespace LumoGame
