/*
 * Lists the day's goals with their progress and claims them one by one or all together. The window
 * fills its rows on creation and again on each PvpAwardDataChange, reading goals and counts from
 * PvpDataMgr. Claims go out through PvpNetMsgMgr, and the rows change when that event next
 * arrives, not on the press.
 */
#include "GameLogic/combat/pvpui/PvpDailyAwardUI.h"

#include "GameLogic/combat/battle/pvp/PvpDataMgr.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/framework/events/IPvpUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "Support/Format.h"

namespace LumoGame {

// The function id and value are stored since a claim needs both later. The bar is dropped once the
// reward is claimed, and the icons keep their default animation, unlike those of the season
// window.
void PvpDailyAwardUIItem::SetData(const net::CSPvpAwardDailyBattleCfgEntry& entry) {
  const PvpDataMgr& data = PvpDataMgr::Instance();
  m_funcId = entry.PvpDailyFuncID;
  m_funcVal = entry.FuncVal;
  const int64_t count = data.GetPvpAwardDailyDataCnt(entry);
  const bool isGet = data.DailyAwardIsGet(entry);
  // The goal's name comes from the server and is its own format of the count and the target.
  Fill({.title = lumo::Format(entry.FuncName, count, entry.FuncVal),
        .isGet = isGet,
        .canGet = data.DailyAwardIsCanGet(entry),
        .showBar = !isGet,
        .count = count,
        .target = entry.FuncVal},
       entry.BootyAwardList, false);
}

// The goal is named by its function id together with its target value, so the last argument
// carries m_funcVal.
void PvpDailyAwardUIItem::OnGetClick() {
  PvpNetMsgMgr::Instance().SendPvpGetAwardReq(PvpAwardType::Daily, static_cast<uint32_t>(m_funcId), m_funcVal);
}

void PvpDailyAwardUI::ScriptGenerator() {
  Bind(m_tfContent, "awardPanel/Viewport/m_tfContent");
  Bind(m_goItem, "awardPanel/Viewport/m_tfContent/m_goItem");
  Bind(m_btnQuickGet, "BtnNode/m_btnQuickGet");
  OnClick("BtnNode/m_btnClose", &PvpDailyAwardUI::Close);
  OnClick("BtnNode/m_btnQuickGet", &PvpDailyAwardUI::OnQuickGetClick);
}

void PvpDailyAwardUI::RegisterEvent() { AddUIEvent(IPvpUI_Event::PvpAwardDataChange, &PvpDailyAwardUI::Fill); }

void PvpDailyAwardUI::OnCreate() { Fill(); }

void PvpDailyAwardUI::Fill() {
  m_goItem->SetActive(false);
  const auto list = PvpDataMgr::Instance().GetPvpDailyAwardcfg();
  FillList(m_items, list.size(), &m_tfContent->GetTransform(), m_goItem,
           [&](PvpDailyAwardUIItem& row, size_t i) { row.SetData(list[i]); });
  // Part of Fill, so the button's grey state is renewed with the rows.
  UISpriteHelper::SetGray(*m_btnQuickGet, !PvpDataMgr::Instance().DailyAwardIsNeedRed());
}

void PvpDailyAwardUI::OnQuickGetClick() {
  // With nothing to claim the press sends no request; the test is the same one that greys the
  // button.
  if (!PvpDataMgr::Instance().DailyAwardIsNeedRed()) return;
  PvpNetMsgMgr::Instance().PvpAllAwardReq({PvpAwardType::Daily});
}

}  // namespace LumoGame
