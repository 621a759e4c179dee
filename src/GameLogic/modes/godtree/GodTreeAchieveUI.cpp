/*
 * Fills the achievement and level reward windows from the god-tree data manager and the config
 * tables. A window reads the managers, builds its cells through FillList and hands each one its
 * info or row; the cell does the same for its reward icons. Clicks only send requests through
 * GodTreeNetMgr, and the display changes when an update event makes a window or cell read the data
 * again. Cells and icons keep pointers to what they show, so the infos and rows must outlive them.
 */
#include "GameLogic/modes/godtree/GodTreeAchieveUI.h"

#include <algorithm>
#include <string>

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Selectable.h"
#include "Engine/ui/Text.h"
#include "GameLogic/framework/commonui/reward/BootyConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/IGodTreeUI.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemEquip.h"
#include "GameLogic/modes/godtree/GodTreeConfigMgr.h"
#include "GameLogic/modes/godtree/GodTreeDataMgr.h"
#include "GameLogic/modes/godtree/GodTreeNetMgr.h"
#include "GameProto/res/GodTree.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr uint64_t kPlainUpTo = 9999;

// A total of 0 gives 0 instead of dividing by zero. The result is not capped: 15 of 10 gives 1.5,
// so the callers clamp it before filling a bar.
float Ratio(int64_t value, int64_t total) {
  return total == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(total);
}

// One flag drives both the tint and the caption, so the two cannot disagree: true gives the
// coloured button with the claim text, false the grey one with the undone text.
void SetClaim(engine::Node& button, engine::ui::Text& label, bool colour) {
  UISpriteHelper::SetGray(button, !colour);
  label.SetText(G::R(colour ? TextDefine::ID_LABEL_ACHIEVE_GET : TextDefine::ID_LABEL_ACHIEVE_UNDONE));
}

}  // namespace

// ---- reward icons

void GodTreeAchieveAwardItem::BindMemberProperty() {
  RewardItemNew::BindMemberProperty();
  // Without an animeNode the icon still shows its item but gets no click handler.
  if (engine::Node* anime = Lookup("animeNode")) {
    auto& button = anime->GetOrAddComponent<engine::ui::Button>();
    button.OnClick().AddListener({this, [this] {
                                    // The row is read at the click, not when the listener is
                                    // added, so one listener serves whichever row SetValue stored
                                    // last. Before the first SetValue a click does nothing.
                                    if (m_bootyConfig) RewardItemEquip::ClickItemFunc(m_bootyConfig, nullptr, 0);
                                  }});
  }
}

// Stores the address for the click handler, not a copy, so the row has to stay alive as long as
// the icon can be clicked.
void GodTreeAchieveAwardItem::SetValue(const ResDef::BootyConfig* row) {
  m_bootyConfig = row;
  InitItem(row, false);
}

// ---- one achievement

void GodTreeAchieveUIItem::ScriptGenerator() {
  Bind(m_textTitle, "m_textTitle");
  Bind(m_tfAward, "m_tfAward");
  Bind(m_itemAward, "m_tfAward/m_itemAward");
  Bind(m_goProgress, "m_goProgress");
  Bind(m_imgProgress, "m_goProgress/m_imgProgress");
  Bind(m_textProgress, "m_goProgress/m_textProgress");
  Bind(m_btnGet, "m_btnGet");
  Bind(m_textGet, "m_btnGet/m_textGet");
  Bind(m_goLock, "m_goLock");
  Bind(m_goClaimed, "m_goClaimed");
  OnClick("m_btnGet", &GodTreeAchieveUIItem::OnClickGetBtn);
}

// Redraws the whole cell, so it can run again on a cell that showed another achievement: the nodes
// that depend on the state are set both ways, not only switched on.
void GodTreeAchieveUIItem::Init(const GodTreeAchieveInfo& value) {
  m_info = &value;
  // IsDone is already false for a drawn reward, so true means that the reward can be claimed now.
  m_IsDone = value.IsDone();
  const ResDef::GodTreeAchieveConfig& row = value.BaseConfig();
  m_textTitle->SetText(row.Name);
  const int32_t progress = value.AchieveEntry().Progress;
  // Progress can pass the goal: 15 of 10 would give 1.5, which is cut to a full bar, and the count
  // in the text is cut to 10 in the same way.
  m_imgProgress->SetFillAmount(std::min(1.0f, Ratio(progress, row.MaxProgress)));
  // Compared as unsigned values, as the counts are shown.
  const uint32_t shown = std::min(row.MaxProgress, static_cast<uint32_t>(progress));
  m_textProgress->SetText(
      lumo::Format("{0}/{1}", shown, TextConfigMgr::Instance().GetThousandFormatStr(row.MaxProgress, kPlainUpTo, 0)));
  // Hidden before the fill, so that the callback has the last word on each icon in use. With no
  // booties the template stays hidden.
  m_itemAward->SetActive(false);
  const std::vector<const ResDef::BootyConfig*> booties = value.Booties();
  FillList(m_resPanels, booties.size(), &m_tfAward->GetTransform(), m_itemAward,
           [&](GodTreeAchieveAwardItem& icon, size_t i) {
             icon.gameObject()->SetActive(true);
             icon.SetValue(booties[i]);
           });
  // A drawn reward shows the claimed mark alone, without button or progress. Otherwise the button
  // shows, coloured when done and grey when not, and the progress appears only if the row asks for
  // it.
  const bool drawn = value.HaveDrawn();
  m_btnGet->SetActive(!drawn);
  m_goClaimed->SetActive(drawn);
  m_goProgress->SetActive(!drawn && row.ShowProgress != 0);
  if (!drawn) SetClaim(*m_btnGet, *m_textGet, m_IsDone);
  m_goLock->SetActive(false);
}

