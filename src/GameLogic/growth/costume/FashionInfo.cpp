/*
 * Joins the state of one costume with its table rows and answers whether it can be activated or
 * given another star. UpdateInfo is the way in: it copies the state and has FashionConfigData look
 * up both rows. The accessors fall back to fixed values when a row is missing, so callers need not
 * test for it. The star checks build on each other: IsCanUpStar asks for the kind, the ownership,
 * the maximum and the cost in that order.
 */
#include "GameLogic/growth/costume/FashionInfo.h"

#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// These two values equal kUnlock and kPvpAward in FashionItem.cpp; the star rules and the item's
// display must keep agreeing on them.
constexpr uint32_t kUnrealActiveType = 3;
constexpr uint32_t kPvpAwardType = 4;

}  // namespace

// ---- FashionConfigData ----

void FashionConfigData::UpdateData(uint32_t fashionId, uint32_t fashionStar) {
  auto& items = ItemConfigMgr::Instance();
  m_fashionCfg = items.GetFashionConfig(fashionId);
  // Stars 0 and 1 therefore share a row, and that row carries both the attributes and the cost of
  // the next step.
  m_upQualityCfg = items.GetFashionUpQualityConfig(fashionId, fashionStar == 0 ? 1 : fashionStar);
}

std::string FashionConfigData::FashionName() const { return m_fashionCfg ? m_fashionCfg->Name : std::string(); }

std::string FashionConfigData::FashionIcon() const {
  if (m_fashionCfg == nullptr) return {};
  switch (CurrentPlayerBodyType()) {  // 1 without a player
    case 1:
      return m_fashionCfg->IconMale;
    case 2:
      return m_fashionCfg->IconFemale;
    default:
      return {};
  }
}

// The fallback is quality 1 here, while the other numeric accessors mostly fall back to 0.
int32_t FashionConfigData::FashionQuality() const { return m_fashionCfg ? m_fashionCfg->Quality : 1; }
uint32_t FashionConfigData::FashionType() const { return m_fashionCfg ? m_fashionCfg->FashionType : 0; }
uint32_t FashionConfigData::ShowType() const { return m_fashionCfg ? m_fashionCfg->ShowType : 0; }

std::string FashionConfigData::Description() const { return m_fashionCfg ? m_fashionCfg->Description : std::string(); }

const ResDef::FashionActiveData* FashionConfigData::ActiveData() const {
  return m_fashionCfg ? &m_fashionCfg->ActiveData : nullptr;
}

uint32_t FashionConfigData::FashionActiveType() const { return m_fashionCfg ? m_fashionCfg->ActiveData.ActiveType : 0; }
int32_t FashionConfigData::ActiveMoneyType() const {
  return m_fashionCfg ? m_fashionCfg->ActiveData.ConditionParam2 : 2;
}
int32_t FashionConfigData::ActiveMoneyNum() const {
  return m_fashionCfg ? m_fashionCfg->ActiveData.ConditionParam3 : 0;
}
uint32_t FashionConfigData::FashionDuration() const { return m_fashionCfg ? m_fashionCfg->Duration : 0; }

const std::array<ResDef::ResAttrImpactData, 3>* FashionConfigData::ImpactData() const {
  return m_upQualityCfg ? &m_upQualityCfg->ImpactData : nullptr;
}

uint32_t FashionConfigData::UpQualityConsumeItemId() const {
  return m_upQualityCfg ? m_upQualityCfg->ConsumeItemID : 0;
}
uint32_t FashionConfigData::UpQualityConsumeItemCnt() const {
  return m_upQualityCfg ? m_upQualityCfg->ConsumeItemNum : 0;
}
uint32_t FashionConfigData::UpQualityOtherConsumeItemId() const {
  return m_upQualityCfg ? m_upQualityCfg->OtherConsumeItemID : 0;
}
uint32_t FashionConfigData::UpQualityOtherConsumeItemCnt() const {
  return m_upQualityCfg ? m_upQualityCfg->OtherConsumeItemNum : 0;
}

// ---- FashionInfo ----

void FashionInfo::UpdateInfo(const FashionInfoParam* param) {
  // A null parameter leaves the costume unchanged.
  if (param == nullptr) return;
  m_fashionId = param->m_fashionID;
  m_isWearing = param->m_isWearing;
  m_isActive = param->m_isActive;
  m_fashionStar = param->m_fashionStar;
  m_fashionEndTime = param->m_fashionEndTime;
  if (!m_fashionCfgData) m_fashionCfgData = std::make_unique<FashionConfigData>();
  // Only this re-reads the rows. SetFashionID and SetFashionStar change the number alone, so the
  // rows still belong to the old values until the next UpdateInfo.
  m_fashionCfgData->UpdateData(m_fashionId, m_fashionStar);
}

bool FashionInfo::CanActive() const {
  if (m_isActive || !m_fashionCfgData || CurPlayerData() == nullptr) return false;
  const ResDef::FashionActiveData* active = m_fashionCfgData->ActiveData();
  if (active == nullptr) return false;
  // ConditionParam1 is the item that unlocks the costume, and one piece is asked for. A value of 0
  // or less names no item and gives false.
  return active->ConditionParam1 > 0 &&
         PlayerFashionData::CheckCanActiveFashion(static_cast<uint32_t>(active->ConditionParam1), 1);
}

bool FashionInfo::IsCanUpStarType() const {
  if (!m_fashionCfgData) return false;
  if (m_fashionCfgData->FashionConfig() == nullptr) return true;
  uint32_t type = m_fashionCfgData->FashionActiveType();
  return type != kUnrealActiveType && type != kPvpAwardType;
}

bool FashionInfo::IsMaxStar() const {
  if (!m_fashionCfgData) return true;
  const ResDef::FashionUpQualityConfig* current = m_fashionCfgData->FashionUpQualityConfig();
  // A row without a material has no further step, so it counts as the maximum, as does a missing
  // row.
  if (current == nullptr || current->ConsumeItemID == 0) return true;
  // At star 3 this looks for star 4 and reports the maximum if there is none. At star 0 it looks
  // for star 1, the row already in use, so a costume with that row and a material is not at its
  // maximum.
  return ItemConfigMgr::Instance().GetFashionUpQualityConfig(m_fashionId, m_fashionStar + 1) == nullptr;
}

// Either material pays for the step with the first material's count; the server decides the step in any case.
bool FashionInfo::CheckUpStarCost(bool showTips) const {
  if (!m_fashionCfgData) return false;
  const ResDef::FashionUpQualityConfig* current = m_fashionCfgData->FashionUpQualityConfig();
  // IsCanUpStar does not reach this case, since IsMaxStar is already true without a row.
  if (current == nullptr) return true;
  // The two materials are not added together. With a count of 5, holding 3 of the first and 5 of
  // the second is enough, but 3 and 2 is not.
  bool enough = ActorHelper::GetItemNum(current->ConsumeItemID) >= current->ConsumeItemNum ||
                (current->OtherConsumeItemID != 0 &&
                 ActorHelper::GetItemNum(current->OtherConsumeItemID) >= current->ConsumeItemNum);
  if (!enough && showTips) UIManager::ShowTipMsg(ResDef::TextDefine::ID_TIPS_FASHION_NO_ITEM_UP_STAR);
  return enough;
}

}  // namespace LumoGame
