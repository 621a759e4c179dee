/*
 * Shows a newly unlocked chapter and reports back when the window goes. The queue's chapter step
 * opens the window and calls InitUI, which fills it from the chapter's table row. The button
 * closes the window directly, and OnDestroy does the reporting, so the waiting step goes on
 * however the window was closed.
 */
#include "GameLogic/homeroad/home/unlock/UnlockNewChapterUI.h"

#include "Engine/scene/Node.h"
#include "Engine/ui/Image.h"
#include "Engine/ui/Text.h"
#include "GameBase/json/ZJson.h"
#include "GameBase/json/ZJsonData.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/boot/BaseConfigInfo.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/ui/effect/UIEffectSortingLayer.h"
#include "GameLogic/framework/ui/sprite/UISpriteHelper.h"
#include "GameLogic/homeroad/chapter/ChapterIcon.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/social/team/TeamNetMsgMgr.h"
#include "GameProto/res/Chapter.h"

namespace LumoGame {

namespace {

constexpr int32_t kFirstTwChapter = 102;
constexpr int kEnglishTitleSize = 30;

}  // namespace

void UnlockNewChapterUI::ScriptGenerator() {
  Bind(m_textTitle, "titleNode/bkg/m_textTitle");
  m_effectLayer = &Require("titleNode/m_tfEffectRoot").GetOrAddComponent<UIEffectSortingLayer>();
  Bind(m_imgChapterIcon, "m_imgChapterIcon");
  Bind(m_rectTitle, "m_rectTitle");
  Bind(m_textChapterName, "m_rectTitle/m_textChapterName");
  Bind(m_textDesc, "m_textDesc");
  Bind(m_goUnlockSkillNode, "m_goUnlockSkillNode");
  Require("m_goUnlockSkillNode/m_rectSkillLayout/m_itemSkill");
  Bind(m_goNoSkillNode, "m_goNoSkillNode");
  OnClick("m_btnClose", &UnlockNewChapterUI::Close);
}

// The title effect sorts through its own component, which has to be reset when the window's order
// changes.
void UnlockNewChapterUI::OnSortingOrderChg() { m_effectLayer->ResetLayer(); }

void UnlockNewChapterUI::InitUI(int32_t chapterId, int32_t difficultType) {
  const ResDef::ChapterConfig* chapter = LevelCfgMgr::Instance().GetChapterCfg(chapterId);
  // An unknown chapter leaves the template's contents in place; the window stays open and can
  // still be closed.
  if (chapter == nullptr) return;
  // In the TW area, showing chapter 102 on difficulty 1 also reports "complete_chapter01" to the
  // platform library. This happens on each such call of InitUI.
  if (BaseConfigInfo::localAreaType == LocalAreaType::TW && chapterId == kFirstTwChapter && difficultType == 1) {
    ZJsonData data;
    data.AddDictData("CustomDataType", "complete_chapter01");
    ZZavLib::DealMessage(1000, ZJson::Serialize(data).value_or(""));
  }
  const std::string& icon = ChapterIconName(*chapter);
  // A chapter without an icon name keeps the picture already in the template.
  if (!icon.empty()) UISpriteHelper::Instance().SetSprite(*m_imgChapterIcon, icon);
  m_textDesc->SetText(chapter->Desc);
  m_textChapterName->SetText(chapter->Name);
  m_goNoSkillNode->SetActive(false);
  m_goUnlockSkillNode->SetActive(false);
  if (LocalizationManager::Instance().IsEnglish()) m_textTitle->SetFontSize(kEnglishTitleSize);
}

void UnlockNewChapterUI::OnDestroy() {
  // This event ends the queue's step, which would otherwise wait on and hold back the pop-ups
  // after it.
  if (auto* level = GameEvent::Get<ILevelUI>()) level->OnUnlockNewChapterUIClose();
  TeamNetMsgMgr::Instance().TeamChangeSelectLevelReq(SelectChapterDataMgr::Instance().CurSelectLevelId, 1);
}

}  // namespace LumoGame
