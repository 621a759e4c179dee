/*
 * Splits the world list between a window that owns the data flow and two small row types that draw
 * what they are given and pass clicks back. The rows carry ids, not pointers: a world row keeps
 * its world's id and a tab its area's index, and the window looks these up in the world directory
 * when needed. Init may be called to supply an action for mini-game picks; the lists work without
 * it.
 */
#pragma once

// The world list: the recommended worlds (those with the account's roles, else the new ones) or all worlds area
// by area. A pick makes the world the offered one and closes the list.

#include <functional>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace engine::ui {
class Image;
class ScrollRect;
class RectTransform;
}  // namespace engine::ui

namespace LumoGame {

class WorldInfo;

// One world's row, used on both pages. UpdateUI has to run before WorldId is of use, as the id is
// 0 until then. The selected look is set separately through SetState.
class SvrSelectItem : public UIEventItem<SvrSelectItem> {
 public:
  void UpdateUI(const WorldInfo& world);
  void SetState(bool selected);
  int32_t WorldId() const { return m_worldId; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goSelectNode = nullptr;
  engine::Node* m_goNoSelectNode = nullptr;
  engine::ui::Text* m_textSvrName = nullptr;
  engine::ui::Image* m_imgSvrState = nullptr;
  engine::Node* m_rectLevelLayout = nullptr;
  engine::ui::Text* m_textHeroLv = nullptr;
  int32_t m_worldId = 0;
};

// One area's button. The caption is written to both the selected and unselected nodes, so
// switching between them needs no new text.
class SvrSelectTab : public UIEventItem<SvrSelectTab> {
 public:
  // The area's own index, by which SelectArea finds both the tab to light and the worlds to list.
  // It need not equal the tab's position, and -1 stands until the tab is filled.
  int32_t AreaIdx = -1;

  void UpdateUI(int32_t begin, int32_t end);
  void SetState(bool selected);
  void SetText(const std::string& text);
  bool Selected() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goSelectNode = nullptr;
  engine::Node* m_goNoSelectNode = nullptr;
  engine::ui::Text* m_selectText = nullptr;
  engine::ui::Text* m_noSelectText = nullptr;
};

class ServerSelectorUI : public UIWindow {
 public:
  static constexpr const char* kName = "ServerSelectorUI";
  // The wait before a list scrolls to the offered world, shared by both timers.
  static constexpr float kScrollDelay = 0.04f;

  bool NeedBlur() const override { return true; }

  // The world's state lamp in the login art.
  static std::string StateSprite(const WorldInfo& world);
  // Scrolls the list so that the item of `index` is at the top, as far as the content allows.
  static void JustCenterOnChild(engine::ui::ScrollRect& scroll, engine::ui::RectTransform& content, float itemHeight,
                                int32_t index);

  void Init(std::function<void()> action);
  // Changes only the button marks; call ShowRecommendSvr or ShowAllSvr as well to change the page.
  void SwitchTabToRecServer(bool isRec);
  void ShowRecommendSvr();
  void ShowAllSvr();
  const std::vector<SvrSelectItem*>& RecommendItems() const { return m_recommendSvrItems; }
  const std::vector<SvrSelectItem*>& AllItems() const { return m_allSvrItems; }
  const std::vector<SvrSelectTab*>& Tabs() const { return m_svrSelectTabItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClickRecommend();
  void OnClickAll();
  void RefreshAllNode();
  void RefreshRecommendNode();
  void OnDirLoadSuccess();
  void OnClickAreaBtn(SvrSelectTab& tab);
  void SelectArea(int32_t areaIdx);
  void OnClickWorld(SvrSelectItem& item);
  void ScrollLeftToSelected();
  void ScrollRightToSelected();

  engine::Node* m_goAllSvrNode = nullptr;
  engine::Node* m_goRecommendSvrNode = nullptr;
  std::vector<SvrSelectItem*> m_recommendSvrItems;
  std::vector<SvrSelectItem*> m_allSvrItems;
  std::vector<SvrSelectTab*> m_svrSelectTabItems;
  // The worlds of the area last selected, sorted by id. It does not own them, and SelectArea
  // rebuilds it on each call before filling the rows.
  std::vector<const WorldInfo*> m_tempList;
  GameTimerPtr m_gameTimerLeft;
  GameTimerPtr m_gameTimerRight;
  // Runs after a pick in a mini-game only, just before the window closes; it may be empty.
  std::function<void()> m_action;
  // Row positions noted when a scroll is scheduled and read when its timer fires, by which time
  // the lists may have changed length.
  int32_t m_leftScrollIndex = 0;
  int32_t m_rightScrollIndex = 0;
  engine::Node* m_goRecNoSelect = nullptr;
  engine::Node* m_goAllNoSelect = nullptr;
  engine::ui::ScrollRect* m_scrollLeft = nullptr;
  engine::Node* m_rectRootLeft = nullptr;
  engine::Node* m_itemLeftBtn = nullptr;
  engine::ui::ScrollRect* m_scrollSvr = nullptr;
  engine::Node* m_rectSvrList = nullptr;
  engine::Node* m_itemSvr = nullptr;
  engine::Node* m_rectReSvrList = nullptr;
  engine::Node* m_itemReSvr = nullptr;
};

}  // namespace LumoGame
