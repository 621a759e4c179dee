/*
 * Declares a window with two tabs, its two pages and the rows they hold; nearly all of the
 * behaviour sits behind hooks such as ScriptGenerator, BindMemberProperty and RegisterEvent. The
 * window and both pages each keep their own int32_t copy of the rank type, so a change of type has
 * to be handed on to every one of them. Widgets and nodes are reached through raw pointers that
 * start null and can be used once the creation hooks have set them. The window owns the page
 * manager and holds the timer for its countdown.
 */
#pragma once

// The spend ranking: players ranked by the diamonds they spend while the activity runs, on the own server or on
// all servers. One tab lists the places (an empty place shows the least spend that would hold it), the other
// the rewards of each band of places; the own row tells how much more is needed to climb.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UILoopListViewWidget.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/social/rank/PlayerRankDataMgr.h"

namespace engine::ui {
// Pointers and references to these types are all that is declared here, so forward declarations
// are enough; a source file that calls into them needs the full headers.
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class PlayerHeadItem;
class RewardItemEx;

// The fixed underlying type lets InitRankType take the enum by value before its enumerators are
// known. The full definition must name int32_t too, or the two declarations conflict.
enum class ConsumptionRankUIRankType : int32_t;

class ConsumptionRankTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "ConsumptionRankTabItem";

 protected:
  // Switches the red note off as soon as the tab exists; nothing else in this class touches it.
  void OnCreate() override { SetRedNote(false); }
};

// One place of the ranking.
class ConsumptionRankItem : public UILoopItemWidget {
 public:
  static constexpr const char* kName = "ConsumptionRankItem";
  void Refresh(const CostRankData& place);
  // Answers from the optional alone, so its result is right only after Refresh has filled or
  // emptied m_curPlaydata for the place now shown.
  bool HasPlayer() const { return m_curPlaydata.has_value(); }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void OpenDetail() const;

  // Without a value the place has no player, and no special player id is needed to say so. Test it
  // before reading: dereferencing an empty optional is undefined.
  std::optional<net::CSPlayerRankData> m_curPlaydata;
  PlayerHeadItem* m_headItem = nullptr;
  engine::ui::Image* m_goBG = nullptr;
  engine::ui::Image* m_imgRank = nullptr;
  engine::Node* m_goRankNum = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::Node* m_goHasPlayer = nullptr;
  engine::Node* m_tfHeadNode = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textMenPai = nullptr;
  engine::Node* m_goNoPlayer = nullptr;
  engine::Node* m_goCostTip = nullptr;
  engine::ui::Text* m_textCost = nullptr;
};

// The player's own row.
class ConsumptionRankItemSelf : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ConsumptionRankItemSelf";
  // The argument is a rank type in the int32_t form the pages also take, not a place number.
  void SetRankNum(int32_t rankType);
  // Const, so asking for the text leaves the row as it is; the string is returned by value and
  // outlives the row.
  std::string NeedCostText() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshSelf();

  PlayerHeadItem* m_headItem = nullptr;
  engine::ui::Image* m_imgRank = nullptr;
  engine::Node* m_goRankNum = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::Node* m_goNoRank = nullptr;
  engine::Node* m_tfHeadNode = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textMenPai = nullptr;
  engine::ui::Text* m_textCostTip = nullptr;
  engine::ui::Text* m_textFirstTips = nullptr;
  engine::ui::Text* m_textNeedCost = nullptr;
};

class ConsumptionRankPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ConsumptionRankPage";
  // Takes the type as int32_t, while the window's own InitRankType takes the enum; if that enum is
  // scoped, the step between them needs a cast.
  void InitRankType(int32_t rankType);
  void RefreshData();
  std::vector<ConsumptionRankItem*> ShownItems() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  // Has the shape of the loop list's item callback: a list and an index in, the node to show at
  // that index out.
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& list, int index);

  int32_t m_rankType = 0;
  // Entries are held by value and live as long as the page. Refilling the vector invalidates
  // pointers and references into it, so a row must not keep one across a refresh.
  std::vector<CostRankData> m_playerRankDatas;
  UILoopListViewWidget<ConsumptionRankItem>* m_loopListViewWidget = nullptr;
  engine::Node* m_itemRank = nullptr;
};

// One band of places and its rewards.
class ConsumptionAwardItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ConsumptionAwardItem";
  void SetValue(const net::CSConsumeRankActBootyEntry& band, int32_t index);
  std::string RankText() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  std::vector<RewardItemEx*> m_rewards;
  engine::ui::Image* m_goBG = nullptr;
  engine::ui::Image* m_imgRank = nullptr;
  engine::Node* m_goRankNum = nullptr;
  engine::ui::Text* m_textRank = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemAward = nullptr;
};

class ConsumptionAwardPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ConsumptionAwardPage";
  // Stores the type and draws nothing. Init runs from OnCreate, so a type set after creation comes
  // too late for that first run.
  void InitRankType(int32_t rankType) { m_rankType = rankType; }
  void Init();
  // Hands out the page's own vector, not a copy: the reference lasts as long as the page, and
  // iterators into it break when Init changes the list.
  const std::vector<ConsumptionAwardItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  // Has nothing to bind at this stage; the page's own set-up runs later, from OnCreate through
  // Init.
  void BindMemberProperty() override {}
  void RegisterEvent() override;
  void OnCreate() override { Init(); }

 private:
  int32_t m_rankType = 0;
  std::vector<ConsumptionAwardItem*> m_items;
  engine::Node* m_tfAwardItemNode = nullptr;
  engine::Node* m_itemAward = nullptr;
};

class ConsumptionRankUI : public UIWindow {
 public:
  static constexpr const char* kName = "ConsumptionRankUI";
  static constexpr int32_t kRankTab = 0;
  static constexpr int32_t kAwardTab = 1;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool NeedBlur() const override { return true; }

  void InitRankType(ConsumptionRankUIRankType type);
  void OnPlayerRankChanged();
  int32_t RankType() const { return m_rankType; }
  // Lends the manager without giving it up: the caller must not delete it, and gets null before it
  // has been created.
  SwitchPageMgr* PageMgr() const { return m_swithPageMgr.get(); }
  ConsumptionRankItemSelf* SelfRow() const { return m_rankItemSelf; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnDestroy() override;

 private:
  void SetTimeText();
  void OnTick();
  void ShowTimeLeft();

  int32_t m_rankType = 0;
  int32_t m_activityType = 0;
  int64_t m_recoverTime = 0;  // whole seconds left
  GameTimerPtr m_gameTimer;
  // Sole owner of the manager. Members die in reverse order of declaration, so it goes before
  // m_gameTimer does.
  std::unique_ptr<SwitchPageMgr> m_swithPageMgr;
  ConsumptionRankItemSelf* m_rankItemSelf = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textLastTime = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfChildNode = nullptr;
};

}  // namespace LumoGame
