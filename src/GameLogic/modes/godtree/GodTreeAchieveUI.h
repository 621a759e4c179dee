/*
 * Declares two windows, their cells and the reward icons, where a window lists its cells and a
 * cell lists its icons. The node pointers stay null until ScriptGenerator binds them. Init, the
 * refreshes and the getters that read nodes dereference them unchecked, so binding has to come
 * first.
 */
#pragma once

// The god tree's achievements with their progress, rewards and claims, the achievement level with its progress,
// and the level rewards. Claims change nothing here: the server's pushes redraw the windows.

#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/widget/reward/RewardItemNew.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct BootyConfig;
struct GodTreeAchieveLevelAwardConfig;
}  // namespace ResDef

namespace LumoGame {

class GodTreeAchieveInfo;

// A reward icon that opens the item tips of its booty row.
class GodTreeAchieveAwardItem : public RewardItemNew {
 public:
  static constexpr const char* kName = "GodTreeAchieveAwardItem";

  void SetValue(const ResDef::BootyConfig* row);

 protected:
  void BindMemberProperty() override;

 private:
  // Borrowed from the config; null until SetValue, and the click handler checks for that.
  const ResDef::BootyConfig* m_bootyConfig = nullptr;
};

// Adds only a name of its own; binding, filling and the click are those of the achievement's icon.
class GodTreeAchieveLevelAwardItem : public GodTreeAchieveAwardItem {
 public:
  static constexpr const char* kName = "GodTreeAchieveLevelAwardItem";
};

// The text, bar and button getters read the nodes, so they report what the last Init drew and not
// the current data.
class GodTreeAchieveUIItem : public UIEventItem<GodTreeAchieveUIItem> {
 public:
  static constexpr const char* kName = "GodTreeAchieveUIItem";

  void Init(const GodTreeAchieveInfo& value);
  // Null until the first Init.
  const GodTreeAchieveInfo* Info() const { return m_info; }
  std::string ProgressText() const;
  float ProgressValue() const;
  bool ClaimShown() const;
  bool ClaimedShown() const;
  size_t RewardCount() const { return m_resPanels.size(); }
  void OnClickGetBtn();

 protected:
  void ScriptGenerator() override;

 private:
  // Borrowed from the data manager, which updates its infos in place. After a push this already
  // holds the new progress while the nodes keep the old one until the next Init.
  const GodTreeAchieveInfo* m_info = nullptr;
  // Copied at Init; true only while the reward is finished and not drawn.
  bool m_IsDone = false;
  std::vector<GodTreeAchieveAwardItem*> m_resPanels;
  engine::ui::Text* m_textTitle = nullptr;
  engine::Node* m_tfAward = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_goProgress = nullptr;
  engine::ui::Image* m_imgProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::Node* m_goClaimed = nullptr;
};

class GodTreeAchieveUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeAchieveUI";

  const std::vector<GodTreeAchieveUIItem*>& Items() const { return m_listAchieveItem; }
  // As of the last RefreshData, not asked anew from the data manager.
  bool CanGet() const { return m_isCanGet; }
  std::string LevelText() const;
  std::string ProgressText() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshData();
  void OnClickPreviewBtn();
  void OnClickGetAllBtn();

  // Decides only the tint of the claim-all button; its click handler sends the request either way.
  bool m_isCanGet = false;
  std::vector<GodTreeAchieveUIItem*> m_listAchieveItem;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemAchieve = nullptr;
  engine::ui::Image* m_imgProgress = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_btnGetAll = nullptr;
};

// Unlike the achievement cell, this one subscribes to its update event itself. Init is needed once
// for a row, and RefreshData then follows the claims.
class GodTreeAchieveLevelAwardUIItem : public UIEventItem<GodTreeAchieveLevelAwardUIItem> {
 public:
  static constexpr const char* kName = "GodTreeAchieveLevelAwardUIItem";

  void Init(const ResDef::GodTreeAchieveLevelAwardConfig& row);
  void RefreshData();
  bool ClaimShown() const;
  bool ClaimGrey() const;
  bool ClaimedShown() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void OnClickGetBtn();

  // Points into the level table. RefreshData and the claim click do nothing while it is null.
  const ResDef::GodTreeAchieveLevelAwardConfig* m_info = nullptr;
  std::vector<GodTreeAchieveLevelAwardItem*> m_resPanels;
  engine::ui::Text* m_textLevel = nullptr;
  engine::ui::Text* m_textNeed = nullptr;
  engine::Node* m_tfAward = nullptr;
  engine::Node* m_itemAward = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::Node* m_goClaimed = nullptr;
  // Remembers the last tint so that ClaimGrey can report it. A claimed level has an entry, so it
  // is never grey, only without a button.
  bool m_grey = false;
};

// Listens to no data event of its own, because its cells refresh themselves.
class GodTreeAchieveLevelAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "GodTreeAchieveLevelAwardUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  const std::vector<GodTreeAchieveLevelAwardUIItem*>& Items() const { return m_listAchieveLevelItem; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  std::vector<GodTreeAchieveLevelAwardUIItem*> m_listAchieveLevelItem;
  engine::Node* m_tfRoot = nullptr;
  engine::Node* m_itemLevel = nullptr;
};

}  // namespace LumoGame
