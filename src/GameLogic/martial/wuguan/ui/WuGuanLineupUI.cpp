/*
 * Draws one ladder player's hall from the record given to Init, which keeps a copy and works out
 * whether the hall belongs to a robot or to the current role. Those two flags then steer the
 * model, the modify button and the click on the player's name. The defence units arrive by two
 * roads: the role's own slots are read at once, while another hall's list is queried and read when
 * the UpdateLineUpData event comes. Both roads end in RefreshLineupData, which fills one row for
 * each unit id.
 */
#include "GameLogic/martial/wuguan/ui/WuGuanLineupUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/events/IWuGuanUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/ItemConfigMgr.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/effect/UIEffectHelper.h"
#include "GameLogic/framework/uimodel/UIActorWidget.h"
#include "GameLogic/growth/wing/WingCfgMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanCfgMgr.h"
#include "GameLogic/martial/wuguan/WuGuanDataMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameLogic/martial/wuguan/ui/WuGuanMainUI.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kModelRootScale = 0.75f;
// A unit whose UnitType equals this gets the hufa frame and the first title; every other type gets
// the dizi frame and the second.
constexpr int32_t kGuardianType = 1;

}  // namespace

// ---- WuGuanLineupUIItem

void WuGuanLineupUIItem::ScriptGenerator() {
  Bind(m_imgBg, "m_imgBg");
  Bind(m_imgIcon, "m_imgIcon");
  Bind(m_textTitle, "m_textTitle");
  OnClick("m_btnUnitInfo", &WuGuanLineupUIItem::OnClickUnitInfoBtn);
}

// Units are looked up among the role's own unit records, which hold every row of the unit table.
void WuGuanLineupUIItem::Init(int32_t unitId) {
  const WuGuanUnitData* unit = WuGuanDataMgr::Instance().GetWuGuanUnitData(unitId);
  // Id 0 or an id without a record returns before m_unitId is set, so a row that was never filled
  // keeps 0 and its click does nothing.
  if (unitId == 0 || unit == nullptr) return;
  m_unitId = unitId;
  const bool guardian = unit->UnitType == kGuardianType;
  m_textTitle->SetText(G::R(guardian ? TextDefine::LabelId21180172 : TextDefine::LabelId21180173));
  UICommonCfg::SetSprite(*m_imgBg, guardian ? "wg_frame_hufa" : "wg_frame_dizi");
  if (unit->Cfg != nullptr) UICommonCfg::SetSprite(*m_imgIcon, unit->Cfg->Icon);
}

void WuGuanLineupUIItem::OnClickUnitInfoBtn() {
  if (m_unitId == 0) return;
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanUnitInfoUI(m_unitId, true);
}

// ---- WuGuanLineupUI

void WuGuanLineupUI::ScriptGenerator() {
  Bind(m_textTitle, "panel/m_textTitle");
  Bind(m_textRank, "panel/m_textRank");
  Bind(m_textIncome, "panel/income/m_textIncome");
  Bind(m_imgIncome, "panel/income/m_imgIncome");
  Bind(m_imgBadge, "panel/m_imgBadge");
  Bind(m_textFight, "panel/m_textFight");
  Bind(m_textName, "panel/m_btnPlayInfo/m_textName");
  Bind(m_tfModel, "panel/m_tfModel");
  Bind(m_goNpc, "panel/m_goNpc");
  Bind(m_btnModify, "panel/buttons/m_btnModify");
  Bind(m_textModify, "panel/buttons/m_btnModify/m_textModify");
  Bind(m_textChallenge, "panel/buttons/m_btnChallenge/m_textChallenge");
  Bind(m_effectRedPoint, "panel/buttons/m_btnModify/m_tfRedPoint");
  Bind(m_tfUnitRoot, "panel/m_tfUnitRoot");
  Bind(m_itemUnit, "panel/m_itemUnit");
  OnClick("panel/m_btnClose", &WuGuanLineupUI::Close);
  OnClick("panel/buttons/m_btnModify", &WuGuanLineupUI::OnClickModifyBtn);
  OnClick("panel/buttons/m_btnChallenge", [] {});
  OnClick("panel/m_btnPlayInfo", &WuGuanLineupUI::OnClickPlayInfoBtn);
}

