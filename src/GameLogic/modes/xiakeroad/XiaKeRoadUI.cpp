/*
 * Draws the hero road window wholly from XiaKeRoadDataMgr and sends the player's switch through
 * XiaKeRoadNetMgr. Refresh runs on creation and again on each data-change event, rebuilding the
 * level rows, the daily total and the toggle together. The toggle reports back through
 * OnToggleTeamChange, which compares it with the stored state to tell a player's change from a
 * redraw.
 */
#include "GameLogic/modes/xiakeroad/XiaKeRoadUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IMenPaiUI.h"
#include "GameLogic/framework/events/IXiaKeRoadUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadNetMgr.h"
#include "GameProto/res/Chapter.h"
#include "GameProto/res/ExchangeShop.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

XiaKeRoadDataMgr& Data() { return XiaKeRoadDataMgr::Instance(); }

// The chapter's name and the difficulty of the level's chapter, or nothing when either row is missing.
std::string ChapterText(uint32_t levelId) {
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  const ResDef::LevelBaseConfig* level = levels.GetLevelCfg(levelId);
  // A missing level row leaves the chapter null too, so the one test below covers both lookups.
  const ResDef::ChapterConfig* chapter = level ? levels.GetChapterCfg(level->ChapterID) : nullptr;
  if (chapter == nullptr) return "";
  return chapter->Name + "·" + UICommonCfg::GetLevelDifficultName(chapter->Difficult);
}

}  // namespace

// ---- XiaKeRoadItem

void XiaKeRoadItem::ScriptGenerator() {
  Bind(m_textDesc, "m_textDesc");
  Bind(m_sliderVal, "m_processBar/m_sliderVal");
  Bind(m_textProgress, "m_processBar/m_textProgress");
}

// A level without a cap shows an empty bar rather than dividing by it.
void XiaKeRoadItem::Init(const net::CSXiaKeRoadValueConfigEntry* cfg) {
  // A null row hides the item, and a later row shows it again, so one item can be reused.
  gameObject()->SetActive(cfg != nullptr);
  if (cfg == nullptr) return;
  m_textDesc->SetText(
      G::R(TextDefine::ID_LABEL_XIAYIROAD_PASS_ROAD_VAL, ChapterText(cfg->LevelID), std::to_string(cfg->PassValue)));
  // A level that has earned nothing may have no entry, which counts as 0 of the cap.
  const net::CSXiaKeValueDataEntry* earned = Data().GetXiaKeChapterDataEntry(cfg->LevelID);
  const uint32_t value = earned ? earned->XiaKeValue : 0;
  m_textProgress->SetText(std::to_string(value) + "/" + std::to_string(cfg->ValueMax));
  // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. The
  // value is not clamped here.
  const float fill = cfg->ValueMax > 0 ? static_cast<float>(value) / static_cast<float>(cfg->ValueMax) : 0.0f;
  m_sliderVal->SetValueWithoutNotify(fill);
}

std::string XiaKeRoadItem::DescText() const { return m_textDesc->GetText(); }
std::string XiaKeRoadItem::ProgressText() const { return m_textProgress->GetText(); }
float XiaKeRoadItem::SliderValue() const { return m_sliderVal->Value(); }

// ---- XiaKeRoadUI

void XiaKeRoadUI::ScriptGenerator() {
  Bind(m_textTip, "ImageBg/m_textTip");
  Bind(m_textTitle, "ImageBg/m_textTitle");
  Bind(m_tfContent, "ScrollView/Viewport/m_tfContent");
  Bind(m_itemXiaYiRoad, "m_itemXiaYiRoad");
  Bind(m_textTodayVal, "BottomNode/m_textTodayVal");
  Bind(m_toggleTeam, "BottomNode/m_toggleTeam");
  OnClick("ImageBg/m_btnClose", &XiaKeRoadUI::Close);
  OnClick("BottomNode/m_btnShop", [] {
    GameEvent::Get<IMenPaiUI>()->ShowMenPaiExchangeUI(ResDef::ExchangeShopType::EXCHANGE_SHOP_XIAKE_ROAD);
  });
  // The listener is tied to this window and fires for toggle changes from code as well as from the
  // player, which is why the handler has to tell them apart.
  m_toggleTeam->OnValueChanged().AddListener({this, [this](bool isOn) { OnToggleTeamChange(isOn); }});
}

// The item in the layout serves only as the template for the rows Refresh creates, so it stays
// hidden itself.
void XiaKeRoadUI::BindMemberProperty() { m_itemXiaYiRoad->SetActive(false); }

void XiaKeRoadUI::RegisterEvent() { AddUIEvent(IXiaKeRoadUI_Event::OnXiaKeRoadDataChange, &XiaKeRoadUI::Refresh); }

void XiaKeRoadUI::Refresh() {
  const net::CSNotifyXiaKeRoadValueConfig& cfg = Data().GetXiaKeChapterConfig();
  const net::CSNotifyXiaKeRoadData& data = Data().GetXiaKeChapterData();
  m_textTip->SetText(G::R(TextDefine::ID_LABEL_XIAYIROAD_BATTLESUB_VAL, cfg.XiaKeDiffFightVal));
  // The item count is matched to the config rows first, because the loop below runs over the items
  // and uses the same index into the rows. With three rows configured, items 0 to 2 each take
  // their own row.
  AdjustIconNum(m_roadItems, cfg.XiaKeRoadValueCfg.size(), &m_tfContent->GetTransform(), m_itemXiaYiRoad);
  for (size_t i = 0; i < m_roadItems.size(); ++i) m_roadItems[i]->Init(&cfg.XiaKeRoadValueCfg[i]);
  m_textTodayVal->SetText(G::R(TextDefine::ID_LABEL_XIAYIROAD_TODAY_ROAD_VAL, std::to_string(data.DailyXiaKeValue),
                               std::to_string(cfg.AllLevelDailyValueMax)));
  // This may call OnToggleTeamChange, but the toggle then equals the stored state, so no request
  // follows.
  m_toggleTeam->SetIsOn(Data().IsSetXiaKe());
}

// Only a change by the player asks the server; setting the toggle from the data sends nothing.
void XiaKeRoadUI::OnToggleTeamChange(bool isOn) {
  // With a stored state of off, a player's switch to on differs and is sent. If the event after a
  // refusal sets it back to off, the two agree and the exchange ends there.
  if (isOn == Data().IsSetXiaKe()) return;
  XiaKeRoadNetMgr::Instance().SetXiaKeRoadStateReq(isOn);
}

bool XiaKeRoadUI::ToggleOn() const { return m_toggleTeam->IsOn(); }

// ---- XiaKeRoadControll

void XiaKeRoadControll::RegUIMessage() {
  // Opening the window goes through this event, so callers need not know the window class.
  AddEventListener(IXiaKeRoadUI_Event::OnShowXiaKeRoadUI, this, [] { UISys::Mgr().ShowWindowAsync<XiaKeRoadUI>(); });
}

}  // namespace LumoGame
