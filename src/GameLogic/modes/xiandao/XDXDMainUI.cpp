/*
 * Runs the mode selection window and opens the feature's windows on request. The main window
 * builds two mode cards from the entries in XDXDDataMgr and keeps one of them selected; that
 * selection decides the description, the rewards and the level sent by the challenge button.
 * Pushes refresh only the challenge count. XDXDUIController turns IXDXDUI events into windows, so
 * callers such as the shop's tips button need no window type.
 */
#include "GameLogic/modes/xiandao/XDXDMainUI.h"

#include "BattleCore/levels/random/LevelSkillShopParam.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Layout.h"
#include "Engine/ui/RectTransform.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/CommonRuleUI.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/commonui/reward/BootyHelper.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/events/IXDXDUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/modes/xiandao/XDXDBuySkillShopUI.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XianDaoConfigMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/FuncOpen.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;
using ResDef::XianDaoLevelType;

namespace {

constexpr const char* kFrameIdle = "xdxd_mswxz";
constexpr const char* kFrameSelected = "xdxd_msxz";

XDXDDataMgr& Data() { return XDXDDataMgr::Instance(); }

}  // namespace

// ---- ModeItem

void ModeItem::ScriptGenerator() {
  Bind(m_imgMode, "m_imgMode");
  Bind(m_goSelect, "m_goSelect");
  Bind(m_goMask, "m_goMask");
  Bind(m_imgSelect, "m_imgSelect");
}

void ModeItem::OnCreate() {
  m_goMask->SetActive(false);
  m_goSelect->SetActive(false);
  UICommonCfg::SetSprite(*m_imgSelect, kFrameIdle);
}

void ModeItem::ShowSelectState() {
  m_goSelect->SetActive(true);
  UICommonCfg::SetSprite(*m_imgSelect, kFrameSelected);
}

// Reads m_modeType, so SetInfo must have been called on the card before SelectMode resets it.
void ModeItem::ResetInfo() {
  m_goSelect->SetActive(false);
  m_goMask->SetActive(m_modeType != XianDaoLevelType::XIANDAO_TYPE_NORMAL);
  UICommonCfg::SetSprite(*m_imgSelect, kFrameIdle);
}

int32_t ModeItem::LevelId() const {
  // The level id travels as the card's click parameter, stored by BindClickEvent. The pointer form
  // of any_cast gives null unless the stored type is exactly int32_t, so a card that was never
  // bound yields 0 instead of throwing.
  const auto* id = std::any_cast<int32_t>(&EventParam1());
  return id ? *id : 0;
}

bool ModeItem::Selected() const { return m_goSelect->ActiveSelf(); }
bool ModeItem::Masked() const { return m_goMask->ActiveSelf(); }

// ---- XDXDMainUI

void XDXDMainUI::ScriptGenerator() {
  Bind(m_itemEasyMode, "LevelGroup/m_itemEasyMode");
  Bind(m_itemHardMode, "LevelGroup/m_itemHardMode");
  Bind(m_textDes, "Buttom/jianjie/m_textDes");
  Bind(m_tfAwardRoot, "Buttom/AwardItems/ScrollView/Viewport/m_tfAwardRoot");
  Bind(m_itemReward, "m_itemReward");
  Bind(m_tfChallengeContent, "m_tfChallengeContent");
  Bind(m_textChallengeCnt, "m_tfChallengeContent/m_textChallengeCnt");
  OnClick("m_btnRule", [] { GameEvent::Get<IXDXDUI>()->ShowXDXDRuleUI(); });
  OnClick("m_btnChallenge", &XDXDMainUI::OnClickChallengeBtn);
  OnClick("m_tfChallengeContent/m_btnAddFightCnt", &XDXDMainUI::OnClickAddFightCntBtn);
  OnClick("m_btnBack", &XDXDMainUI::Close);
}

void XDXDMainUI::RegisterEvent() { AddUIEvent(IXDXDUI_Event::XianDaoDataUpdate, &XDXDMainUI::RefreshChallengeCnt); }

void XDXDMainUI::OnCreate() {
  m_textDes->SetText("");
  m_itemReward->SetActive(false);
  // Comes before RefreshUI because it settles m_curSelectMode, from which the description and
  // reward list are chosen.
  SetInfo();
  RefreshUI();
}