std::string GodTreeAchieveUIItem::ProgressText() const { return m_textProgress->GetText(); }
float GodTreeAchieveUIItem::ProgressValue() const { return m_imgProgress->FillAmount(); }
bool GodTreeAchieveUIItem::ClaimShown() const { return m_btnGet->ActiveSelf(); }
bool GodTreeAchieveUIItem::ClaimedShown() const { return m_goClaimed->ActiveSelf(); }

// Sent whatever the button shows: the server refuses what cannot be claimed.
void GodTreeAchieveUIItem::OnClickGetBtn() {
  // The first argument is 0 for a claim of one achievement by id; the claim-all button sends 1
  // with id 0.
  if (m_info) GodTreeNetMgr::Instance().GetGodTreeAcheveAwardReq(0, m_info->BaseConfig().ID);
}

// ---- the achievement window

void GodTreeAchieveUI::ScriptGenerator() {
  Bind(m_tfRoot, "bg/list/m_goContent");
  Bind(m_itemAchieve, "bg/list/m_goContent/m_itemAchieve");
  Bind(m_imgProgress, "bg/level/bar/m_imgProgress");
  Bind(m_textProgress, "bg/level/m_textProgress");
  Bind(m_textLevel, "bg/level/m_textLevel");
  Bind(m_btnGetAll, "bg/m_btnGetAll");
  OnClick("bg/m_btnClose", &GodTreeAchieveUI::Close);
  OnClick("bg/level/m_btnPreview", &GodTreeAchieveUI::OnClickPreviewBtn);
  OnClick("bg/m_btnGetAll", &GodTreeAchieveUI::OnClickGetAllBtn);
}

void GodTreeAchieveUI::RegisterEvent() {
  UIWindow::RegisterEvent();
  AddUIEvent(IGodTreeUI_Event::UpdateGodTreeAchieveData, &GodTreeAchieveUI::RefreshData);
}

// Draws the data already held, since the event only reports later changes.
void GodTreeAchieveUI::OnCreate() { RefreshData(); }

void GodTreeAchieveUI::RefreshData() {
  GodTreeDataMgr& data = GodTreeDataMgr::Instance();
  // True as soon as one achievement is done and not drawn, so that claiming all would bring
  // something.
  m_isCanGet = data.IsQuickGetAward();
  UISpriteHelper::SetGray(*m_btnGetAll, !m_isCanGet);
  m_itemAchieve->SetActive(false);
  std::vector<GodTreeAchieveInfo*> infos = data.GetGodTreeAchieveInfos();
  // CompareTo puts claimable achievements first, then unfinished ones, then drawn ones, each group
  // by SortNO. A drawn one with SortNO 1, an unfinished one with 3 and a claimable one with 5 thus
  // appear as 5, 3, 1. The stable sort keeps ties in the manager's order.
  std::stable_sort(infos.begin(), infos.end(),
                   [](const GodTreeAchieveInfo* a, const GodTreeAchieveInfo* b) { return a->CompareTo(*b) < 0; });
  FillList(m_listAchieveItem, infos.size(), &m_tfRoot->GetTransform(), m_itemAchieve,
           [&](GodTreeAchieveUIItem& cell, size_t i) {
             cell.gameObject()->SetActive(true);
             cell.Init(*infos[i]);
           });
  m_textLevel->SetText(std::to_string(data.AchieveLevel()));
  const auto* level = GodTreeConfigMgr::Instance().GetAchieveLevelAwardConfigByLevel(data.AchieveLevel());
  // A level without a row still updates the level number above, while the progress text and bar
  // keep their previous content.
  if (level == nullptr) return;
  // The text shows the value uncapped: 120 of 100 reads 120/100 while the bar stops at full.
  m_textProgress->SetText(lumo::Format("<color=#37ff91>{0}</color>/{1}", data.AchieveVal(), level->NeedAchieveVal));
  m_imgProgress->SetFillAmount(std::min(1.0f, Ratio(data.AchieveVal(), level->NeedAchieveVal)));
}

