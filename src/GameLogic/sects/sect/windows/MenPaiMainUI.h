#pragma once

// The sect's home view for a member: the sect's name and story, the contribution held, up to five NPCs by SortID
// at their places with their function buttons and speech bubbles, and the entries of the other sect windows with
// their red points. Every button raises an IMenPaiUI event or runs a sect rule.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/sects/sect/MenPaiTypes.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class MenPaiMainUINpcItem : public UIEventItem<MenPaiMainUINpcItem> {
 public:
  static constexpr const char* kName = "MenPaiMainUINpcItem";

  // The text in pieces of n characters (UTF-16 units), the last shorter; one piece for a text of at most n.
  static std::vector<std::string> SplitByLen(const std::string& text, int32_t n);
  void RefreshMsg(const std::string& text);
  void ShowMsg(int32_t lineLength, float seconds, const std::string& text);
  void ResetMsgMaxLength(int32_t n) { m_lineByteCount = n; }
  void SetIcon(const std::string& name);
  void SetScale(float s);
  void SetNpc(uint32_t npcId, const std::string& name, const std::string& job);
  uint32_t NpcId() const { return m_npcId; }
  float ShowLeftTime() const { return m_showLeftTime; }
  void SetShowLeftTime(float seconds) { m_showLeftTime = seconds; }
  const std::string& MsgText() const;

 protected:
  void ScriptGenerator() override;
  void OnUpdate() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_tfTopInfo = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textJob = nullptr;
  engine::Node* m_tfMsgBg = nullptr;
  engine::ui::Text* m_textMsg = nullptr;
  uint32_t m_npcId = 0;
  int32_t m_lineByteCount = 20;
  float m_showLeftTime = 0;
};

class MenPaiMainUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiMainUI";

  void HandleCloseMenPaiInfo();
  const std::vector<MenPaiMainUINpcItem*>& NpcItems() const { return m_npcItems; }
  // The talk pool's NPC ids still to speak in this cycle.
  const std::vector<uint32_t>& TalkNpcPool() const { return m_talkNpcPool; }
  // Tries one random line now, as the frame does when its interval has run out.
  void ShowRandomTalk();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void RefreshAll();
  void RefreshGongXian();
  void RefreshNpcInfo();
  void RefreshRed(MenPaiRedType type);
  void RefreshGongfaRed();
  void RefreshEncouter();
  void RefreshYourenlu();
  void OnRedChange(MenPaiRedType type);
  void OnGoldChange(uint32_t oldVal, uint32_t newVal);
  void OpenNpc(size_t slot);
  bool TryTalk();
  void DrawAboveTheOtherNpcs(MenPaiMainUINpcItem& speaker);

  engine::ui::Text* m_textMenpaiName = nullptr;
  engine::Node* m_goMenPaiInfo = nullptr;
  engine::ui::Text* m_textMenPaiInfoTitle = nullptr;
  engine::ui::Text* m_textMenPaiInfo = nullptr;
  engine::ui::Text* m_textGongxian = nullptr;
  std::vector<MenPaiMainUINpcItem*> m_npcItems;
  std::vector<engine::Node*> m_funcItems;
  std::vector<engine::ui::Text*> m_funcLabels;  // wuxue, talk1, office, talk2, shop, talk3, talk4, talk5
  std::vector<engine::Node*> m_npcTalkRedItems;
  engine::Node* m_itemDonateRed = nullptr;
  engine::Node* m_itemTaskRed = nullptr;
  engine::Node* m_itemFengluRed = nullptr;
  engine::Node* m_itemXiulianRed = nullptr;
  engine::Node* m_goQiYu = nullptr;
  engine::Node* m_itemEncouterRed = nullptr;
  engine::Node* m_goYourenlu = nullptr;
  engine::Node* m_itemYourenluRed = nullptr;
  std::vector<uint32_t> m_slotNpcIds;
  std::vector<uint32_t> m_talkNpcPool;
  float m_showLeftTime = 2;
  int32_t m_menpaiTalkShowInterval = 0;
};

}  // namespace LumoGame