void XDXDMainUI::SetInfo() {
  const ResDef::RotateLevelEntry* normal = Data().LevelNormalEntry();
  const ResDef::RotateLevelEntry* adventure = Data().LevelAdventureEntry();
  // Both levels must be known before any card is made. Without them the window opens with no
  // cards, and OnClickChallengeBtn stops at its null check.
  if (normal == nullptr || adventure == nullptr) return;
  const auto onClick = [this](ModeItem& item) { ModeChangeOnClik(item); };
  m_easyModeItem = CreateWidget<ModeItem>(m_itemEasyMode, true);
  m_hardModeItem = CreateWidget<ModeItem>(m_itemHardMode, true);
  if (m_easyModeItem == nullptr || m_hardModeItem == nullptr) return;
  m_easyModeItem->SetInfo(XianDaoLevelType::XIANDAO_TYPE_NORMAL);
  m_easyModeItem->BindClickEvent(onClick, normal->LevelID);
  m_hardModeItem->SetInfo(XianDaoLevelType::XIANDAO_TYPE_ADVANCE);
  m_hardModeItem->BindClickEvent(onClick, adventure->LevelID);
  SetChallengeCntText();
  // Folds every value other than normal into advance, so the rest of the window has just two cases
  // to handle.
  if (m_curSelectMode != XianDaoLevelType::XIANDAO_TYPE_NORMAL)
    m_curSelectMode = XianDaoLevelType::XIANDAO_TYPE_ADVANCE;
  // Last, since it touches both cards: each needs its type set and must exist.
  SelectMode(m_curSelectMode);
}

// Dereferences both cards without a test. That holds because it is reached only from SetInfo,
// after its null checks, and from clicks on the cards. The card losing the selection is reset and
// the other is highlighted, so exactly one is shown as selected.
void XDXDMainUI::SelectMode(XianDaoLevelType mode) {
  const bool normal = mode == XianDaoLevelType::XIANDAO_TYPE_NORMAL;
  (normal ? m_hardModeItem : m_easyModeItem)->ResetInfo();
  (normal ? m_easyModeItem : m_hardModeItem)->ShowSelectState();
  m_curSelectMode = mode;
}

void XDXDMainUI::RefreshUI() {
  const auto* rotation =
      XianDaoConfigMgr::Instance().GetXianDaoLevelRotateConfig(static_cast<uint32_t>(Data().RotateID()));
  if (rotation == nullptr) return;
  const bool adventure = m_curSelectMode == XianDaoLevelType::XIANDAO_TYPE_ADVANCE;
  const uint32_t bootyId = adventure ? rotation->AdventureRewardID : rotation->NormalRewardID;
  // Only the adventure level has a description; the normal one clears the text left by the other
  // mode.
  m_textDes->SetText(adventure ? rotation->AdventureDes : "");
  const std::vector<const ResDef::BootyConfig*>* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(bootyId);
  if (rows == nullptr || rows->empty()) return;
  // The cell list is matched to the row count before the loop, which indexes both with the same i.
  AdjustIconNum(m_rewardItemList, rows->size(), &m_tfAwardRoot->GetTransform(), m_itemReward);
  for (size_t i = 0; i < rows->size(); ++i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    RewardItemEquip* cell = m_rewardItemList[i];
    cell->gameObject()->SetActive(true);
    cell->RefreshData(BootyHelper::GetBaseShowData(*row), row->ItemCnt);
    // The row pointer is captured by value because the loop variable is gone when the player
    // clicks. The row itself is not copied, so it has to outlive the cell.
    cell->SetCallBack({cell, [row](RewardItemEquip*) { RewardItemEquip::ClickItemFunc(row, nullptr); }});
  }
}

// Shows challenges left over the daily number: 2 left with a parameter of 3 reads 2/3.
void XDXDMainUI::SetChallengeCntText() {
  const auto* daily = XianDaoConfigMgr::Instance().GetParamConfig(XianDaoParam::DailyChallenges);
  if (daily == nullptr) return;
  m_textChallengeCnt->SetText(std::to_string(Data().TodayCanChallengeCnt()) + "/" + std::to_string(daily->FuncParam));
}

void XDXDMainUI::RefreshChallengeCnt() {
  SetChallengeCntText();
  // The new text can have another width, so the row is laid out at once instead of waiting for the
  // next layout pass.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RectTransform::Of(*m_tfChallengeContent));
}

void XDXDMainUI::ModeChangeOnClik(ModeItem& item) {
  // Clicking the selected card does nothing, which saves rebuilding the rewards.
  if (item.GetModeType() == m_curSelectMode) return;
  // The lock is tested before any state changes, so a locked card shows a tip and the former
  // selection and its rewards stay.
  if (!item.IsUnlockLevel()) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180371);
    return;
  }
  SelectMode(item.GetModeType());
  RefreshUI();
}

