/*
 * Lays out the reward window as three levels of widgets: the window keeps a page switcher, each of
 * the two pages keeps a list of row widgets, and each row keeps a list of reward icons. A row
 * takes its content from one table row through Init. WorldBossAwardIcons::Fill takes an icon list,
 * a parent and a template, the same three things that both kinds of row keep.
 */
#pragma once

// The world boss's rewards in two tabs: by the player's damage rank, with the player's own place, and by the stage
// of the boss chain, with the stage just defeated marked.

#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Rank.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
// References are all this header needs of the two table rows, so it only declares them; code that
// reads their fields has to include the full definitions.
struct WorldBossRankBootyConfig;
struct WorldBossStageBootyConfig;
}  // namespace ResDef

namespace LumoGame {

class RewardItemEx;

// The reward icons of a booty id that fit the player's level; a row for all levels (MinLevel equal to MaxLevel)
// fits every level.
class WorldBossAwardIcons {
 public:
  // The icon list belongs to the caller, since the class keeps no state of its own.
  static void Fill(UIWindowBase& owner, std::vector<RewardItemEx*>& items, engine::Node& parent,
                   const engine::Node& proto, uint32_t bootyId);
};

class WorldBossRankAwardPageItem : public UIEventItem<WorldBossRankAwardPageItem> {
 public:
  void Init(const ResDef::WorldBossRankBootyConfig& row);

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<RewardItemEx*> m_items;
  engine::ui::Image* m_imgTop = nullptr;
  engine::Node* m_goNormal = nullptr;
  engine::ui::Text* m_textNormal = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_goTemplate = nullptr;
};

class WorldBossLevelAwardItem : public UIEventItem<WorldBossLevelAwardItem> {
 public:
  void Init(const ResDef::WorldBossStageBootyConfig& row);
  bool IsCurLevel() const;

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<RewardItemEx*> m_items;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_goCurLevel = nullptr;
  engine::Node* m_rectAwardParent = nullptr;
  engine::Node* m_goTemplate = nullptr;
};

class WorldBossRankAwardPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WorldBossRankAwardPage";
  // The same board number as kBoardWorldBoss in WorldBossMainUI.cpp; the two are separate
  // constants and have to change together.
  static constexpr int32_t kWorldBossBoard = 108;

  void OnPlayerRankChangedByType(net::CSRankIDCommonList type);
  // The list itself is read-only to callers, but the widgets it points to are not.
  const std::vector<WorldBossRankAwardPageItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  std::vector<WorldBossRankAwardPageItem*> m_items;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_goTemplate = nullptr;
  engine::ui::Text* m_textRank = nullptr;
};

class WorldBossLevelAwardPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "WorldBossLevelAwardPage";

  const std::vector<WorldBossLevelAwardItem*>& Items() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  std::vector<WorldBossLevelAwardItem*> m_items;
  engine::Node* m_rectAward = nullptr;
  engine::Node* m_goTemplate = nullptr;
};

class WorldBossAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "WorldBossAwardUI";
  static constexpr int32_t kRankTab = 0;
  static constexpr int32_t kStageTab = 1;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // The window keeps ownership. The pointer starts null, so a caller has to allow for null until
  // the switcher has been made.
  SwitchPageMgr* Pages() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_tfPageNode = nullptr;
  engine::Node* m_itemTabItem = nullptr;
};

}  // namespace LumoGame
