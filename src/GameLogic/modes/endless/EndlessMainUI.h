/*
 * Declares the window and the place widget that it creates three times. The window fills the
 * places by calling Init on them and does not reach into their nodes, while a place keeps its own
 * copy of the player it shows. The protected overrides are the hooks of the UI base classes; nodes
 * are bound in ScriptGenerator, and the other hooks depend on that.
 */
#pragma once

// The endless waves' home: the board's top three, the best waves today and ever, the battles left, the chapter's
// reward preview, and the fight, purchase, sweep, board, rewards and rules buttons.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/head/TitleBadge.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEquip;
class UIActorWidget;
class XiangYangTopTreeData;

// One of the three board places: the player's model, name, wave and worn title, or the empty place with its rank.
class EndlessTopThreeItem : public UIEventItem<EndlessTopThreeItem> {
 public:
  // The data may be null, which means that the place is empty. The rank counts from 1 and is
  // needed in both cases, as the empty place names it too.
  void Init(const net::CSPlayerRankData* data, int32_t rank);
  void SetRanKState(bool show);
  void OnClickShowPlayerDetailBtn();
  bool IsTitleShowing() const { return m_titleBadge.IsShowing(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void ShowModel(const net::CSRoleBaseShowData& data);
  void OnModelCreate(int32_t modelType);

  // Has a value only after the first Init with a player; the detail button tests it before use.
  std::optional<net::CSRoleBaseShowData> m_baseData;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::ui::Text* m_textTodayTop = nullptr;
  engine::Node* m_goLayout = nullptr;
  engine::ui::Image* m_imgGender = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_rectMainActorModel = nullptr;
  engine::Node* m_goEmpty = nullptr;
  TitleBadge m_titleBadge;
};

// The Refresh methods are public and also serve as event handlers, so they can be called again
// while the window is open.
class EndlessMainUI : public UIWindow {
 public:
  static constexpr const char* kName = "EndlessMainUI";
  // The number of rows requested. It has to match the number of slots that OnCreate puts into
  // m_itemTopThree.
  static constexpr int32_t kTopCount = 3;

  void InitFrame(const net::CSPlayerRankData& rankData);
  void RefreshTopThree(const XiangYangTopTreeData& data);
  void RefreshInfo();
  void RefreshSweepRed();

  void OnClickFightBtn();
  void OnClickBuyFightCntBtn();
  void OnClickSweepBtn();

  // Index 0 is first place. Entries can be null where a widget was not created.
  const std::vector<EndlessTopThreeItem*>& TopThree() const { return m_itemTopThree; }
  const std::vector<RewardItemEquip*>& AwardItems() const { return m_awardItems; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshAwards(uint32_t bootyId);

  std::vector<EndlessTopThreeItem*> m_itemTopThree;
  // Empty until RefreshAwards finds booty rows; from then on cell i shows row i.
  std::vector<RewardItemEquip*> m_awardItems;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_goCurrencyParent = nullptr;
  engine::Node* m_itemFirst = nullptr;
  engine::Node* m_itemSecond = nullptr;
  engine::Node* m_itemThird = nullptr;
  engine::ui::Text* m_textMyTop = nullptr;
  engine::ui::Text* m_textMyTodayTop = nullptr;
  engine::ui::Text* m_textLeftCnt = nullptr;
  engine::ui::Image* m_imgSweepIcon = nullptr;
  engine::Node* m_tfRedDot = nullptr;
  engine::ui::Text* m_textSweepLock = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_itemTemplate = nullptr;
};

}  // namespace LumoGame
