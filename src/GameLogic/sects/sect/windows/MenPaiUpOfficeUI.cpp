/*
 * Lists the sect's offices above the lowest one as rows and turns a tap on the next office into a
 * confirmed request to rise. MenPaiDataMgr holds the player's current office and contribution, and
 * MenPaiCfgMgr supplies the office configs; the window keeps only widgets and rows. A tap sends at
 * most a request through MenPaiNetMsgMgr and changes nothing on screen itself. The labels and rows
 * are redrawn when the base data or contribution event arrives.
 */
#include "GameLogic/sects/sect/windows/MenPaiUpOfficeUI.h"

#include <algorithm>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/events/IMenPaiLogic.h"
#include "GameLogic/framework/player/ActorHelper.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/sects/sect/MenPaiCfgMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/sects/sect/MenPaiNetMsgMgr.h"
#include "GameProto/res/Sect.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// Without a current office config the price reads as 0, both on the row and in the confirm dialog.
uint32_t CurrentPrice() {
  const ResDef::MenPaiOfficeConfig* cur = MenPaiDataMgr::Instance().GetCurOfficeCfg();
  return cur == nullptr ? 0 : cur->NeedGongXian;
}

std::string OfficeName(uint32_t menPaiId, uint32_t level) {
  const std::string* name = MenPaiCfgMgr::Instance().GetOfficeName(menPaiId, level);
  return name == nullptr ? std::string() : *name;
}

}  // namespace

void MenPaiUpOfficeUIItem::ScriptGenerator() {
  Bind(m_goSelect, "m_goSelect");
  Bind(m_textOffice, "m_textOffice");
  Bind(m_textCost, "m_textCost");
  if (LocalizationManager::Instance().IsEnglish()) {
    m_textOffice->SetFontSize(26);
    m_textCost->SetFontSize(24);
  }
  BindClickEvent([](MenPaiUpOfficeUIItem& item) { item.OnClickItem(); });
}

// The cost shown is the current office's, the price of the next rise.
void MenPaiUpOfficeUIItem::UpdataUI(const ResDef::MenPaiOfficeConfig& config, bool isNext) {
  // Keeps the address, not a copy, because OnClickItem reads the config later. The config must
  // therefore outlive the row; a temporary must not be passed in.
  m_cfg = &config;
  m_textOffice->SetText(G::R(TextDefine::ID_LABEL_MENPAI_UP_OFFICE_REQ, config.OfficeName));
  m_textCost->SetText(G::R(TextDefine::ID_LABEL_MENPAI_UP_OFFICE_COST, CurrentPrice()));
  m_textCost->GetNode().SetActive(isNext);
  m_goSelect->SetActive(isNext);
}

std::string MenPaiUpOfficeUIItem::CostShown() const {
  return m_textCost->GetNode().ActiveSelf() ? m_textCost->GetText() : std::string();
}

void MenPaiUpOfficeUIItem::OnClickItem() {
  if (m_cfg == nullptr) return;
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  const uint32_t current = data.GetCurMenPaiOfficeLv();
  const uint32_t target = m_cfg->OfficeLevel;
  const uint32_t sect = data.GetCurMenPaiId();
  // This return also guards the unsigned subtraction below, which would wrap to a huge value if
  // target were the smaller one.
  if (current >= target) {
    UIManager::ShowTipMsg(G::R(TextDefine::ID_TIPS_MENPAI_UP_OFFICE_NO_NEED, OfficeName(sect, current)));
    return;
  }
  // Offices are climbed one at a time. From level 2, a tap on level 4 gives a difference of 2, so
  // the tip names office 3 as the missing step; a tap on level 3 gives 1 and goes on. If office 3
  // has no name, the tap ends without a tip.
  if (target - current >= 2) {
    if (const std::string* below = MenPaiCfgMgr::Instance().GetOfficeName(sect, target - 1)) {
      UIManager::ShowTipMsg(G::R(TextDefine::ID_TIPS_MENPAI_UP_OFFICE_CANT, *below, m_cfg->OfficeName));
    }
    return;
  }
  const uint32_t price = CurrentPrice();
  ButtonTipTitleConfirmUIParam param;
  param.m_title = G::R(TextDefine::ID_LABEL_COMM_TIP);
  param.m_content = G::R(TextDefine::ID_LABEL_MENPAI_UP_OFFICE_CONFIRM, price, m_cfg->OfficeName);
  param.m_pivotType = static_cast<int32_t>(TextPivotType::Left);
  param.m_btnNum = 2;
  param.SetButtonInfo(0, G::R(TextDefine::ID_LABEL_COMM_CANCEL), "common_btn_median_yellow", {});
  // Captures the target level by value, so the request asks for the office shown in the dialog
  // even if the row is given another config meanwhile.
  lumo::Callback<void()> send(this, [target] { MenPaiNetMsgMgr::Instance().MenPaiUpOfficeReq(target); });
  param.SetButtonInfo(1, G::R(TextDefine::ID_LABEL_COMM_CONFIRM), "common_btn_median_green", [price, send] {
    // The balance is checked on confirming, not on opening, against the price quoted in the
    // dialog. The callback is run here when the check passes and is also handed to the check
    // itself.
    if (ActorHelper::CheckCurrencyEnough(ResDef::CurrencyType::CURRENCY_MENPAI_GONGXIAN, price, true, send)) send();
  });
  if (auto* confirm = GameEvent::Get<IConfirmUI>()) confirm->ShowTipTitleConfirmUI(param);
}