std::string GodTreeAchieveUI::LevelText() const { return m_textLevel->GetText(); }
std::string GodTreeAchieveUI::ProgressText() const { return m_textProgress->GetText(); }

void GodTreeAchieveUI::OnClickPreviewBtn() { GameEvent::Get<IGodTreeUI>()->ShowGodTreeAchieveLevelAwardUI(); }

// Sent even while the button is grey; m_isCanGet is not checked here.
void GodTreeAchieveUI::OnClickGetAllBtn() { GodTreeNetMgr::Instance().GetGodTreeAcheveAwardReq(1, 0); }

// ---- achievement levels

void GodTreeAchieveLevelAwardUIItem::ScriptGenerator() {
  Bind(m_textLevel, "m_textLevel");
  Bind(m_textNeed, "m_textNeed");
  Bind(m_tfAward, "m_tfAward");
  Bind(m_itemAward, "m_tfAward/m_itemAward");
  Bind(m_btnGet, "m_btnGet");
  Bind(m_textGet, "m_btnGet/m_textGet");
  Bind(m_goClaimed, "m_goClaimed");
  OnClick("m_btnGet", &GodTreeAchieveLevelAwardUIItem::OnClickGetBtn);
}

// Each cell listens for itself, so a claim updates the marks without the window rebuilding its
// list.
void GodTreeAchieveLevelAwardUIItem::RegisterEvent() {
  AddUIEvent(IGodTreeUI_Event::UpdateGodTreeAchieveLevelAward, &GodTreeAchieveLevelAwardUIItem::RefreshData);
}

// Draws what is fixed by the row and leaves the claim state to RefreshData, which the event can
// then run alone.
void GodTreeAchieveLevelAwardUIItem::Init(const ResDef::GodTreeAchieveLevelAwardConfig& row) {
  m_info = &row;
  m_textLevel->SetText(std::to_string(row.Level));
  m_textNeed->SetText(std::to_string(row.NeedAchieveVal));
  m_textGet->SetText(G::R(TextDefine::ID_LABEL_ACHIEVE_GET));
  m_itemAward->SetActive(false);
  const auto* rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(row.BootyID);
  // A BootyID without rows counts as 0, so no icon is filled and the callback never dereferences
  // the null pointer.
  const size_t count = rows ? rows->size() : 0;
  FillList(m_resPanels, count, &m_tfAward->GetTransform(), m_itemAward,
           [&](GodTreeAchieveLevelAwardItem& icon, size_t i) {
             icon.gameObject()->SetActive(true);
             icon.SetValue((*rows)[i]);
           });
  RefreshData();
}

void GodTreeAchieveLevelAwardUIItem::RefreshData() {
  // An event that arrives before Init finds no level to look up.
  if (m_info == nullptr) return;
  // The entry gives three states: none leaves a grey button, one with IsGetAward other than 1 a
  // coloured button, and one with IsGetAward 1 the claimed mark without a button.
  const auto* entry = GodTreeDataMgr::Instance().GetAchieveLevelAwardEntryByLevel(m_info->Level);
  const bool claimed = entry != nullptr && entry->IsGetAward == 1;
  m_goClaimed->SetActive(claimed);
  m_btnGet->SetActive(!claimed);
  m_grey = entry == nullptr;  // a level not reached yet
  UISpriteHelper::SetGray(*m_btnGet, m_grey);
}

bool GodTreeAchieveLevelAwardUIItem::ClaimShown() const { return m_btnGet->ActiveSelf(); }
bool GodTreeAchieveLevelAwardUIItem::ClaimGrey() const { return m_grey; }
bool GodTreeAchieveLevelAwardUIItem::ClaimedShown() const { return m_goClaimed->ActiveSelf(); }

void GodTreeAchieveLevelAwardUIItem::OnClickGetBtn() {
  if (m_info) GodTreeNetMgr::Instance().GetGodTreeAcheveLevelAwardReq(m_info->Level);
}

void GodTreeAchieveLevelAwardUI::ScriptGenerator() {
  Bind(m_tfRoot, "bg/list/m_goContent");
  Bind(m_itemLevel, "bg/list/m_goContent/m_itemLevel");
  OnClick("bg/m_btnClose", &GodTreeAchieveLevelAwardUI::Close);
}

// Fills the list once, as the rows come from a config table; later claims reach the cells through
// their own event.
void GodTreeAchieveLevelAwardUI::OnCreate() {
  m_itemLevel->SetActive(false);
  const auto rows = GodTreeConfigMgr::Instance().GetAllAchieveLevelCfg();
  FillList(m_listAchieveLevelItem, rows.size(), &m_tfRoot->GetTransform(), m_itemLevel,
           [&](GodTreeAchieveLevelAwardUIItem& cell, size_t i) {
             cell.gameObject()->SetActive(true);
             cell.Init(rows[i]);
           });
}

}  // namespace LumoGame
