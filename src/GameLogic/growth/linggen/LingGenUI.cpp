/*
 * Shows the spirit pool and the spirit-root souls in one window. Refresh is the single drawing
 * path: OnCreate and three events lead to it, and it rereads LingGenSysMgr, SoulSys and the soul
 * tables instead of tracking changes. It fills m_dataCache, from which the loop list then builds
 * rows on demand through OnGetItemByIndex. Taps only send requests or hand over to SoulPageItem.
 */
#include "GameLogic/growth/linggen/LingGenUI.h"

#include <any>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/LoopListView.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/actor/ActorAttrImpactMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IActorLogicEvent.h"
#include "GameLogic/framework/events/ILingGenUI.h"
#include "GameLogic/framework/events/ISoulLogic.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/horse/HorseMainUISoulPage.h"
#include "GameLogic/growth/linggen/LingGenSysMgr.h"
#include "GameLogic/growth/soul/SoulCfgMgr.h"
#include "GameLogic/growth/soul/SoulNetMsgMgr.h"
#include "GameLogic/growth/soul/SoulPageItem.h"
#include "GameLogic/growth/soul/SoulSys.h"
#include "GameProto/res/Realm.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

// Selects the spirit root's souls in the table lookups and in the feed-all request, so both must
// use the same value.
constexpr uint8_t kSoulLingGen = 3;

// The names of the five elements by their type, 1 metal to 5 earth.
constexpr TextDefine kElementNames[] = {TextDefine::ID_LABEL_LING_LINGQI_JIN, TextDefine::ID_LABEL_LING_LINGQI_MU,
                                        TextDefine::ID_LABEL_LING_LINGQI_SHUI, TextDefine::ID_LABEL_LING_LINGQI_HUO,
                                        TextDefine::ID_LABEL_LING_LINGQI_TU};

std::string ElementsLine() {
  std::string line;
  for (const net::CSLingChiFiveEleEntry& entry : LingGenSysMgr::Instance().ChiFiveEleEntries()) {
    // Types start at 1 and the array at 0, so type 5 reads index 4. A type of 0 or 6 is skipped
    // before it can index outside the array.
    if (entry.FiveEleType < 1 || entry.FiveEleType > static_cast<int32_t>(std::size(kElementNames))) continue;
    // Tests the text so far, not the loop position, so a skipped first entry leaves no leading
    // gap.
    if (!line.empty()) line += "   ";
    line += G::R(kElementNames[entry.FiveEleType - 1], entry.FiveEleLevel);
  }
  return line;
}

}  // namespace

void LingGenUI::Show() { UISys::Mgr().ShowWindowAsync<LingGenUI>(); }

uint32_t LingGenUI::SoulsFight() {
  ActorAttrImpactMgr attrs("LingGenSouls");
  const SoulDataMgr& data = SoulSys::Instance().GetDataMgr();
  for (const ResDef::SoulBaseConfig* row : SoulCfgMgr::Instance().GetSoulBaseCfgs(kSoulLingGen)) {
    // Each soul's attribute list goes in with the number of its items already used; the score is
    // read only after CalculateAttr has run over all souls.
    attrs.AddAttrImpact(row->SoulAttrList, static_cast<float>(data.GetSoulUsedItemCnt(row->SoulID)));
  }
  attrs.CalculateAttr();
  return attrs.GetFightScore();
}

void LingGenUI::ScriptGenerator() {
  Bind(m_textLevel, "bkg/info/m_textLevel");
  Bind(m_textLingQi, "bkg/info/m_textLingQi");
  Bind(m_textElements, "bkg/info/m_textElements");
  Bind(m_textPower, "bkg/goPower/m_textPower");
  Bind(m_itemSoul, "m_itemSoul");
  OnClick("bkg/m_btnClose", &LingGenUI::Close);
  OnClick("bkg/m_btnUpAll", &LingGenUI::OnClickUpAll);
  // The bound row is just the template for CreateItem, so it stays hidden.
  m_itemSoul->SetActive(false);
  m_loopListViewWidget = CreateWidget<HorseSoulList>(&Require("bkg/m_goScrollRect"));
  // Starts with no rows because m_dataCache is still empty here; Refresh sets the real count.
  m_loopListViewWidget->LoopRectView()->InitListView(0, {this, &LingGenUI::OnGetItemByIndex});
}

void LingGenUI::RegisterEvent() {
  AddUIEvent(ISoulLogic_Event::OnSoulDataChange, &LingGenUI::Refresh);
  AddUIEvent(ILingGenUI_Event::UpdateLingGenData, &LingGenUI::Refresh);
  AddUIEvent(IActorLogicEvent_Event::OnMainPlayerEquipChange, &LingGenUI::Refresh);
}

void LingGenUI::OnCreate() { Refresh(); }

void LingGenUI::Refresh() {
  const LingGenSysMgr& pool = LingGenSysMgr::Instance();
  m_textLevel->SetText(G::R(TextDefine::ID_LABEL_LING_LINGCHI_LEVEL, pool.GetLingChiLevel()));
  m_textLingQi->SetText(G::R(TextDefine::ID_LABEL_LING_LINGQI_HELD, pool.LingQiCount()));
  m_textElements->SetText(ElementsLine());
  m_textPower->SetText(std::to_string(SoulsFight()));
  // The cache must be replaced before the count is set, since the list may call OnGetItemByIndex,
  // which reads it, straight away.
  m_dataCache = SoulCfgMgr::Instance().GetSoulBaseCfgs(kSoulLingGen);
  engine::ui::LoopListView* view = m_loopListViewWidget->LoopRectView();
  view->SetListItemCount(static_cast<int>(m_dataCache.size()), false);
  // The number of souls can stay the same while their use changes, so the visible rows are redrawn
  // explicitly.
  view->RefreshAllShownItem();
}

engine::Node* LingGenUI::OnGetItemByIndex(engine::ui::LoopListView&, int index) {
  if (index < 0 || static_cast<size_t>(index) >= m_dataCache.size()) return nullptr;
  HorseMainUISoulPageItem* item = m_loopListViewWidget->CreateItem(*m_itemSoul);
  if (item == nullptr) return nullptr;
  const ResDef::SoulBaseConfig* soul = m_dataCache[static_cast<size_t>(index)];
  item->UpdateItem(index);
  item->UpdateUI(soul, nullptr);
  item->BindClickEvent([this](UILoopItemWidget& row) { OnClickItem(row); }, soul->SoulID, soul->ItemID);
  return item->gameObject();
}

void LingGenUI::OnClickItem(UILoopItemWidget& item) {
  // The parameters come back in the order they were bound, soul id then item id. any_cast needs
  // the exact stored type, so a change of either field's type has to be matched here or the cast
  // throws.
  SoulPageItem::OnClickSoul(std::any_cast<int32_t>(item.EventParam1()), std::any_cast<int32_t>(item.EventParam2()));
}

void LingGenUI::OnClickUpAll() { SoulNetMsgMgr::Instance().SoulUseAllReq(kSoulLingGen); }

}  // namespace LumoGame
