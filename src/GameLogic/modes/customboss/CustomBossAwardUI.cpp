/*
 * Draws the day's reward rows from the sorted table and the state held in CustomBossDataMgr, and
 * sends claims through CustomBossNetMgr. A claim changes nothing on screen by itself: the next
 * player data push updates the data manager, which raises RefreshAwardUIData, and InitAwardPanle
 * draws every row afresh. The flags computed while drawing are the ones the click handlers test.
 */
#include "GameLogic/modes/customboss/CustomBossAwardUI.h"

#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Graphic.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICustomBossUI.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEx.h"
#include "GameLogic/modes/customboss/CustomBossCfgMgr.h"
#include "GameLogic/modes/customboss/CustomBossDataMgr.h"
#include "GameLogic/modes/customboss/CustomBossNetMgr.h"
#include "GameProto/res/Booty.h"
#include "GameProto/res/CustomBoss.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr const char* kOutlineOn = "02802f";
constexpr const char* kOutlineOff = "645952";

CustomBossDataMgr& AwardBossData() { return CustomBossDataMgr::Instance(); }

// Goes through the event interface, so this window needs no pointer to the main window that owns
// the model.
void ShowModel(bool show) {
  if (auto* boss = GameEvent::Get<ICustomBossUI>()) boss->IsCustomBossModelDisplay(show);
}

void SetOutline(engine::ui::Outline* outline, bool on) {
  if (outline != nullptr) outline->SetEffectColor(UICommonCfg::ParseColor(on ? kOutlineOn : kOutlineOff));
}

}  // namespace

void CustomBossAwardUIItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_rectAwardParent, "m_rectAwardParent");
  Bind(m_itemReward, "m_itemReward");
  // The image sits on the button's own node, so greying it greys the button.
  Bind(m_imgGet, "m_btnGet");
  Bind(m_textGet, "m_btnGet/m_textGet");
  OnClick("m_btnGet", &CustomBossAwardUIItem::OnClickGetBtn);
}

void CustomBossAwardUIItem::Init(const ResDef::CustomBossAwardConfig& cfg, engine::Node* scrollRect) {
  (void)scrollRect;  // the cells draw no frame effect to clip
  m_hardPoint = cfg.HardPoint;
  m_textTitle->SetText(cfg.Desc);
  m_itemReward->SetActive(false);
  // A reward id without booty rows gives a null list, which counts as zero cells.
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(cfg.BootyID);
  const size_t count = rows == nullptr ? 0 : rows->size();
  AdjustIconNum(m_rewardItem, count, &m_rectAwardParent->GetTransform(), m_itemReward);
  for (size_t i = 0; i < count; ++i) {
    const ResDef::BootyConfig* row = (*rows)[i];
    RewardItemEx* cell = m_rewardItem[i];
    // The template was hidden above, so each cell in use is switched on explicitly.
    cell->gameObject()->SetActive(true);
    cell->InitItem(row, false);
    // The lambda captures the row pointer by value, so each cell opens the details of its own
    // reward and not of the last one in the loop.
    cell->SetCallBack(lumo::Callback<void(RewardItemEx*)>(
        cell, [row](RewardItemEx*) { RewardItemEquip::ClickItemFunc(row, nullptr, 0, true, false); }));
  }
  // A threshold equal to today's best counts as reached. With a best of 30 and 20 already claimed,
  // row 20 is done, row 30 can be claimed and row 40 is not reached. Not reached is tested first
  // when the caption is chosen.
  m_isCanotGet = AwardBossData().BestHardPointToday() < m_hardPoint;
  m_isDone = AwardBossData().IsGetAwarded(m_hardPoint);
  const TextDefine caption = m_isCanotGet ? TextDefine::ID_LABEL_ACHIEVE_UNDONE
                             : m_isDone   ? TextDefine::ID_LABEL_FB_ALREADY_GET
                                          : TextDefine::ID_LABEL_ACHIEVE_GET;
  m_textGet->SetText(G::R(caption));
  const bool grey = m_isCanotGet || m_isDone;
  UISpriteHelper::SetGray(*m_imgGet, grey);
  SetOutline(m_textGet->GetNode().GetComponent<engine::ui::Outline>(), !grey);
}

void CustomBossAwardUIItem::OnClickGetBtn() {
  // Grey is only a look and does not stop clicks, so the flags from the last Init are tested here.
  if (m_isCanotGet || m_isDone) return;
  // A first argument of 0 claims the single threshold given in the second; the claim-all button
  // sends 1 and no threshold.
  CustomBossNetMgr::Instance().CustomBossAwardReq(0, static_cast<uint32_t>(m_hardPoint));
}

void CustomBossAwardUI::ScriptGenerator() {
  Bind(m_rectAward, "Scroll/Viewport/m_rectAward");
  Bind(m_itemTemplate, "m_itemTemplate");
  Bind(m_imgQuickGet, "m_btnQuickGet");
  Bind(m_textTodayMax, "m_textTodayMax");
  OnClick("m_btnClose", &CustomBossAwardUI::Close);
  OnClick("m_btnQuickGet", &CustomBossAwardUI::OnClickQuickGetBtn);
}

void CustomBossAwardUI::BindMemberProperty() {
  Bind(m_scrollRect, "Scroll");
  Bind(m_canGetAllText, "m_btnQuickGet/Text");
  m_itemTemplate->SetActive(false);
}

void CustomBossAwardUI::RegisterEvent() {
  AddUIEvent(ICustomBossUI_Event::RefreshAwardUIData, &CustomBossAwardUI::InitAwardPanle);
}

void CustomBossAwardUI::OnCreate() {
  ShowModel(false);
  InitAwardPanle();
}

// Pairs with the hiding in OnCreate; without it the main window would stay without its boss model
// after this one closes.
void CustomBossAwardUI::OnDestroy() { ShowModel(true); }

void CustomBossAwardUI::InitAwardPanle() {
  m_textTodayMax->SetText(std::to_string(AwardBossData().BestHardPointToday()));
  // This is a reference to the list shared by all readers, and it is sorted again for the current
  // claims, so a row item may show a different threshold after each refresh.
  const std::vector<const ResDef::CustomBossAwardConfig*>& rows = CustomBossCfgMgr::Instance().GetAwardConfigs();
  if (!rows.empty()) {
    AdjustIconNum(m_awardUiItems, rows.size(), &m_rectAward->GetTransform(), m_itemTemplate);
    for (size_t i = 0; i < rows.size(); ++i) {
      m_awardUiItems[i]->gameObject()->SetActive(true);
      m_awardUiItems[i]->Init(*rows[i], m_scrollRect);
    }
  }
  // IsCanGetAll sorts the same shared list again; here the loop over it has already ended.
  m_isCanGetAll = AwardBossData().IsCanGetAll();
  UISpriteHelper::SetGray(*m_imgQuickGet, !m_isCanGetAll);
  SetOutline(m_canGetAllText, m_isCanGetAll);
}

void CustomBossAwardUI::OnClickQuickGetBtn() {
  // One claimable row is enough to pass, since the flag tells whether any reward is waiting and
  // not how many.
  if (!m_isCanGetAll) return;
  CustomBossNetMgr::Instance().CustomBossAwardReq(1, 0);
}

}  // namespace LumoGame
