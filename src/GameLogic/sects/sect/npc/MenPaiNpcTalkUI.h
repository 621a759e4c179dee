#pragma once

// One sect NPC's window: picture, name, title and story, the favour bar, the talk messages, and up to five
// function buttons from the NPC's configuration. Talking and greeting add the NPC's line here first and then send
// the request; gifts given meanwhile appear as log lines.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/sects/sect/MenPaiTypes.h"
#include "GameProto/net/Sect.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Button;
class Image;
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct MenPaiNpcConfig;
}  // namespace ResDef

namespace LumoGame {

class MenPaiMainUIMsgItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiMainUIMsgItem";

  void SetText(const std::string& text);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_text = nullptr;
};

class MenPaiNpcTalkUI : public UIWindow {
 public:
  static constexpr const char* kName = "MenPaiNpcTalkUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }
  void InitUI(uint32_t npcId);
  // Whether the button of a function type shows for this NPC and this player (companions by body type).
  static bool FuncVisible(const ResDef::MenPaiNpcConfig& npc, uint32_t funcType);
  void RunFunc(uint32_t funcType);
  const std::vector<std::string>& Messages() const { return m_msgList; }
  const std::vector<engine::Node*>& FuncButtons() const { return m_funcBtns; }
  bool Scrolling() const { return m_startTime != 0; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshHaoGan();
  void RefreshFuncBtns();
  void RefreshMsgList();
  std::string TalkLine(uint32_t funcType);
  void OnGiftSucc(uint32_t itemId, uint32_t npcId, const net::CSMenPaiSendNpcGiftRes& msg);
  void OnRedChange(MenPaiRedType type);
  void ScrollStep();

  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgNpcOfficer = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textOffice = nullptr;
  engine::ui::Text* m_textNpcDescribe = nullptr;
  engine::ui::Image* m_imgHaoGanState = nullptr;
  engine::ui::Text* m_textHaoGanState = nullptr;
  engine::ui::RectTransform* m_imgProgressBar = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::ui::ScrollRect* m_scrollMsg = nullptr;
  engine::ui::RectTransform* m_rectMsgRoot = nullptr;
  engine::Node* m_itemMsg = nullptr;
  std::vector<MenPaiMainUIMsgItem*> m_msgItems;
  std::vector<std::string> m_msgList;
  std::vector<engine::Node*> m_funcBtns;
  std::vector<engine::ui::Image*> m_funcImg;
  std::vector<engine::ui::Text*> m_funcText;
  std::vector<engine::Node*> m_funcRedGo;
  float m_proBarMaxWidth = 372;
  uint32_t m_npcId = 0;
  const ResDef::MenPaiNpcConfig* m_npcCfg = nullptr;
  std::vector<uint32_t> m_hasUseTalkIdList;
  bool isBindClickEvent = false;
  float m_startTime = 0;
  float m_startY = 0;
  float m_sumTime = 0.2f;
  GameTimerPtr m_frameTimer;
};

}  // namespace LumoGame
