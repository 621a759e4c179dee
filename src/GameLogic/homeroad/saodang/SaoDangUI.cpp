#include "GameLogic/homeroad/saodang/SaoDangUI.h"

#include <algorithm>
#include <utility>

#include "Engine/scene/Node.h"
#include "Engine/ui/Text.h"
#include "GameLogic/activities/achieve/AchieveAwardItem.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/CommBGWidget.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameLogic/framework/ui/UICommonCfg.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/saodang/SaoDangDataMgr.h"
#include "GameProto/res/FuncParamIds.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

namespace {

constexpr float kRevealInterval = 0.3f;
constexpr int32_t kRoadChapter = 1;

// "Normal 1-2", as the battle report names a road stage; a mode's own level by its chapter's name.
std::string StageName(const ResDef::LevelBaseConfig& level, const ResDef::ChapterConfig& chapter) {
  if (chapter.ChapterType != kRoadChapter || chapter.IsLocked != 0) return chapter.Name;
  return G::R(TextDefine::LabelId21180066, UICommonCfg::GetLevelDifficultName(chapter.Difficult), chapter.ChapterNum,
              level.Sort);
}

// The server sweeps only a level the role has won.
bool IsWon(const ResDef::LevelBaseConfig& level) {
  PlayerData* player = CurPlayerData();
  ChapterGroupInfo* chapter = player ? player->LevelData().GetChapterGroupInfo(level.ChapterID) : nullptr;
  const LevelInfo* info = chapter ? chapter->GetLevelInfo(static_cast<int32_t>(level.LevelID)) : nullptr;
  return info != nullptr && info->FinLevelCnt > 0;
}

// The level a sweep repeats and its chapter; no chapter for an unknown level.
std::pair<const ResDef::LevelBaseConfig*, const ResDef::ChapterConfig*> SelectedStage(uint32_t levelId) {
  LevelCfgMgr& levels = LevelCfgMgr::Instance();
  const ResDef::LevelBaseConfig* level = levels.GetLevelCfg(levelId);
  return {level, level ? levels.GetChapterCfg(level->ChapterID) : nullptr};
}

}  // namespace

// ---- a run's block

void SaoDangUIItem::ScriptGenerator() {
  Bind(m_goAnimatin, "m_goAnimatin");
  Bind(m_textTitle, "m_goAnimatin/ImageTitle/m_textTitle");
  Bind(m_tfContent, "m_goAnimatin/ScrollView/Viewport/m_tfContent");
  Bind(m_goRewardItem, "m_goAnimatin/ScrollView/Viewport/m_tfContent/m_goRewardItem");
  m_goRewardItem->SetActive(false);
}

void SaoDangUIItem::SetValue(size_t index, const net::CSBootyAwardList& awards) {
  m_textTitle->SetText(TextConfigMgr::Instance().GetText(TextDefine::ID_LABEL_SAODANG_SORTTITLE, {index + 1}));
  FillList(m_resPanels, awards.AwardItem.size(), &m_tfContent->GetTransform(), m_goRewardItem,
           [&](AchieveAwardItem& icon, size_t k) { icon.SetValue(awards.AwardItem[k]); });
}

// ---- window

void SaoDangUI::ScriptGenerator() {
  Bind(m_tfContent, "CenterContainer/m_scrollView/Viewport/m_tfContent");
  Bind(m_goItem, "CenterContainer/m_scrollView/Viewport/m_tfContent/m_goItem");
  Bind(m_textEmpty, "CenterContainer/m_textEmpty");
  m_goItem->SetActive(false);
  OnClick("BottomContainer/m_btnSaoOne", &SaoDangUI::OnSaoOne);
  OnClick("BottomContainer/m_btnSaoAll", &SaoDangUI::OnSaoAll);
}

void SaoDangUI::BindMemberProperty() {
  if (auto* background = CreateWidget<CommBGWidget>("m_tfBg")) {
    background->BindTitle(static_cast<int32_t>(TextDefine::ID_LABEL_SAODANG_TITLE));
    background->BindCloseAction([window = lumo::Ref<SaoDangUI>(this)] {
      if (window) window->Close();
    });
  }
}

