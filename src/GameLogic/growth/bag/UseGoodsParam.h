#pragma once

// What the batch-use window is asked to do with one stack: use, compound or decompose a count of it.

#include <cstdint>
#include <memory>
#include <string>

namespace LumoGame {

class GoodsInfo;

enum class UseGoodsType : int32_t { BatchUse = 0, DecomposeGoods = 1, BatchCompound = 2 };

class UseGoodsParam {
 public:
  UseGoodsType m_UseGoodsType = UseGoodsType::BatchUse;
  std::string m_textTitle;
  std::string m_textBtnName;
  std::shared_ptr<GoodsInfo> m_GoodsInfo;
};

}  // namespace LumoGame
