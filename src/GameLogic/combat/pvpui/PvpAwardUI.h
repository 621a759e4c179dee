/*
 * Declares the window, its two page classes and their row classes. PvpAwardUI owns the page
 * manager, PvpAwardPageUI serves both claimable tabs with PvpAwardPageUIItem rows, and
 * PvpAwardShowPageUI serves the season-end tab with display rows. The claimable rows inherit their
 * layout and press handling from PvpAwardRow, while the display rows have no button and stand on
 * UIWindowWidget directly.
 */
#pragma once

// The season reward window: a tab of rewards for the season's battle count, one of rewards for divisions reached
// (both claimable), and one showing the end-of-season reward of each division.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/combat/pvpui/PvpAwardRow.h"
#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/Pvp.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class AchieveAwardItem;

// The values are also the tab indexes: OnPageShowed casts the index to this type, and OnCreate
// binds the pages at 0, 1 and eSaijiAward. Renumbering here means changing the binding and the red
// marks as well.
enum class PvpAwardUIType : int32_t {
  eHuoYueAward = 0,
  eDuwanWeiAward = 1,
  eSaijiAward = 2,
};

// A row for either claimable list. The setter called last decides its title, its bar and which
// request a press sends.
class PvpAwardPageUIItem : public PvpAwardRow {
 public:
  static constexpr const char* kName = "PvpAwardPageUIItem";

  void SetHuoYue(const net::CSPvpAwardSeasonBattleCfgEntry& entry);
  void SetDuanWei(const net::CSPvpAwardDivisionCfgEntry& entry);

 protected:
  void OnGetClick() override;

 private:
  PvpAwardUIType m_kind = PvpAwardUIType::eHuoYueAward;
  // The battle count asked for or the division id, depending on m_kind.
  uint32_t m_param = 0;
};

class PvpAwardPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "PvpAwardPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  PvpAwardUIType Kind() const { return m_kind; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void Fill();

  // Follows the tab shown last; until the first show it stands for the battle-count list.
  PvpAwardUIType m_kind = PvpAwardUIType::eHuoYueAward;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<PvpAwardPageUIItem*> m_items;
};

class PvpAwardShowPageUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "PvpAwardShowPageUIItem";

  void SetData(const net::CSPvpAwardDivisionCfgEntry& entry);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgDuanwei = nullptr;
  engine::ui::Text* m_textDuanwei = nullptr;
  engine::Node* m_goCurDuanwei = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_goRewardItem = nullptr;
  std::vector<AchieveAwardItem*> m_rewards;
};

class PvpAwardShowPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "PvpAwardShowPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<PvpAwardShowPageUIItem*>& Rows() const { return m_items; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void Fill();

  engine::Node* m_tfContent = nullptr;
  engine::Node* m_goItem = nullptr;
  std::vector<PvpAwardShowPageUIItem*> m_items;
};

class PvpAwardUI : public UIWindow {
 public:
  static constexpr const char* kName = "PvpAwardUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void RefreshRedNote();
  void OnQuickGetClick();

  // Null until OnCreate, so PageMgr() can return null before then.
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  engine::Node* m_tfScrollViewRoot = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::Node* m_goBtnNode = nullptr;
  engine::Node* m_btnQuickGet = nullptr;
};

}  // namespace LumoGame
