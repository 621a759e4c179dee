// The compound window's compose requests, the success events and the effect sequence that they start: the
// material slots, 0.45 s later the lines (not for pills), 0.5 s later the main slot, 1.5 s later the tab's result
// window. A mask blocks input while it plays.

#include <glm/gtc/quaternion.hpp>

#include "Engine/scene/Node.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/commonui/CommonEffectConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IDanYaoUI.h"
#include "GameLogic/framework/events/IEquipUI.h"
#include "GameLogic/framework/events/IHorseLogic.h"
#include "GameLogic/framework/events/IHorseUI.h"
#include "GameLogic/framework/foundation/audio/AudioSys.h"
#include "GameLogic/framework/foundation/audio/AudioTypes.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemShortTip.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/growth/danyao/DanYaoConfigMgr.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/equipment/EquipNetMgr.h"
#include "GameLogic/growth/horse/HorseCfgMgr.h"
#include "GameLogic/growth/horse/HorseNetMsgMgr.h"
#include "GameLogic/martial/compound/StoneCompoundResultUI.h"
#include "GameLogic/martial/compound/StoneCompoundUI.h"
#include "GameProto/res/DanYao.h"

namespace LumoGame {

namespace {

// Row ids for CommonEffectConfigMgr; a row that is not found costs its effect but not the timing
// of the sequence.
constexpr uint32_t kSubSlotEffect = 25;
constexpr uint32_t kMainSlotEffect = 26;
constexpr uint32_t kLineEffect = 27;
constexpr uint32_t kMainBgSlotEffect = 28;
// Degrees about the z axis, negative for slot 0 and positive for slot 2; the line of slot 1 is not
// turned.
constexpr float kLineTilt = 40.0f;
constexpr int32_t kAdTypeSign = 9;

// Hangs the effect on the anchor at its origin with one scale for the three axes. The caller keeps
// the pointer and has to destroy the effect later; null means that none was created.
UIEffectGo* PlaceSequenceEffect(const ResDef::CommonEffectConfig& row, engine::Node& anchor,
                                UIEffectSortingLayer* layer) {
  UIEffectGo* effect = UIEffectHelper::CreateUIEffectGo(row.EffectPath, &anchor.GetTransform(), layer);
  if (effect == nullptr) return nullptr;
  effect->SetLocalScale({row.Scale, row.Scale, row.Scale});
  effect->SetLocalPosition({0, 0, 0});
  return effect;
}

}  // namespace

// The three success events end in OnCompoundSuccess; the equipment change event just updates the
// material counts of the pill tab.
void StoneCompoundUI::RegisterEvent() {
  AddUIEvent(IEquipUI_Event::OnItemComboundSuccess, &StoneCompoundUI::OnItemComboundSuccess);
  AddUIEvent(IHorseLogic_Event::OnSkillCompoundResult, &StoneCompoundUI::OnSkillCompoundResult);
  AddUIEvent(IDanYaoUI_Event::OnDanYaoCompoundSuccess, &StoneCompoundUI::OnDanYaoCompoundSuccess);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &StoneCompoundUI::OnBagChange);
}

void StoneCompoundUI::OnDestroy() {
  DestroyAllEffet();
  // The timers call methods of this window, so they are killed with it.
  DestroyAllTimer();
}

// ---- Requests ----

void StoneCompoundUI::OnClickCompoundBtn() {
  switch (m_nowComposeType) {
    case ComposeType::StoneCompose:
      CompoundStone();
      break;
    case ComposeType::DanYaoCompose:
      CompoundDanYao();
      break;
    case ComposeType::HorseSkillCompose:
      CompoundHorseSkill();
      break;
    case ComposeType::None:
      break;
  }
}

// Only the first gem's id and a count of 1 go out: the server takes the recipe's count of that gem.
void StoneCompoundUI::CompoundStone() {
  GoodsInfoPtr first = SelectedItem(0, false);
  if (first == nullptr) return;
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundCompound);
  // Set before the request goes out, so that the success event finds it and plays the sequence.
  // OnCompoundRefused takes it back.
  m_isPlayEffect = true;
  EquipNetMgr::Instance().ItemComboundReq(first->ItemID(), 1, {this, &StoneCompoundUI::OnCompoundRefused});
}