void MenPaiUpOfficeUI::ScriptGenerator() {
  Bind(m_tfItemRoot, "m_tfItemRoot");
  Bind(m_itemOffice, "m_itemOffice");
  Bind(m_textCurOffice, "m_textCurOffice");
  Bind(m_textGongXian, "m_textGongXian");
  // The bound node serves only as the template for the rows made in RefreshItem, so it stays
  // hidden.
  m_itemOffice->SetActive(false);
  OnClick("m_btnClose", &MenPaiUpOfficeUI::Close);
}

void MenPaiUpOfficeUI::RegisterEvent() {
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiBaseDataChange, &MenPaiUpOfficeUI::OnBaseDataChange);
  AddUIEvent(IMenPaiLogic_Event::OnMenPaiGongXianChange, &MenPaiUpOfficeUI::RefreshGongXian);
}

void MenPaiUpOfficeUI::OnCreate() {
  OnBaseDataChange();
  RefreshGongXian();
}

// A change of office moves the label, the marked row and the price together, so both parts are
// redrawn.
void MenPaiUpOfficeUI::OnBaseDataChange() {
  RefreshOffice();
  RefreshItem();
}

void MenPaiUpOfficeUI::RefreshOffice() {
  const ResDef::MenPaiOfficeConfig* cur = MenPaiDataMgr::Instance().GetCurOfficeCfg();
  m_textCurOffice->SetText(cur == nullptr ? std::string() : cur->OfficeName);
}

void MenPaiUpOfficeUI::RefreshGongXian() {
  m_textGongXian->SetText(std::to_string(MenPaiDataMgr::Instance().GetCurMenPaiGongXian()));
}

// The lowest office is where every member starts, so it is never a row.
void MenPaiUpOfficeUI::RefreshItem() {
  MenPaiDataMgr& data = MenPaiDataMgr::Instance();
  std::vector<const ResDef::MenPaiOfficeConfig*> offices =
      MenPaiCfgMgr::Instance().GetOfficeCfgs(data.GetCurMenPaiId());
  // Erasing the first element of an empty vector is undefined, so this must come before the erase.
  // The rows already shown are left as they are.
  if (offices.empty()) return;
  // Sorting has to precede the erase, since the config order is not relied on to put the lowest
  // office first.
  std::stable_sort(offices.begin(), offices.end(),
                   [](const auto* a, const auto* b) { return a->OfficeLevel < b->OfficeLevel; });
  offices.erase(offices.begin());
  // With levels 1 to 4 and a current level of 2, the rows are 2, 3 and 4 and row 3 is marked. At
  // the top office no level matches, so no row shows a cost.
  const uint32_t next = data.GetCurMenPaiOfficeLv() + 1;
  FillList(m_items, offices.size(), &m_tfItemRoot->GetTransform(), m_itemOffice,
           [&](MenPaiUpOfficeUIItem& item, size_t i) { item.UpdataUI(*offices[i], offices[i]->OfficeLevel == next); });
}

}  // namespace LumoGame
