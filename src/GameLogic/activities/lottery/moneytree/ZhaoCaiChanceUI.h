/*
 * Declares the chance window, the page it switches between tiers and the line widget that the page
 * repeats. The window owns the page manager, while scene nodes and line widgets are held as raw
 * pointers.
 */
#pragma once

// The money tree's chances: one page per tier, chosen from a drop-down list, listing each multiple of the tier
// with its displayed probability.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class ZhaoCaiChanceUIPageItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhaoCaiChanceUIPageItem";
  void SetValue(const std::string& name, const std::string& value, bool showBg);
  const engine::ui::Text* Name() const { return m_textName; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goBg = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textValue = nullptr;
};

// One page object serves every tier: showing it for another tab refills it.
class ZhaoCaiChanceUIPage : public ChildPageBase {
 public:
  static constexpr const char* kName = "ZhaoCaiChanceUIPage";
  // Only the new type matters: it is the tier index to fill from, and an unchanged index does
  // nothing.
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  const std::vector<ZhaoCaiChanceUIPageItem*>& Lines() const { return m_pageItems; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void Fill();

  engine::Node* m_tfContentChance = nullptr;
  engine::Node* m_itemProperty = nullptr;
  // Starts at the first tier, which lets OnCreate fill the page before any tab has been reported.
  int32_t m_curPageIdx = 0;
  std::vector<ZhaoCaiChanceUIPageItem*> m_pageItems;
};

class ZhaoCaiChanceUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhaoCaiChanceUI";
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  // Null when the window was opened without a tier list, so callers must check it.
  SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
  int32_t CurPageIdx() const { return m_curPageIdx; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void UpdateTitle();
  void ToggleList();
  void OnSwitch(int32_t oldType, int32_t newType);

  engine::Node* m_tfPage = nullptr;
  engine::Node* m_goTabNode = nullptr;
  engine::Node* m_tfTabNode = nullptr;
  engine::ui::Image* m_imgCheckmark = nullptr;
  engine::ui::Text* m_textChangeName = nullptr;
  // The window's own copy of the shown tier, used for the title; the page tracks its index
  // separately.
  int32_t m_curPageIdx = 0;
  std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

}  // namespace LumoGame
