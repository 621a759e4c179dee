/*
 * Declares the window and its row widget. The window fills its rows once its members are bound and
 * again on refresh, and a row keeps a copy of its award entry but no state, which GetState works
 * out anew at each call.
 */
#pragma once

// The dice board's lap awards: every award with the laps walked against its target and a claim button.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/EventJiangHuBoard.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;

class GreatAdventureRoundItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "GreatAdventureRoundItem";
  // NONE is not a result of GetState, which returns one of the other three.
  enum class ItemState : int32_t { NONE = 0, UNFINISHED = 1, AVAILABLE = 2, COMPLETED = 3 };

  void Init(const net::CSJHEachBootyEntry& row);
  ItemState GetState() const;
  void OnClickGetBtn();
  engine::ui::Text* Label() const { return m_textGet; }
  bool ButtonShown() const;
  bool Grey() const;

 protected:
  void ScriptGenerator() override;

 private:
  void ShowUI();
  void ShowAward();

  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Slider* m_sliderProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goAwarded = nullptr;
  // Own copy of the award entry; m_items shows the icons of its rewards, and the claim sends its
  // CompleteCnt.
  net::CSJHEachBootyEntry m_cfgData;
  std::vector<RewardItemEquip*> m_items;
};

class GreatAdventureRoundUI : public UIWindow {
 public:
  static constexpr const char* kName = "GreatAdventureRoundUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void ShowUI();
  const std::vector<GreatAdventureRoundItem*>& Rows() const { return m_roundItems; }

 protected:
  void ScriptGenerator() override;
  // ShowUI uses nodes bound in ScriptGenerator, which must therefore have run before.
  void BindMemberProperty() override { ShowUI(); }
  void RegisterEvent() override;

 private:
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectTaskRoot = nullptr;
  engine::Node* m_itemTask = nullptr;
  std::vector<GreatAdventureRoundItem*> m_roundItems;
};

}  // namespace LumoGame
