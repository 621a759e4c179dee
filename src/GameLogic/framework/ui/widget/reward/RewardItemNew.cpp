/*
 * Fills a reward icon from several kinds of source: a display record, a server entry, a config row
 * or an item id. Each overload converts its source to BootyBaseShowData and ends in the first
 * InitItem, which keeps a copy in m_showData and sets the picture, the count and the look. The
 * later calls ActiveNum, ShowNum and SetItemScale adjust the icon without filling it again.
 */
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"

#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/ui/UICommonCfg.h"

namespace LumoGame {

void RewardItemNew::ScriptGenerator() {
  RewardIconWidget::ScriptGenerator();
  BindOptional(m_imgNumBg, "animeNode/m_imgNumBg");
  // This node is bound as required, and EnableDefaultButton uses it unchecked. The count
  // background and the button are optional and may stay null.
  Bind(m_tfRaycastTarget, "animeNode/m_goRaycastTarget");
  BindOptional(m_btnDefault, "animeNode");
}

void RewardItemNew::InitItem(const BootyBaseShowData* showData, bool isShowEffect, bool isShowNum, bool isForceShow) {
  if (showData == nullptr) {
    return;
  }
  // A copy is kept because callers pass the address of a local record, and ActiveNum needs the
  // count later.
  m_showData = *showData;
  UICommonCfg::SetSprite(*m_imgIcon, showData->Icon);
  // A count of 1 clears the text and hides both text and background, whatever isShowNum says. A
  // count of 5 writes "5" and lets isShowNum decide.
  if (showData->Num < 2) {
    SetNumText("");
    isShowNum = false;
  } else {
    SetNumText(std::to_string(showData->Num));
  }
  SetNumActive(isShowNum);
  SetNumBgActive(isShowNum);
  // Forcing brings back the text alone: a count of 1 then shows "1" with no background, as that
  // was switched off above.
  if (isForceShow) {
    SetNumText(std::to_string(showData->Num));
    SetNumActive(true);
  }
  FillLook(*showData, showData->QualityIconName, isShowEffect);
}

void RewardItemNew::InitItem(const BootyBaseShowData* showData, const std::string& numPrefix, bool isShowEffect,
                             bool isShowNum) {
  InitItem(showData, isShowEffect, isShowNum);
  // An empty text means the count was below 2, so no lone prefix is shown. Prefix "x" with a count
  // of 5 gives "x5".
  if (showData == nullptr || numPrefix.empty() || m_textNum->GetText().empty()) {
    return;
  }
  SetNumText(numPrefix + m_textNum->GetText());
}

void RewardItemNew::InitItem(const net::CSBootyAwardItem* data, bool isShowEffect) {
  if (data == nullptr) {
    return;
  }
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(*data);
  InitItem(&showData, isShowEffect);
  m_scaleType = RewardItemScaleType::Medium;  // the scale itself is left as it is
}

void RewardItemNew::InitItem(const ResDef::BootyConfig* row, bool isShowEffect) {
  if (row == nullptr) {
    return;
  }
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(*row);
  InitItem(&showData, isShowEffect);
}

void RewardItemNew::InitItem(int32_t itemId, int32_t num, int32_t bootyType) {
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(itemId, num, bootyType);
  InitItem(&showData);
}

void RewardItemNew::InitItem(const net::CSBootyAwardItem* data, const std::string& numPrefix, bool isShowEffect) {
  if (data == nullptr) {
    return;
  }
  BootyBaseShowData showData = BootyHelper::GetBaseShowData(*data);
  InitItem(&showData, numPrefix, isShowEffect, true);
}

void RewardItemNew::SetNumBgActive(bool isActive) {
  if (m_imgNumBg != nullptr) {
    m_imgNumBg->GetNode().SetActive(isActive);
  }
}

// Showing writes the plain stored count again, so a prefix is lost and a count of 1 appears as
// "1".
void RewardItemNew::ActiveNum(bool isActive) {
  SetNumActive(isActive);
  SetNumBgActive(isActive);
  if (isActive && m_showData) {
    SetNumText(std::to_string(m_showData->Num));
  }
}

// With isActive false the text changes but its visibility stays as it was; the stored count and
// the background are not touched.
void RewardItemNew::ShowNum(int32_t num, bool isActive) {
  SetNumText(std::to_string(num));
  if (isActive) {
    SetNumActive(true);
  }
}

void RewardItemNew::ActiveName(bool isActive) {
  if (m_textName != nullptr) {
    m_textName->GetNode().SetActive(isActive);
  }
}

void RewardItemNew::EnableIcon(bool isEnabled) { m_imgIcon->SetEnabled(isEnabled); }

void RewardItemNew::EnableDefaultButton(bool bEnable) {
  if (m_btnDefault != nullptr) {
    m_btnDefault->SetEnabled(bEnable);
  }
  m_tfRaycastTarget->SetActive(bEnable);
}

void RewardItemNew::SetItemScale(RewardItemScaleType rewardItemScaleType, float scaleSize) {
  m_scaleType = rewardItemScaleType;
  // scaleSize counts only for Other; the presets ignore it. An unlisted value returns before the
  // transform is changed.
  float scale = 0;
  switch (rewardItemScaleType) {
    case RewardItemScaleType::Small:
      scale = 0.9f;
      break;
    case RewardItemScaleType::Medium:
      scale = 1.0f;
      break;
    case RewardItemScaleType::Large:
      scale = 1.14f;
      break;
    case RewardItemScaleType::Other:
      scale = scaleSize;
      break;
    default:
      return;
  }
  transform()->SetLocalScale({scale, scale, scale});
}

template RewardItemNew* UIWindowBase::CreateWidget<RewardItemNew>(engine::Node*, bool);
template RewardItemNew* UIWindowBase::CreateWidgetByType<RewardItemNew>(engine::Transform*, bool);

}  // namespace LumoGame
