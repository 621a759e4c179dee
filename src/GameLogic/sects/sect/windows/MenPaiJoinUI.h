#pragma once

// The sect page's view for a player in no sect: every sect that is not locked, with its picture and name, the
// chapter that opens it or the office last held there, and the red note on the first sect for a new role. A tap
// on an open sect joins it, asking first when the player left it since logging in.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/Sect.h"

namespace engine {
class Node;
}  // namespace engine

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class MenPaiJoinUIItem : public UIEventItem<MenPaiJoinUIItem> {
 public:
  static constexpr const char* kName = "MenPaiJoinUIItem";

  void UpdateItem(const ResDef::MenPaiBaseConfig& row);
  void RefreshRedAndOffice();
  const ResDef::MenPaiBaseConfig* Config() const { return m_cfg; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  engine::ui::Image* m_imgBkg = nullptr;
  engine::ui::Image* m_imgChoose = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_goOffice = nullptr;
  engine::ui::Text* m_textOfficeName = nullptr;
  engine::Node* m_goLockNode = nullptr;
  engine::ui::Text* m_textLock = nullptr;
  engine::Node* m_goRedNote = nullptr;
  const ResDef::MenPaiBaseConfig* m_cfg = nullptr;
};

class MenPaiJoinUI : public UIWindowWidget {
 public:
  static constexpr const char* kName = "MenPaiJoinUI";

  const std::vector<MenPaiJoinUIItem*>& Items() const { return m_items; }
  static std::string LockText(uint32_t unlockChapter);

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshList();
  void OnChoose(uint32_t menPaiId, uint32_t unlockChapter);

  engine::ui::Text* m_textDesc = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemMenPai = nullptr;
  std::vector<const ResDef::MenPaiBaseConfig*> m_dataCache;
  std::vector<MenPaiJoinUIItem*> m_items;
};

}  // namespace LumoGame
