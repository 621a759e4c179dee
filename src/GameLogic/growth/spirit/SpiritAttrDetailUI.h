#pragma once

// Where a spirit's attributes come from: its level, its stars and, for the fighting spirit, the formations, with
// their total and the spirit's power. It follows the spirit window's selection while open.

#include <cstdint>

#include "GameLogic/framework/player/property/AttrDetailUIBase.h"

namespace LumoGame {

class SpiritInfo;

class SpiritAttrDetailUI : public AttrDetailUIBase {
 public:
  static constexpr const char* kName = "SpiritAttrDetailUI";

  SpiritAttrDetailUI() : AttrDetailUIBase("SpiritAttrDetailAllAttrMgr") {}

  // A spirit that the spirit data does not hold leaves the window as it was.
  void RefreshCurSpiritInfo(uint32_t spiritId);
  void Init();

 protected:
  void RegisterEvent() override;

 private:
  void ShowLvAttr();
  void ShowStepAttr();
  void ShowFormatAttr();

  SpiritInfo* m_spiritInfo = nullptr;
};

}  // namespace LumoGame
