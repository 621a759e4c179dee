#pragma once

// A list whose rows are sorted at each change (bought-out offers last). While the list stays open its rows keep the
// order first shown: a row just bought stays where it was, so the next tap at the same spot reaches the same offer
// and never buys the one that would have moved under the finger. The order is sorted afresh when the list is next
// opened, or when the offers themselves change; a row that moves then takes no press in progress.

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "Engine/ui/TapShield.h"

namespace LumoGame {

class RowOrderShield {
 public:
  // `sorted` is the list in its sorted order; when it holds the offers shown now, it is put back in the order shown.
  template <class Entry, class IdOf>
  void Arrange(std::vector<Entry>& sorted, IdOf idOf, engine::Node& content) {
    std::vector<uint32_t> order;
    order.reserve(sorted.size());
    for (const Entry& entry : sorted) order.push_back(static_cast<uint32_t>(idOf(entry)));
    if (SameOffers(order)) {
      std::stable_sort(sorted.begin(), sorted.end(), [&](const Entry& a, const Entry& b) {
        return ShownPlace(static_cast<uint32_t>(idOf(a))) < ShownPlace(static_cast<uint32_t>(idOf(b)));
      });
      return;
    }
    if (!shown_.empty()) engine::ui::ShieldReorderedRows(content);
    shown_ = std::move(order);
  }

 private:
  bool SameOffers(std::vector<uint32_t> order) const {
    if (shown_.empty() || order.size() != shown_.size()) return false;
    std::vector<uint32_t> shown = shown_;
    std::sort(order.begin(), order.end());
    std::sort(shown.begin(), shown.end());
    return order == shown;
  }
  size_t ShownPlace(uint32_t id) const {
    return static_cast<size_t>(std::find(shown_.begin(), shown_.end(), id) - shown_.begin());
  }

  std::vector<uint32_t> shown_;
};

}  // namespace LumoGame
