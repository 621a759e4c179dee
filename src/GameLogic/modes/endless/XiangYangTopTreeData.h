#pragma once

// The first rows of the endless-wave board, for the top-three stage of the endless main window.

#include <cstdint>
#include <vector>

#include "GameProto/net/Rank.h"

namespace LumoGame {

class XiangYangTopTreeData {
 public:
  // Appends copies of the answer's rows in order while fewer than `count` are taken; rows are copied so that the
  // snapshot outlives the answer it came with.
  void UpdateData(const net::CSGetPlayerRankRes& response, int32_t count) {
    for (const net::CSPlayerRankData& row : response.RankList) {
      if (static_cast<int64_t>(m_dataList.size()) >= count) break;
      m_dataList.push_back(row);
    }
  }

  const std::vector<net::CSPlayerRankData>& DataList() const { return m_dataList; }

 private:
  std::vector<net::CSPlayerRankData> m_dataList;
};

}  // namespace LumoGame