void XDXDMainUI::OnClickChallengeBtn() {
  // Without a push the count is 0 as well, so a player whose data has not arrived gets the same
  // tip as one with no challenges left.
  if (!Data().HasData() || Data().TodayCanChallengeCnt() < 1) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180175);
    return;
  }
  ModeItem* selected = m_curSelectMode == XianDaoLevelType::XIANDAO_TYPE_NORMAL ? m_easyModeItem : m_hardModeItem;
  if (selected == nullptr) return;
  LevelNetMsgMgr::Instance().StartLevelReq(selected->LevelId(), 1);
  // Records the mode for which the start request was just sent. Merely switching cards does not
  // change the type in XDXDDataMgr.
  Data().SetXianDaoLevelType(static_cast<int32_t>(m_curSelectMode));
}

void XDXDMainUI::OnClickAddFightCntBtn() {
  XianDaoConfigMgr& cfg = XianDaoConfigMgr::Instance();
  const auto* price = cfg.GetParamConfig(XianDaoParam::PurchasePrice);
  const auto* currency = cfg.GetParamConfig(XianDaoParam::PurchaseCurrency);
  const auto* daily = cfg.GetParamConfig(XianDaoParam::DailyPurchases);
  // All three parameters are needed for the dialog, so a single missing row makes the button do
  // nothing.
  if (price == nullptr || currency == nullptr || daily == nullptr) return;
  const int64_t bought = Data().TodayPurchasedCnt();
  // Compared as int64_t so that signed and unsigned counts do not mix. Passing this test also
  // guarantees that the remainder below is at least 1 and survives the cast to unsigned: with a
  // limit of 5 and 3 bought, the dialog allows 2 more, and at 5 only the tip appears.
  if (bought >= static_cast<int64_t>(daily->FuncParam)) {
    UIManager::ShowTipMsg(TextDefine::ID_LABEL_WORLD_BOSS_BUY_LIMIT);
    return;
  }
  GameEvent::Get<ICommUI>()->ShowCommonBuyNumUI(
      ResDef::FuncType::FUNC_TYPE_XIANDAO, static_cast<uint32_t>(static_cast<int64_t>(daily->FuncParam) - bought),
      static_cast<int32_t>(price->FuncParam), static_cast<ResDef::CurrencyType>(currency->FuncParam));
}

// ---- XDXDUIController

void XDXDUIController::RegUIMessage() {
  AddEventListener(IXDXDUI_Event::ShowXDXDMainUI, this, &XDXDUIController::ShowXDXDMainUI);
  AddEventListener(IXDXDUI_Event::ShowXDXDRuleUI, this, &XDXDUIController::ShowXDXDRuleUI);
  AddEventListener(IXDXDUI_Event::ShowPlayerBattleProperty, this, &XDXDUIController::ShowPlayerBattleProperty);
  AddEventListener(IXDXDUI_Event::ShowXDXDSkillShopUI, this, &XDXDUIController::ShowXDXDSkillShopUI);
}

void XDXDUIController::ShowXDXDMainUI() { UISys::Mgr().ShowWindowAsync<XDXDMainUI>(); }

void XDXDUIController::ShowXDXDRuleUI() {
  // The rule window is a shared one, so its text is chosen in the callback, once the window
  // exists.
  UISys::Mgr().ShowWindowAsync<CommonRuleUI>([](CommonRuleUI* window) { window->InitXianDaoRule(); });
}

void XDXDUIController::ShowPlayerBattleProperty() { UISys::Mgr().ShowWindowAsync<XianDaoPropertyDetailUI>(); }

// The offer is copied: the window may open after the battle's event is gone.
void XDXDUIController::ShowXDXDSkillShopUI(const BattleCore::LevelSkillShopEventParam& data) {
  // A window that is already open is refilled in place. InitCfg reads the offer during the call,
  // so the caller's reference is enough here.
  if (auto* open = UISys::Mgr().GetWindow<XDXDBuySkillShopUI>()) {
    open->InitCfg(&data);
    return;
  }
  // The callback holds a share of the copy, which keeps the offer alive until the window has
  // loaded and InitCfg has read it.
  auto offer = std::make_shared<BattleCore::LevelSkillShopEventParam>(data);
  UISys::Mgr().ShowWindowAsync<XDXDBuySkillShopUI>(
      [offer](XDXDBuySkillShopUI* window) { window->InitCfg(offer.get()); });
}

}  // namespace LumoGame
