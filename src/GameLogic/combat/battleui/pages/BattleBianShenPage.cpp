/*
 * Shows the player's forms in battle as a button on each side and, while a form runs, a bar that
 * counts down its seconds. RefreshUI picks the form for the left button from the hero's slots, and
 * a tap asks the battle core to use it. The countdown does not start from that tap but from
 * BianShenStart, which works out the length and leads through StartCountDown to a timer of one
 * second. It ends when the seconds run out or when BianShenEnd comes, whichever is first, and both
 * clean up in the same way.
 */
#include "GameLogic/combat/battleui/pages/BattleBianShenPage.h"

#include <algorithm>
#include <cmath>

#include "BattleCore/actors/ActorAttr.h"
#include "BattleCore/actors/ActorData.h"
#include "BattleCore/actors/ActorEntity.h"
#include "BattleCore/actors/PlayerCreateParam.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/GameActorAttrData.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/level/LevelMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/bianshen/BianShenConfigMgr.h"
#include "GameLogic/growth/bianshen/BianShenData.h"
#include "GameProto/res/BianShen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

const ResDef::BianShenBaseConfig* BaseRow(uint32_t type) {
  // Type 0 stands for no form, so it is answered without a lookup.
  return type == 0 ? nullptr : BianShenConfigMgr::Instance().GetBianShenBaseConfig(type);
}

// The player's star level of a form; 1 for a form the player does not hold.
uint32_t StarLevelOf(uint32_t type) {
  const PlayerData* player = CurPlayerData();
  const BianShenInfo* info = player == nullptr ? nullptr : player->BianShenData().GetBianShenInfo(type);
  return info == nullptr || !info->IsActive() ? 1 : info->StarLv();
}

}  // namespace

// ---- the button

void BattleBianShenItem::ScriptGenerator() {
  Bind(m_imgMask, "m_imgMask");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_goEmpty, "m_goEmpty");
  Bind(m_goCD, "m_goCD");
  Bind(m_textCD, "m_textCD");
  Bind(m_imgNeedNumBg, "m_imgNeedNumBg");
  Bind(m_imgNeedNum, "m_imgNeedNum");
  Bind(m_textNeedNum, "m_textNeedNum");
  OnClick("ImgBg", &BattleBianShenItem::OnClickBianShenItem);
}

// Takes null for an empty slot. It also stores whether the form shows its move counter, so it has
// to run before UpdateNeedNum.
void BattleBianShenItem::UpdateInfo(const BattleCore::BianShenEntry* entry, bool isLeft) {
  m_isLeft = isLeft;
  m_bianShenType = entry ? static_cast<uint32_t>(entry->m_bianShenType) : 0;
  const ResDef::BianShenBaseConfig* row = BaseRow(m_bianShenType);
  // A missing entry gives type 0 and so no row; past this block entry can't be null. An id without
  // a config row is shown as empty too.
  if (!row) {
    m_imgIcon->GetNode().SetActive(false);
    m_goEmpty->SetActive(true);
    m_empty = true;
    m_goCD->SetActive(false);
    return;
  }
  m_imgIcon->GetNode().SetActive(true);
  UICommonCfg::SetSprite(*m_imgIcon, row->BattleSkillIcon);
  m_goEmpty->SetActive(false);
  m_empty = false;
  // A form with no uses left still shows its icon, dimmed to 0.4, but OnClickBianShenItem ignores
  // its taps.
  m_noBianShenCnt = entry->m_leftBianShenCount < 1;
  m_imgIcon->SetColor(m_noBianShenCnt ? engine::Color{0.4f, 0.4f, 0.4f, 1} : engine::Color{1, 1, 1, 1});
  m_showCalZhaoShi = row->IsShowCalZhaoShi != 0;
}

void BattleBianShenItem::UpdateNeedNum(int32_t curNum, int32_t maxNum) {
  // Both numbers must be nonzero, which also keeps the division below from a zero maximum. The
  // counter thus stays hidden until the first move is used.
  const bool show = m_showCalZhaoShi && curNum != 0 && maxNum != 0;
  m_imgNeedNumBg->SetActive(show);
  if (!show) return;
  // 3 of 12 fills a quarter. 15 of 12 fills the whole ring, while the text still says 15.
  m_imgNeedNum->SetFillAmount(std::clamp(static_cast<float>(curNum) / static_cast<float>(maxNum), 0.0f, 1.0f));
  m_textNeedNum->SetText(G::R(TextDefine::ID_LABEL_BIANSHEN_NEED_ZHAOSHI_NUM, curNum, maxNum));
}

