/*
 * Fills and drives one prize cell. SetValue copies the pool entry and the pick callback, works out
 * the lock, the round label and the pick mark, and leaves the drawing of the prize to Refresh. A
 * tap passes the entry's PoolID to the callback and leaves the mark alone, so the mark moves when
 * SetValue runs again.
 */
#include "GameLogic/activities/cavetreasure/FinalRewardItem.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

constexpr float kHoldSeconds = 0.5f;

}  // namespace

void FinalRewardItem::ScriptGenerator() {
  Bind(m_imgQuality, "animeNode/m_imgQuality");
  Bind(m_imgIcon, "animeNode/m_imgIcon");
  Bind(m_goCardType, "animeNode/m_goCardType");
  Bind(m_imgCard, "animeNode/m_goCardType/m_imgCard");
  Bind(m_textNum, "animeNode/m_textNum");
  Bind(m_imgSelected, "m_imgSelected");
  Bind(m_imgLock, "m_imgLock");
  Bind(m_textTurningTimes, "m_textTurningTimes");
}

void FinalRewardItem::SetValue(const net::CSCaveTreasurePoolCfgEntry& entry, uint32_t chooseId,
                               std::function<void(uint32_t)> action) {
  m_entry = entry;
  m_action = std::move(action);
  m_imgLock->SetActive(IsLocked());
  m_textTurningTimes->SetText(
      TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_DONFXUNBAO_TURNING_REAWRD, {entry.Round}));
  Refresh();
  // The caller's choice wins over the stored one. 0 means no choice, so with both at 0 no cell is
  // marked.
  const uint32_t marked = chooseId != 0 ? chooseId : CaveData().CurrFinalPoolID();
  m_imgSelected->SetActive(marked != 0 && marked == entry.PoolID);
  BindClickEventEx([](FinalRewardItem& item) { item.OnClickChooseBtn(); });
  BindPressEventEx([](FinalRewardItem& item, bool pressed) { item.OnPressItem(pressed); }, {}, {}, {}, kHoldSeconds);
}

void FinalRewardItem::Refresh() {
  // The first award stands for the whole prize, and this check keeps index 0 valid.
  if (m_entry.BootyAwardList.AwardItem.empty()) return;
  const BootyBaseShowData show = BootyHelper::GetBaseShowData(m_entry.BootyAwardList.AwardItem[0]);
  UISpriteHelper::Instance().SetSprite(*m_imgIcon, show.Icon);
  m_imgIcon->GetNode().SetActive(true);
  m_textNum->SetText(lumo::Format("x{0}", show.Num));
  UISpriteHelper::Instance().SetSprite(*m_imgQuality, show.QualityIconName);
  m_goCardType->SetActive(false);
  UISpriteHelper::Instance().SetSprite(*m_imgCard, show.Icon);
}

// A prize of round 3 is locked at a count of 2 and free from 3 on.
bool FinalRewardItem::IsLocked() const { return CaveData().CurrTurningTimes() < m_entry.Round; }

bool FinalRewardItem::IsSelected() const { return m_imgSelected->ActiveSelf(); }

void FinalRewardItem::OnClickChooseBtn() {
  // The lock is worked out again at the tap, so the current round decides and not the lock image
  // set earlier.
  if (!IsLocked() && m_action) m_action(m_entry.PoolID);
}

void FinalRewardItem::OnPressItem(bool pressed) {
  // The release also arrives here and must not open the tips a second time.
  if (pressed && !m_entry.BootyAwardList.AwardItem.empty()) {
    RewardItemEquip::ClickItemFunc(nullptr, &m_entry.BootyAwardList.AwardItem[0], 0, true, false);
  }
}

}  // namespace LumoGame
