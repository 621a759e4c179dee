#pragma once

// The awakening chart of the mount or the wing: its display rows grouped by page (PageSort), pages in the order in
// which they first occur in the table, each row once.

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "Support/OrderedMap.h"

namespace LumoGame {

template <class Row>
class AwakeChart {
 public:
  using Page = std::vector<const Row*>;

  void Build(std::span<const Row> rows) {
    for (const Row& row : rows) {
      Page& page = m_pages[row.PageSort];
      if (std::find(page.begin(), page.end(), &row) == page.end()) page.push_back(&row);
    }
  }

  // The first page that holds a node of that awakening level; null when none does.
  const Page* PageOf(uint32_t level) const {
    for (const auto& [sort, page] : m_pages) {
      for (const Row* row : page) {
        if (row->AwakeLevel == level) return &page;
      }
    }
    return nullptr;
  }

 private:
  lumo::OrderedMap<uint32_t, Page> m_pages;
};

}  // namespace LumoGame