void WuGuanLineupUI::BindMemberProperty() {
  // Made under m_tfModel, so the scale set in OnCreate and the switching in DrawModel act on that
  // node and not on the widget itself.
  m_mainActorModel = CreateWidgetByType<UIActorWidget>(&m_tfModel->GetTransform(), true);
}

void WuGuanLineupUI::RegisterEvent() {
  AddUIEvent(IWuGuanUI_Event::UpdateLineUpData, &WuGuanLineupUI::UpdateLineUpData);
}

void WuGuanLineupUI::OnCreate() {
  m_textTitle->SetText(G::R(TextDefine::LabelId21180167));
  m_textModify->SetText(G::R(TextDefine::LabelId21180168));
  m_textChallenge->SetText(G::R(TextDefine::LabelId21180169));
  m_tfModel->GetTransform().SetLocalScale({kModelRootScale, kModelRootScale, kModelRootScale});
  AddUIEffect(UIEffectHelper::CreateUIEffectGoById(UIEffectHelper::kRedPointEffect, &m_effectRedPoint->GetTransform()));
  m_effectRedPoint->SetActive(false);
  // The row is a template: it stays hidden here, which is why RefreshLineupData has to activate
  // each row it fills.
  m_itemUnit->SetActive(false);
}

void WuGuanLineupUI::Init(const WuGuanInfoData& wuGuanInfoData) {
  const net::CSRoleBaseShowData* show = wuGuanInfoData.ShowData();
  // A record without show data returns before anything is stored or written, so no half-filled
  // hall appears.
  if (show == nullptr) return;
  m_guanInfoData = wuGuanInfoData;
  m_isRobot = wuGuanInfoData.IsRobot();
  m_infoData = *show;
  WuGuanCfgMgr& cfg = WuGuanCfgMgr::Instance();
  const int32_t rank = wuGuanInfoData.Rank();
  m_textRank->SetText(G::R(TextDefine::LabelId21180170, WuGuanDataMgr::GetRankStr(rank, false)));
  const int32_t cycle = cfg.GetIntParam(ResDef::WuGuanFuncID::HangBootyCycleTime);
  // Whole cycles in an hour times the amount of one cycle: a cycle of 900 and an amount of 5 give
  // 4 * 5 = 20. The division truncates first, and a cycle of 0 shows 0 instead of dividing by it.
  m_textIncome->SetText(
      G::R(TextDefine::LabelId21180171, cycle == 0 ? 0 : 3600 / cycle * cfg.GetWuGuanBaseHangCurrencyCnt(rank)));
  m_textFight->SetText(std::to_string(show->FightVal));
  m_textName->SetText(wuGuanInfoData.RoleName());
  const PlayerData* player = CurPlayerData();
  // Must be known before DrawModel, the modify button and the choice of list below, which all
  // depend on it. Without a current player the hall counts as someone else's.
  m_isSelf = player != nullptr && player->roleid == show->RoleID;
  const auto currency = static_cast<uint32_t>(cfg.GetWuGuanBaseHangCurrencyType(rank));
  if (const auto* row = ItemConfigMgr::Instance().GetCurrencyTypeCfg(currency))
    UICommonCfg::SetSprite(*m_imgIncome, row->Icon);
  if (const auto* band = cfg.GetWuGuanUICfg(rank)) UICommonCfg::SetSprite(*m_imgBadge, band->Icon);
  DrawModel();
  m_btnModify->SetActive(m_isSelf);
  if (m_isSelf) {
    std::vector<int32_t> ids;
    for (const WuGuanSlotData& slot : WuGuanDataMgr::Instance().GetMyWuGuanSlotDatas()) {
      // An empty slot carries unit id 0 and gets no row, so the list can be shorter than the
      // slots.
      if (slot.UnitId != 0) ids.push_back(slot.UnitId);
    }
    RefreshLineupData(ids);
  } else {
    // Nothing is drawn in the list yet; UpdateLineUpData fills it later. A robot's hall takes this
    // road too.
    WuGuanNetMgr::Instance().WuGuanQueryDefenseListReq(show->RoleID);
  }
  // The red point's node lies under the modify button, so in another player's hall it stays out of
  // sight whatever this sets.
  UpdateRedPoint();
}