void SaoDangUI::RegisterEvent() { AddUIEvent(ICommUI_Event::RefreshSaoDang, &SaoDangUI::SetPanel); }

void SaoDangUI::OnCreate() {
  const SelectChapterDataMgr& chapter = SelectChapterDataMgr::Instance();
  m_selectDifficultType = chapter.CurSelectDiffcult;
  m_selectChapterID = chapter.CurSelectLevelId;
  m_saoDangCount = 1;
  SetPanel();
  const int32_t most = ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::SaoDangMaxCount));
  if (most > 0) m_maxSaoDangCount = most;
}

void SaoDangUI::OnDestroy() {
  if (m_reveal) StopCoroutine(*m_reveal);
  m_reveal.reset();
}

// A new sweep starts from an empty list; its runs arrive one answer at a time.
void SaoDangUI::StartSaoDang(int32_t runs) {
  SaoDangDataMgr& data = SaoDangDataMgr::Instance();
  if (data.PendingRuns() > 0 || runs <= 0 || !CanSweepSelected()) return;
  if (m_reveal) StopCoroutine(*m_reveal);
  m_reveal.reset();
  data.ClearSaoDang();
  m_saoDangCount = runs;
  SetPanel();
  for (int32_t i = 0; i < runs; ++i)
    LevelNetMsgMgr::Instance().SendLevelSaoDangReq(m_selectChapterID, m_selectDifficultType);
}

// Blocks already revealed stay shown; new ones wait hidden for the reveal.
void SaoDangUI::SetPanel() {
  const auto& runs = SaoDangDataMgr::Instance().SaoDangAwardList();
  const size_t shownBefore = std::min(m_saoDangUIItems.size(), runs.size());
  FillList(m_saoDangUIItems, runs.size(), &m_tfContent->GetTransform(), m_goItem, [&](SaoDangUIItem& item, size_t i) {
    item.SetValue(i, runs[i]);
    if (i >= shownBefore) item.GetAnimation()->SetActive(false);
  });
  if (!runs.empty() && !(m_reveal && m_reveal->IsRunning())) {
    m_reveal = StartCoroutine("StartSaoDang", Reveal(lumo::Ref<SaoDangUI>(this)));
  }
  ShowEmptyHint(runs.empty() && SaoDangDataMgr::Instance().PendingRuns() == 0);
}

// A stage not won is refused here with the reason, as the server would refuse it without one.
bool SaoDangUI::CanSweepSelected() const {
  const auto [level, chapter] = SelectedStage(m_selectChapterID);
  if (chapter == nullptr || IsWon(*level)) return true;
  UIManager::ShowTipMsg(G::R(TextDefine::ID_LABEL_SAODANG_SAODANGLOCKTIP, StageName(*level, *chapter)));
  return false;
}

// Before the first run the list says which stage a sweep repeats, or that it must be won first.
void SaoDangUI::ShowEmptyHint(bool empty) {
  const auto [level, chapter] = SelectedStage(m_selectChapterID);
  m_textEmpty->GetNode().SetActive(empty && chapter != nullptr);
  if (!empty || chapter == nullptr) return;
  m_textEmpty->SetText(
      G::R(IsWon(*level) ? TextDefine::ID_LABEL_SAODANG_TIP : TextDefine::ID_LABEL_SAODANG_SAODANGLOCKTIP,
           StageName(*level, *chapter)));
}

// Reveals every block, 0.3 s apart, the first at once, until the runs asked for have all been answered.
engine::Task SaoDangUI::Reveal(lumo::Ref<SaoDangUI> window) {
  size_t i = 0;
  while (window) {
    if (i < window->m_saoDangUIItems.size()) {
      SaoDangUIItem* item = window->m_saoDangUIItems[i];
      if (item == nullptr || item->IsDestroyed()) co_return;
      item->GetAnimation()->SetActive(true);
      ++i;
      co_await engine::WaitSeconds(kRevealInterval);
    } else if (SaoDangDataMgr::Instance().PendingRuns() > 0) {
      co_await engine::NextFrame();
    } else {
      co_return;
    }
  }
}

}  // namespace LumoGame