void BattleBianShenItem::SetCD(int32_t seconds) {
  m_isCD = seconds > 0;
  m_goCD->SetActive(m_isCD);
  if (m_isCD) m_textCD->SetText(lumo::Format("{0}", seconds));
}

void BattleBianShenItem::OnClickBianShenItem() {
  // An empty or used up button stays silent; the tip below is for a usable form tapped when no
  // fight is running.
  if (m_empty || m_noBianShenCnt) return;
  BattleSys& battle = BattleSys::Instance();
  const bool running = BattleCoreSys::Instance().GetCurrBattle() && !BattleCoreSys::Instance().IsCurrBattleFinish();
  if (battle.GetLevelMgr().IsLevelClear || !running) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_BIANSHEN_END_BATTLE);
    return;
  }
  // Only a request: the page reacts when the start of the form is reported back through
  // BianShenStart.
  BattleCoreSys::Instance().UseBianShen(m_bianShenType);
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundBattleClickBianShen);
}

// ---- the page

void BattleBianShenPage::ScriptGenerator() {
  Bind(m_goTimeNode, "m_goTimeNode");
  Bind(m_imgTime, "m_imgTime");
  Bind(m_textTime, "m_textTime");
  Bind(m_imgSkill, "m_imgSkill");
  Bind(m_itemBianShenTemp, "m_itemBianShenTemp");
  OnClick("m_tfLeftBianShen/m_btnLeft", &BattleBianShenPage::OnClickLeftBtn);
  OnClick("m_tfRightBianShen/m_btnRight", &BattleBianShenPage::OnClickRightBtn);
}

void BattleBianShenPage::BindMemberProperty() {
  m_itemBianShenTemp->SetActive(false);
  m_goTimeNode->SetActive(false);
  m_leftBianShenItem =
      CreateWidgetByPrefab<BattleBianShenItem>(*m_itemBianShenTemp, &Require("m_tfLeftBianShen").GetTransform(), true);
  m_rightBianShenItem =
      CreateWidgetByPrefab<BattleBianShenItem>(*m_itemBianShenTemp, &Require("m_tfRightBianShen").GetTransform(), true);
  ShowItems();
  // The full width has to be read before any countdown, because ShowTime shrinks this same node
  // and scales from the stored value.
  m_imgTimeWidth = engine::ui::RectTransform::Of(m_imgTime->GetNode()).SizeDelta().x;
}

// An item stands on screen only while its flag says so: a slot without a usable form stays hidden until its
// button is tapped, rather than showing an empty or unused button.
void BattleBianShenPage::ShowItems() {
  if (m_leftBianShenItem) m_leftBianShenItem->gameObject()->SetActive(m_leftIsShow);
  if (m_rightBianShenItem) m_rightBianShenItem->gameObject()->SetActive(m_rightIsShow);
}

void BattleBianShenPage::OnClickLeftBtn() {
  // Lasts until the next RefreshUI, which sets the left flag anew from the uses left.
  m_leftIsShow = !m_leftIsShow;
  ShowItems();
}

void BattleBianShenPage::OnClickRightBtn() {
  m_rightIsShow = !m_rightIsShow;
  ShowItems();
}

// The first form with uses left; else the last form, which has none; else an empty slot.
void BattleBianShenPage::RefreshUI() {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  // The hero or an item may be missing; the page then keeps what it showed.
  if (!hero || !m_leftBianShenItem || !m_rightBianShenItem) return;
  const auto& slots = hero->Data().BianShenEntrys;
  const BattleCore::BianShenEntry* chosen = nullptr;
  for (const auto& slot : slots) {
    // With uses left of 0, 2 and 1 the second slot is chosen; the order of the slots decides, not
    // the number of uses.
    if (slot && slot->m_bianShenType != 0 && slot->m_leftBianShenCount > 0) {
      chosen = slot.get();
      break;
    }
  }
  // Taken before the fallback below, which fills chosen even for a form without uses. Set later,
  // the flag would show a used up button.
  m_leftIsShow = chosen != nullptr;
  if (!chosen) {
    for (const auto& slot : slots) {
      // There is no break here on purpose of the rule above: later slots overwrite earlier ones,
      // so the last form remains.
      if (slot && slot->m_bianShenType != 0) chosen = slot.get();
    }
  }
  m_leftBianShenItem->UpdateInfo(chosen, true);
  ShowItems();
  const int32_t used = hero->Data().TotalUseZhaoShiNum();
  // An empty slot counts as 0, which hides the counter in UpdateNeedNum. The list must hold at
  // least two slots, since 0 and 1 are read below.
  auto maxOf = [&](size_t i) { return slots[i] ? slots[i]->m_maxTotalUseZhaoShiNum : 0; };
  m_leftBianShenItem->UpdateNeedNum(used, maxOf(0));
  m_rightBianShenItem->UpdateNeedNum(used, maxOf(1));
}

