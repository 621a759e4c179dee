/*
 * Offers to resume a level that was left unfinished, as one step in a queue. A notice from the
 * event system caches the level's configuration and asks for the queue to be checked again. When
 * the step's turn comes, StartProgress shows a message box if a level is cached and otherwise ends
 * the step at once. Either answer clears the cache.
 */
#include "GameLogic/combat/battleresult/ShowContinueLastLevelProgress.h"

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/combat/battle/level/LevelNetMsgMgr.h"
#include "GameLogic/framework/commonui/MessageBoxUI.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameProto/net/Level.h"
#include "GameProto/net/LevelFlow.h"
#include "GameProto/res/Level.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

using ResDef::TextDefine;

void ShowContinueLastLevelProgress::Init() {
  AddEventListener(ICommUI_Event::CacheUnFinishLevelData, this, &ShowContinueLastLevelProgress::CacheUnFinishLevelData);
}

void ShowContinueLastLevelProgress::CacheUnFinishLevelData(const net::CSNotifyUnFinishLevelData& resData) {
  // The first known level wins, and later notices are ignored until it has been answered. A level
  // id without configuration leaves the cache empty, so the next notice can still fill it.
  if (m_unFinishLevelCfg) return;
  m_unFinishLevelCfg = LevelCfgMgr::Instance().GetLevelCfg(static_cast<uint32_t>(resData.LevelID));
  if (m_unFinishLevelCfg) RequestReCheck();
}

void ShowContinueLastLevelProgress::StartProgress() {
  if (m_unFinishLevelCfg) {
    ProcessUnFinishLevel();
  } else {
    // Without this call the queue would wait on a step that has nothing to show.
    EndProgress();
  }
}

void ShowContinueLastLevelProgress::ProcessUnFinishLevel() {
  TextConfigMgr& texts = TextConfigMgr::Instance();
  // The box keeps its callbacks until the player answers, so each one holds a reference and tests
  // it before calling back.
  MessageBox::Show(
      texts.GetText(TextDefine::ID_LABEL_CHALLENGE_TITLE), texts.GetText(TextDefine::ID_LABEL_CHALLENGE_CONTENT),
      texts.GetText(TextDefine::ID_LABEL_GO_CHALLENGE), texts.GetText(TextDefine::ID_LABEL_GIVEUP_CHALLENGE),
      [self = lumo::Ref<ShowContinueLastLevelProgress>(this)] {
        if (self) self->OnContinue();
      },
      [self = lumo::Ref<ShowContinueLastLevelProgress>(this)] {
        if (self) self->OnGiveUp();
      });
}

// The level start takes the player into the battle; the queue moves on when the home screen comes back.
void ShowContinueLastLevelProgress::OnContinue() {
  LevelNetMsgMgr::Instance().RequestContinueLevel();
  m_unFinishLevelCfg = nullptr;
}

void ShowContinueLastLevelProgress::OnGiveUp() {
  // The level id is read before the cache is cleared. The step ends even when nothing is cached,
  // in which case no request is sent.
  if (m_unFinishLevelCfg) {
    LevelNetMsgMgr::Instance().GiveUpContinueLevel(static_cast<int32_t>(m_unFinishLevelCfg->LevelID));
  }
  m_unFinishLevelCfg = nullptr;
  EndProgress();
}

}  // namespace LumoGame
