#pragma once

// A list whose rows are sorted again at each change (bought-out offers last): when the order shown changes, a row
// that moved under a pressing finger must not take that press, so the rows are shielded from the presses in
// progress.

#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/ui/TapShield.h"

namespace LumoGame {

class RowOrderShield {
 public:
  // The rows under `content` now show the entries of these ids, in this order.
  void Show(std::vector<uint32_t> order, engine::Node& content) {
    if (!shown_.empty() && order != shown_) engine::ui::ShieldReorderedRows(content);
    shown_ = std::move(order);
  }

 private:
  std::vector<uint32_t> shown_;
};

}  // namespace LumoGame