void StoneCompoundUI::CompoundDanYao() {
  if (m_mainGoods == nullptr) return;
  const ResDef::DanYaoConfig* row = DanYaoConfigMgr::Instance().GetDanYaoCfg(m_mainGoods->ItemID());
  if (row == nullptr) return;
  for (const auto& entry : row->DanYaoComposeItemList) {
    // The first material that is short ends the attempt before any request is sent; entries with
    // item id 0 are unused places in the recipe.
    if (entry.ItemID != 0 && !ActorHelper::CheckItemEnough(entry.ItemID, entry.ItemCnt, true, false)) {
      // The quick-buy window answers a shortage it can sell; any other one is named, so that the tap says why.
      if (ShopDataMgr::Instance().GetQuickBuyItemData(entry.ItemID) == nullptr) ShowItemShortTip(entry.ItemID);
      return;
    }
  }
  m_isPlayEffect = true;
  DanYaoNetMgr::Instance().DanYaoStartComposeReq(row->DanYaoItemID, 1, {this, &StoneCompoundUI::OnCompoundRefused});
}

void StoneCompoundUI::CompoundHorseSkill() {
  GoodsInfoPtr first = SelectedItem(0, true);
  if (first == nullptr) return;
  const HorseCfgMgr& horse = HorseCfgMgr::Instance();
  // A needed count of 0 means that the group of this item has nothing to compose into, so no
  // request is sent.
  if (HorseCfgMgr::Instance().GetCompoundNeedItemNum(horse.GetHorseGroupID(first->ItemID())) == 0) return;
  m_isPlayEffect = true;
  // Sends the whole pick list, one GID per picked copy, so a GID may occur more than once.
  HorseNetMsgMgr::Instance().HorseSkillComposeReq(m_listSelectItemID, {this, &StoneCompoundUI::OnCompoundRefused});
}

// A refusal leaves the window idle: the flag is cleared so that no later compose made elsewhere plays here.
void StoneCompoundUI::OnCompoundRefused() {
  m_isPlayEffect = false;
  SetMaskState(false);
}

// ---- Success events ----

void StoneCompoundUI::OnItemComboundSuccess(uint32_t oldItemId, uint32_t newItemId) {
  // Kept in members because the result window opens at the end of the sequence, after the event
  // has returned.
  m_oldItemId = oldItemId;
  m_newItemId = newItemId;
  OnCompoundSuccess();
}

void StoneCompoundUI::OnSkillCompoundResult(bool success, uint32_t itemId) {
  m_skillCpSuccess = success;
  m_skillItemId = itemId;
  OnCompoundSuccess();
}

void StoneCompoundUI::OnDanYaoCompoundSuccess(const net::CSBootyAwardList& awards) {
  m_bootyAwdLst = awards;
  OnCompoundSuccess();
}

void StoneCompoundUI::OnCompoundSuccess() {
  AudioSys::GameMgr().PlayUISoundEffect(SysSoundStoneCombound);
  // The flag tells a compose asked for in this window from one made elsewhere. The latter plays
  // nothing: the picks are dropped and the lists redrawn at once, because its materials may have
  // been among them.
  if (m_isPlayEffect) {
    ShowLineOrSubIconEffet(false);
  } else {
    m_listSelectItemID.clear();
    RefreshAllStone();
    RefreshSelectItemList();
    CheckRedPoint();
  }
  // The mask goes up with the sequence; EndSequence takes it down.
  SetMaskState(m_isPlayEffect);
}

// ---- The sequence ----

void StoneCompoundUI::ShowLineOrSubIconEffet(bool isLine) {
  const ResDef::CommonEffectConfig* row =
      CommonEffectConfigMgr::Instance().GetCommonEffectConfig(isLine ? kLineEffect : kSubSlotEffect);
  // Sets m_needSubItemCnt, which the next line reads: the number of picks, or for pills the number
  // of filled material slots.
  CheckSelectList();
  m_slotCnt = m_needSubItemCnt;
  std::vector<UIEffectGo*>& effects = isLine ? m_goEffectLine : m_goEffectSubSlot;
  if (row != nullptr) {
    DestroyEffects(effects);
    // Each slot gets an entry even when its effect fails to load, so the index in the list stays
    // the slot index.
    effects.assign(m_slotCnt, nullptr);
    // The second bound keeps i inside m_tfSlots, which has kSlotCount places.
    for (size_t i = 0; i < m_slotCnt && i < kSlotCount; ++i) {
      effects[i] = PlaceSequenceEffect(*row, *m_tfSlots[i], m_compoundAnimStLayer);
      if (effects[i] != nullptr && isLine && i != 1) {
        const float tilt = i == 0 ? -kLineTilt : kLineTilt;
        effects[i]->SetLocalRotation(glm::angleAxis(glm::radians(tilt), engine::Vec3{0, 0, 1}));
      }
    }
  }
  // The timer is started outside the config test above, so a missing effect row cannot stall the
  // chain. Any timer still held is killed first, or two chains could run side by side.
  if (isLine || m_nowComposeType == ComposeType::DanYaoCompose) {
    DestroyLineTimer();
    m_lineEffectTimer = AddTimer(m_intervalLineTime, &StoneCompoundUI::ShowMainSlotEffect);
  } else {
    DestroySubSlotTimer();
    m_subSlotEffectTimer = AddTimer(m_intervalSubSlotTime, &StoneCompoundUI::ShowLineEffect);
  }
}