// Shows either the NPC figure or the player model, never both. The role's own model is drawn from
// its live data, not from the record, so it follows what is worn now.
void WuGuanLineupUI::DrawModel() {
  m_goNpc->SetActive(m_isRobot);
  m_tfModel->SetActive(!m_isRobot);
  if (m_isRobot || m_mainActorModel == nullptr || !m_infoData) return;
  if (m_isSelf) {
    if (const PlayerData* player = CurPlayerData()) DrawOwnHallModel(*m_mainActorModel, *player);
    return;
  }
  uint32_t wing = static_cast<uint32_t>(m_infoData->WingID);
  // Wing 0 is replaced by the fashion wing of the stage that WingDataMgr holds; without a config
  // row for that stage it stays 0. The change is made to a local value, so m_infoData keeps its 0.
  if (wing == 0) {
    if (const auto* stage = WingCfgMgr::Instance().GetWingStageCfgByStage(WingDataMgr::Instance().CurWingStage()))
      wing = stage->WingFashionID;
  }
  m_mainActorModel->UpdatePlayerModel(m_infoData->BodyType, static_cast<uint32_t>(m_infoData->ClothID),
                                      static_cast<uint32_t>(m_infoData->WeaponID), 0, m_infoData->EquipSuitStarLv, wing,
                                      0, 0, true);
}

// One forward pass over the units serves all slots. With unit types 1, 2, 2, 1 and slot types 1,
// 2, 1 it takes the units at indexes 0, 1 and 3.
std::vector<int32_t> WuGuanLineupUI::DefaultUnitIds() {
  const std::vector<const ResDef::WuGuanUnitConfig*> units = WuGuanDataMgr::GetDefUnitCfgList();
  std::vector<int32_t> ids;
  size_t cursor = 0;
  for (const ResDef::WuGuanDefenceSlotConfig* slot : WuGuanDataMgr::GetDefDefenceSlotCfgList()) {
    for (size_t i = cursor; i < units.size(); ++i) {
      if (units[i]->UnitType != slot->SlotType) continue;
      ids.push_back(static_cast<int32_t>(units[i]->UnitID));
      // Starting past the unit just taken keeps it from being used twice. Units skipped on the way
      // are not revisited, and a slot that finds no match adds nothing and leaves the cursor where
      // it was.
      cursor = i + 1;
      break;
    }
  }
  return ids;
}

void WuGuanLineupUI::UpdateLineUpData() {
  const std::vector<WuGuanUnitData>& queried = WuGuanDataMgr::Instance().GetWuGuanUnitDataListByQuery();
  std::vector<int32_t> ids;
  for (const WuGuanUnitData& unit : queried) {
    if (unit.UnitId != 0) ids.push_back(unit.UnitId);
  }
  // The default line-up stands in when the query brought no entries at all. The test is on the
  // queried list, so entries that all have id 0 give an empty list and not the default one.
  RefreshLineupData(queried.empty() ? DefaultUnitIds() : ids);
}

void WuGuanLineupUI::RefreshLineupData(const std::vector<int32_t>& unitIdList) {
  // The callback holds unitIdList by reference, so it has to run before this call returns.
  FillList(m_lineupList, unitIdList.size(), &m_tfUnitRoot->GetTransform(), m_itemUnit,
           [&unitIdList](WuGuanLineupUIItem& item, size_t i) {
             item.gameObject()->SetActive(true);
             item.Init(unitIdList[i]);
           });
}

void WuGuanLineupUI::UpdateRedPoint() {
  m_effectRedPoint->SetActive(WuGuanDataMgr::Instance().CheckHaveUnitCanUnLock());
}

void WuGuanLineupUI::OnClickModifyBtn() {
  if (auto* ui = GameEvent::Get<IWuGuanUI>()) ui->ShowWuGuanBattleUnitUI();
  Close();
}

void WuGuanLineupUI::OnClickPlayInfoBtn() {
  // The robot test comes first, so a robot's role id is never passed on to the chat's player
  // details.
  if (m_isRobot) {
    UIManager::ShowTipMsg(TextDefine::LabelId21180166);
  } else if (m_isSelf) {
    UIManager::ShowTipMsg(TextDefine::ID_LABLE_CHAT_CLICK_SELF_TIPS);
  } else if (m_infoData) {
    if (auto* chat = GameEvent::Get<IChatUI>())
      chat->ShowPlayerDetail(m_infoData->RoleID, m_infoData->RoleName, m_infoData->WorldID);
  }
}

}  // namespace LumoGame
