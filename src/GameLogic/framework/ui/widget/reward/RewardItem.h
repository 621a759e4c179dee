#pragma once

// The older reward icon: an item picture on its quality frame, the count always written.

#include "GameLogic/framework/ui/widget/reward/RewardIconWidget.h"

namespace net {
struct CSBootyAwardItem;
}

namespace LumoGame {

class RewardItem : public RewardIconWidget {
 public:
  static constexpr const char* kName = "RewardItem";

  void InitItem(const BootyBaseShowData* showData, bool isShowEffect = false, bool isShowNum = true);
  // The frames of the secret-treasure panel, fixed by quality whatever the record names.
  void InitItem(bool isJiangHuMiBao, const BootyBaseShowData* showData, const std::string& numPrefix,
                bool isShowEffect = false, bool isShowNum = true);
  void InitItem(const net::CSBootyAwardItem* data, bool isShowEffect = false);
  void InitItem(int32_t itemId, int32_t num, int32_t bootyType = kGoods);
  void InitItem(bool isJiangHuMiBao, const net::CSBootyAwardItem* data, const std::string& numPrefix,
                bool isShowEffect = false);
  void ShowNum(int32_t num);

  static std::string JiangHuMiBaoFrame(int32_t quality);
};

}  // namespace LumoGame