// Without the main-slot rows the effects are skipped, but the sequence still ends on time, so that the mask
// never stays up.
void StoneCompoundUI::ShowMainSlotEffect() {
  // This timer has just fired, so its handle is dropped.
  m_lineEffectTimer.reset();
  const ResDef::CommonEffectConfig* main = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kMainSlotEffect);
  const ResDef::CommonEffectConfig* bg = CommonEffectConfigMgr::Instance().GetCommonEffectConfig(kMainBgSlotEffect);
  // Both rows are needed: if one is missing, neither effect is placed.
  if (main != nullptr && bg != nullptr) {
    DestroyMainSlotEffect();
    m_goEffectMainSlot1 = PlaceSequenceEffect(*main, *m_tfMainSlot, m_compoundAnimStLayer);
    m_goEffectMainSlot2 = PlaceSequenceEffect(*bg, *m_tfMainBgSlot, m_mainBgSlotStLayer);
  }
  DestroySubSlotTimer();
  // Reuses the sub-slot timer for the last wait; for gems and horse skills it has already done its
  // work by now, and pills have not started it.
  m_subSlotEffectTimer = AddTimer(m_intervalMainSlotTime, &StoneCompoundUI::EndSequence);
}

void StoneCompoundUI::ShowResultWindow() {
  switch (m_nowComposeType) {
    case ComposeType::HorseSkillCompose:
      if (auto* ui = GameEvent::Get<IHorseUI>()) ui->ShowComposeResultUI(m_skillCpSuccess, m_skillItemId);
      break;
    case ComposeType::DanYaoCompose:
      if (auto* ui = GameEvent::Get<ICommUI>()) {
        ui->ShowGetRewardUI(m_bootyAwdLst, false, false, static_cast<AdType>(kAdTypeSign));
      }
      break;
    case ComposeType::StoneCompose: {
      // Copied by value because the window opens asynchronously, and another success event could
      // overwrite the members before the callback runs.
      const uint32_t oldId = m_oldItemId;
      const uint32_t newId = m_newItemId;
      UISys::Mgr().ShowWindowAsync<StoneCompoundResultUI>([oldId, newId](StoneCompoundResultUI* window) {
        if (window != nullptr) window->Init(oldId, newId);
      });
      break;
    }
    case ComposeType::None:
      break;
  }
}

void StoneCompoundUI::EndSequence() {
  m_subSlotEffectTimer.reset();
  // Runs before the clean-up below and reads the results stored by the success events.
  ShowResultWindow();
  // Must be cleared before CheckSelectList, which skips its test of the picks while the flag is
  // set.
  m_isPlayEffect = false;
  // For pills this refills the material slots of the chosen recipe with the new held counts;
  // m_mainGoods stays, so the recipe remains chosen.
  CheckSelectList();
  m_listSelectItemID.clear();
  RefreshSelectItemList();
  // Reads the bag again, since the compose has changed it.
  ShowAllItem();
  CheckRedPoint();
  SetMaskState(false);
  // Comes last because CheckSelectList above sets the count again.
  m_needSubItemCnt = 0;
}

void StoneCompoundUI::DestroyEffects(std::vector<UIEffectGo*>& effects) {
  for (UIEffectGo* effect : effects) {
    // Entries can be null, and an effect may have ended by itself, so IsAlive is asked before the
    // destroy call.
    if (UIEffectHelper::IsAlive(effect)) UIEffectHelper::DestroyGoUiEffect(effect);
  }
  effects.clear();
}

void StoneCompoundUI::DestroyMainSlotEffect() {
  // Goes through the addresses of the two members so that each can be set to null after its effect
  // is gone.
  for (UIEffectGo** effect : {&m_goEffectMainSlot1, &m_goEffectMainSlot2}) {
    if (UIEffectHelper::IsAlive(*effect)) UIEffectHelper::DestroyGoUiEffect(*effect);
    *effect = nullptr;
  }
}

void StoneCompoundUI::DestroyAllEffet() {
  DestroyLineEffect();
  DestroySubSlotEffect();
  DestroyMainSlotEffect();
}

void StoneCompoundUI::DestroyLineTimer() { KillTimer(m_lineEffectTimer); }

void StoneCompoundUI::DestroySubSlotTimer() { KillTimer(m_subSlotEffectTimer); }

void StoneCompoundUI::DestroyAllTimer() {
  DestroyLineTimer();
  DestroySubSlotTimer();
}

void StoneCompoundUI::SetMaskState(bool mask) { m_goMask->SetActive(mask); }

}  // namespace LumoGame
