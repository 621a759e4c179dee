/*
 * Declares the record window with its row and the podium window with its plate. In each pair the
 * window owns the flow of data and hands a pointer to one entry down to a row, which draws it and
 * keeps what a tap needs. Nodes and widgets are held as raw pointers that start null and are bound
 * before anything is drawn.
 */
#pragma once

// The role's recent ladder battles, newest first: when, against whom, who won and how the role's rank moved;
// and last season's top three on the podium.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/martial/wuguan/WuGuanInfoData.h"
#include "GameProto/net/MartialHall.h"

namespace engine::ui {
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;

class WuGuanRecordUIItem : public UIWindowWidget {
 public:
  // The scroll rect is passed on to the row's head as well as stored.
  void RefreshData(const net::CSBattleRecordEntry* data, engine::ui::ScrollRect* scrollRect);
  void OnHeadClick();
  // The record's age in words: just now up to a minute, then whole minutes up to an hour, then whole hours.
  static std::string AgeText(int64_t ageSeconds);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void CreateHead();

  // Empty until the first RefreshData, and a tap on the head is ignored while it is.
  std::optional<net::CSRoleBaseShowData> m_roleBaseData;
  bool m_isRobot = false;
  engine::ui::ScrollRect* m_scrollRect = nullptr;
  PlayerHeadItem* m_head = nullptr;
  engine::Node* m_tfHead = nullptr;
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Image* m_imgHeadFrame = nullptr;
  engine::ui::Text* m_textTime = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::ui::Text* m_textState = nullptr;
  engine::ui::Text* m_textChange = nullptr;
  engine::ui::Image* m_imgArrow = nullptr;
  // Held as a node, not a text: the code only shows or hides it, when the rank did not move.
  engine::Node* m_textTip = nullptr;
};

class WuGuanRecordUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanRecordUI";

  // Replaces the former list completely; nothing is appended.
  void UpDateWuGuanRecordData(const std::vector<net::CSBattleRecordEntry>& list);
  const std::vector<WuGuanRecordUIItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  // The window's own copy of the answer, in the order received; the rows are filled from the back.
  std::vector<net::CSBattleRecordEntry> m_records;
  std::vector<WuGuanRecordUIItem*> m_items;
  engine::ui::ScrollRect* m_scroll = nullptr;
  engine::Node* m_tfItemRoot = nullptr;
  engine::Node* m_itemRecord = nullptr;
};

class WuGuanTopItemWidget : public UIWindowWidget {
 public:
  void InitData(const WuGuanInfoData* data);
  void OnClickHeadBtn();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void CreateHead();

  // A copy, so a tap does not depend on the season list still being there.
  std::optional<net::CSRoleBaseShowData> m_showData;
  bool m_isRobot = false;
  PlayerHeadItem* m_head = nullptr;
  engine::Node* m_tfHead = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textFight = nullptr;
};

class UIActorWidget;

class WuGuanTopShowUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuGuanTopShowUI";
  // Upper limit for the entries taken from the season list.
  static constexpr size_t kPlaces = 3;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void TimeOnce();

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  // One podium step. The nodes come from ScriptGenerator and the two widgets from
  // BindMemberProperty, which hangs them on plate and modelRoot, so that order must hold.
  struct Place {
    engine::Node* plate = nullptr;
    WuGuanTopItemWidget* item = nullptr;
    engine::Node* modelRoot = nullptr;
    UIActorWidget* model = nullptr;
    engine::Node* npc = nullptr;
  };
  void ShowPlace(Place& place, const WuGuanInfoData& data, int32_t number);

  // Index 0 is the first place, while ShowPlace takes the number counted from 1.
  std::vector<Place> m_places;
  engine::Node* m_btnMask = nullptr;
  engine::Node* m_textTip = nullptr;
  // Created once in OnCreate and destroyed with the window.
  GameTimerPtr m_countDownTimer;
};

}  // namespace LumoGame
