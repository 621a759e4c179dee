#pragma once

// The request of the multiple-choice dialog, and the device's record of the last choice.

#include <functional>
#include <string>
#include <vector>

#include "GameLogic/framework/core/ClientSaveData.h"

namespace LumoGame {

enum class CommonChooseType : int32_t { NoneType = 0, ChoosePet = 1, ChooseQiYuan = 2, ChooseFaBaoHunLing = 3 };

class CommonChooseParam {
 public:
  std::string m_textName;
  std::string m_textTip;
  bool m_saveChoose = false;
  CommonChooseType m_ChooseType = CommonChooseType::NoneType;
  std::function<void(const std::vector<int32_t>&)> OkBtnCb;
  int32_t m_notChooseTips = 0;
};

// One record a device: the type last chosen for and its grades, under a key named after the type.
class CommonChooseSaveData : public BaseClientData {
 public:
  static constexpr const char* kName = "CommonChooseSaveData";
  static constexpr bool kPerRole = false;

  void Serialize(ClientDataJson& json) const override;
  void Deserialize(const ClientDataJson& json) override;
  static const char* TypeName(CommonChooseType type);

  CommonChooseType ChooseType = CommonChooseType::NoneType;
  std::vector<int32_t> LastChooseIndexs;
};

}  // namespace LumoGame