// Adds up the form's base time, the bonus of its star level and the hero's attribute: 10, 2 and
// 1.5 give 13.5 seconds. A missing row adds nothing, so an unknown form lasts only as long as the
// attribute.
float BattleBianShenPage::Duration(uint32_t type, uint32_t starLv, float attributeAdd) {
  const ResDef::BianShenBaseConfig* row = BaseRow(type);
  float seconds = row ? row->BianShenTime : 0;
  if (const ResDef::BianShenUpStarLvConfig* star =
          BianShenConfigMgr::Instance().GetBianShenUpStarLvConfig(type, starLv)) {
    seconds += star->BianShenAddTime;
  }
  return seconds + attributeAdd;
}

void BattleBianShenPage::BianShenStart(uint32_t type) {
  BattleCore::ActorEntity* hero = BattleSys::Instance().GetMainPlayerEntity();
  // Without a hero the bonus is 0 and the countdown still starts.
  const float attributeAdd =
      hero ? hero->Data().AttrData().GetAttr(BattleCore::ActorAttrDataType::HuaShenSkillAddTime).AsFloat() : 0;
  // With no row or no icon name the picture of the form before stays.
  if (const ResDef::BianShenBaseConfig* row = BaseRow(type); row && !row->BattleSkillIcon.empty()) {
    UICommonCfg::SetSprite(*m_imgSkill, row->BattleSkillIcon);
  }
  StartCountDown(Duration(type, StarLevelOf(type), attributeAdd));
}

void BattleBianShenPage::StartCountDown(float seconds) {
  // Rounded up to whole seconds, as the timer ticks once a second: 13.5 starts at 14. A negative
  // length becomes 0.
  m_recoverTime = m_maxTime = static_cast<int32_t>(std::ceil(std::max(seconds, 0.0f)));
  m_goTimeNode->SetActive(true);
  StartTimer();
}

void BattleBianShenPage::StartTimer() {
  // A form can start while another still counts. This has to come before SetCD below, because
  // StopTimer also clears the button's cooldown.
  StopTimer();
  m_inited = true;
  if (m_leftBianShenItem) m_leftBianShenItem->SetCD(m_recoverTime);
  // A zero length starts no timer and keeps ShowTime from dividing by zero.
  if (m_maxTime <= 0) return;
  ShowTime();
  GameTimerMgr::Instance().CreateLoopTimer(m_gameTimer, "BianShenTimeUI Start", 1, Cb(&BattleBianShenPage::UpdateTime));
}

void BattleBianShenPage::ShowTime() {
  m_textTime->SetText(G::R(TextDefine::ID_LABEL_BIANSHEN_TIME, m_recoverTime));
  auto& bar = engine::ui::RectTransform::Of(m_imgTime->GetNode());
  // With 7 of 14 seconds left the bar is half its full width; its height is kept.
  const float share = static_cast<float>(m_recoverTime) / static_cast<float>(m_maxTime);
  bar.SetSizeDelta({std::clamp(share, 0.0f, 1.0f) * m_imgTimeWidth, bar.SizeDelta().y});
}

void BattleBianShenPage::UpdateTime() {
  // Counted here by ticks, not read from the battle, so the bar follows the timer rather than the
  // form's real state.
  --m_recoverTime;
  if (m_leftBianShenItem) m_leftBianShenItem->SetCD(m_recoverTime);
  // The display goes away at 0 without waiting for BianShenEnd, which may follow and repeat the
  // same steps.
  if (m_recoverTime <= 0) {
    m_goTimeNode->SetActive(false);
    StopTimer();
    DestroyEffect();
    return;
  }
  ShowTime();
}

void BattleBianShenPage::StopTimer() {
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  // Any stop of the countdown also takes the cooldown off the left button, so no number is left
  // standing on it.
  if (m_leftBianShenItem) m_leftBianShenItem->SetCD(0);
}

void BattleBianShenPage::BianShenEnd(uint32_t /*type*/) {
  // Covers a form that ends before its countdown does.
  m_goTimeNode->SetActive(false);
  StopTimer();
  DestroyEffect();
}

void BattleBianShenPage::OnDestroy() {
  // Drops the timer directly, since StopTimer would also write to the left item while the page is
  // being destroyed.
  GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
  DestroyEffect();
}

}  // namespace LumoGame
