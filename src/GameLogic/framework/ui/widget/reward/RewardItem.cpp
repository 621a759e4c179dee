/*
 * Brings a display record, an award entry or a bare item id to one fill: icon, count, visibility
 * of the count, then the shared FillLook. The entry and id overloads build a display record and
 * pass it on; the two record overloads do the drawing and differ in the frame and the count's
 * prefix. A null record or entry returns early and leaves the previous look in place.
 */
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

void RewardItem::InitItem(const BootyBaseShowData* showData, bool isShowEffect, bool isShowNum) {
  if (showData == nullptr) {
    return;
  }
  UICommonCfg::SetSprite(*m_imgIcon, showData->Icon);
  SetNumText(std::to_string(showData->Num));
  SetNumActive(isShowNum);
  FillLook(*showData, showData->QualityIconName, isShowEffect);
}

void RewardItem::InitItem(bool isJiangHuMiBao, const BootyBaseShowData* showData, const std::string& numPrefix,
                          bool isShowEffect, bool isShowNum) {
  (void)isJiangHuMiBao;  // the fixed frames apply whatever the flag says
  if (showData == nullptr) {
    return;
  }
  UICommonCfg::SetSprite(*m_imgIcon, showData->Icon);
  // The prefix stands directly before the number: "x" with 5 gives "x5".
  SetNumText(numPrefix + std::to_string(showData->Num));
  SetNumActive(isShowNum);
  FillLook(*showData, JiangHuMiBaoFrame(showData->Quality), isShowEffect);
}

void RewardItem::InitItem(const net::CSBootyAwardItem* data, bool isShowEffect) {
  if (data == nullptr) {
    return;
  }
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(*data);
  // The record lives only for this call, which is enough because the fill stores no pointer to it.
  InitItem(&showData, isShowEffect, true);
}

void RewardItem::InitItem(int32_t itemId, int32_t num, int32_t bootyType) {
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(itemId, num, bootyType);
  InitItem(&showData);
}

void RewardItem::InitItem(bool isJiangHuMiBao, const net::CSBootyAwardItem* data, const std::string& numPrefix,
                          bool isShowEffect) {
  if (data == nullptr) {
    return;
  }
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(*data);
  InitItem(isJiangHuMiBao, &showData, numPrefix, isShowEffect, true);
}

// Changes the text only; a count that was hidden stays hidden.
void RewardItem::ShowNum(int32_t num) { SetNumText(std::to_string(num)); }

std::string RewardItem::JiangHuMiBaoFrame(int32_t quality) {
  switch (static_cast<ColorQuality>(quality)) {
    case ColorQuality::Green:
      return "jhmb_frame_green";
    case ColorQuality::Blue:
      return "jhmb_frame_blue";
    case ColorQuality::Purple:
      return "jhmb_frame_purple";
    case ColorQuality::Orange:
      return "jhmb_frame_yellow";
    case ColorQuality::Red:
      return "jhmb_frame_red";
    case ColorQuality::Gold:
      return "jhmb_frame_color";
    // Any quality without a case above, unknown numbers included, gets the white frame.
    default:
      return "jhmb_frame_white";
  }
}

}  // namespace LumoGame
