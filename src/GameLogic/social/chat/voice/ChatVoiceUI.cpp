/*
 * Drives the voice window through the value in m_curState: 1 counts the recording seconds, 2 waits
 * for the recognised text and 0 does nothing more. Chat events switch the state and the visible
 * view together. When either limit is reached the window shows a tip and calls ChatVoiceMgr, which
 * holds the recording itself.
 */
#include "GameLogic/social/chat/voice/ChatVoiceUI.h"

#include "Engine/ui/Text.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/events/IChatUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/framework/ui/widget/XUISpriteSwitchLoop.h"
#include "GameLogic/social/chat/voice/ChatVoiceMgr.h"
#include "GameProto/res/TextDefine.h"
#include "Support/Format.h"

namespace LumoGame {

using ResDef::TextDefine;

ChatVoiceUI::ChatVoiceUI() = default;
ChatVoiceUI::~ChatVoiceUI() = default;

void ChatVoiceUI::ScriptGenerator() {
  Bind(m_goVoice, "Bg/m_goVoice");
  Bind(m_spriteLoop, "Bg/m_goVoice/m_itemVoice");
  Bind(m_textVoiceTime, "Bg/m_goVoice/m_textVoiceTime");
  Bind(m_goSend, "Bg/m_goSend");
  Bind(m_goCancel, "Bg/m_goCancel");
}

void ChatVoiceUI::RegisterEvent() {
  AddUIEvent(IChatUI_Event::TransformVoice, &ChatVoiceUI::OnTransformVoice);
  AddUIEvent(IChatUI_Event::CancelVoice, &ChatVoiceUI::OnCancelVoice);
}

void ChatVoiceUI::OnCreate() {
  ShowViews(true, false, false);
  m_textVoiceTime->SetText("");
  m_timerTick = std::make_unique<GameTimerTick>(1.0f, lumo::Callback<void()>(this, &ChatVoiceUI::CountRecordTime));
  m_spriteLoop->state = true;
  m_curState = 1;
}

void ChatVoiceUI::ShowViews(bool voice, bool send, bool cancel) {
  m_goVoice->SetActive(voice);
  m_goSend->SetActive(send);
  m_goCancel->SetActive(cancel);
}

void ChatVoiceUI::OnTransformVoice() {
  m_curState = 2;
  ShowViews(false, true, false);
}

void ChatVoiceUI::OnCancelVoice() {
  m_curState = 0;
  ShowViews(false, false, true);
}

void ChatVoiceUI::OnUpdate() {
  if (m_curState == 1) {
    // The tick fires on the first frame, then each second after it.
    if (!m_ticked) {
      m_ticked = true;
      m_timerTick->Init(1.0f, false, true, lumo::Callback<void()>(this, &ChatVoiceUI::CountRecordTime));
      CountRecordTime();
      return;
    }
    // Reached from the second counting frame on, because the first frame starts the timer and
    // counts by hand.
    m_timerTick->OnUpdate();
    return;
  }
  if (m_curState != 2) return;
  m_transformTime += GameTime::deltaTime;
  if (m_transformTime < kMostTransformSeconds) return;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHAT_TRANSFORM_TIMEOUT);
  // Leaving state 2 first makes the timeout report once, as later frames return before adding
  // time.
  m_curState = 0;
  ChatVoiceMgr::Instance().SetCloseState();
}

// The label is written before the count goes up, so it starts at "0 s". The 30th call shows "29
// s", raises the count to 30 and closes the recording.
void ChatVoiceUI::CountRecordTime() {
  m_textVoiceTime->SetText(lumo::Format("{0} s", m_voiceTime));
  ++m_voiceTime;
  if (m_voiceTime < kMostRecordSeconds) return;
  UIManager::ShowTipMsg(TextDefine::ID_LABEL_CHAT_SPEECH_TIMEOUT);
  m_voiceTime = 0;
  ChatVoiceMgr::Instance().CloseRecord();
}

}  // namespace LumoGame
