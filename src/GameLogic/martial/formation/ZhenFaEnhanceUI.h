/*
 * Declares a full-screen window that owns its page manager and star group and holds plain pointers
 * to the nodes and config rows it works with. The current formation is kept as an id next to its
 * config row, and the arrows step from it through a list of such rows. Outside code can read the
 * formation, the pages and the arrows, but sets the formation through Init.
 */
#pragma once

// The window of one held formation: its name, stars and fight value, arrows to the previous and next held
// formation, and two pages: enhance (the six volume slots) and wake-up.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/res/MartialArt.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class ZhenFaItemStar;
class ZhenFaStarGroup;

class ZhenFaTabItem : public SwitchTabItem {
 public:
  static constexpr const char* kName = "ZhenFaTabItem";
  void SetTabImage(int32_t tabId) override;
};

class ZhenFaEnhanceUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhenFaEnhanceUI";
  static constexpr int32_t kEnhancePage = 0;
  static constexpr int32_t kWakeUpPage = 1;

  // Constructor and destructor are defined out of line because the unique_ptr to ZhenFaStarGroup
  // needs the complete type to delete it, and this header only forward-declares that class.
  ZhenFaEnhanceUI();
  ~ZhenFaEnhanceUI() override;
  bool IsFullScreen() const override { return true; }

  void Init(uint32_t zhenFaId, bool isPlayAnimation);
  uint32_t ZhenFaId() const { return m_zhenFaId; }
  // The window keeps ownership: the pointer ends with the window and is null while no manager has
  // been created.
  SwitchPageMgr* Pages() const { return m_switchPageMgr.get(); }
  bool LeftArrowShown() const;
  bool RightArrowShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void OnDataChange();
  void Refresh();
  void UpdateRedPoints();
  const ResDef::ZhenFaBaseConfig* Neighbour(int32_t step) const;
  void OnClickArrow(int32_t step);
  void OnClickPower();
  void OnClickDetail();

  uint32_t m_zhenFaId = 0;
  const ResDef::ZhenFaBaseConfig* m_config = nullptr;
  bool m_isPlayAnimation = false;
  // Plain pointers, so the window does not own these rows; they have to stay valid for as long as
  // the list holds them.
  std::vector<const ResDef::ZhenFaBaseConfig*> m_showList;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
  std::unique_ptr<ZhenFaStarGroup> m_starGroup;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_tfPanelContainer = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_btnLeftArrow = nullptr;
  engine::Node* m_goLeftArrowRedPoint = nullptr;
  engine::Node* m_btnRightArrow = nullptr;
  engine::Node* m_goRightArrowRedPoint = nullptr;
  engine::ui::Text* m_textPower = nullptr;
};

}  // namespace LumoGame
