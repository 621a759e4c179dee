#pragma once

// The talent page: the thirteen positions with their worn pieces, the worn pieces' fight value, the bag of unworn
// pieces five to a row, the one-key level-up and refining by quality.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/growth/tianfu/TianFuInfo.h"

namespace engine::ui {
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TianFuBagList;

// One position: locked with its opening level, open and empty, or holding a piece with its level and the arrow
// that shows it can be levelled.
class TianFuItem : public UIEventItem<TianFuItem> {
 public:
  static constexpr const char* kName = "TianFuItem";

  void InitPos(uint32_t pos);
  void Refresh();
  uint32_t Pos() const { return m_pos; }

 protected:
  void ScriptGenerator() override;
  void OnDestroy() override;

 private:
  void StartArrow();
  void StopArrow();
  void OnClickPos();

  engine::ui::Image* m_imgBg = nullptr;
  engine::Node* m_goOpen = nullptr;
  engine::Node* m_goHasEquip = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_imgCanUp = nullptr;
  engine::ui::Text* m_textCurLv = nullptr;
  engine::Node* m_goCanEquip = nullptr;
  engine::Node* m_goLock = nullptr;
  engine::ui::Text* m_textOpenLv = nullptr;
  uint32_t m_pos = 0;
  int32_t m_upTweenID = -1;
  float m_animTime = 0.5f;
};

class TianFuPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "TianFuPageUI";

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshAll();
  const std::vector<TianFuItem*>& PosItems() const { return m_tianFuItemList; }
  // The unworn QiYuan pieces of the chosen qualities, quality by quality in bag order, at most 64.
  static std::vector<uint32_t> SelectByQuality(const std::vector<int32_t>& qualities);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void OnClickBag(int32_t index);
  void OnDetail();
  void OnOneKeyUpLv();
  void OnTiLian();
  void OnZhenQiChange(uint32_t, uint32_t) { RefreshAll(); }
  static void OneKeyChoose(const std::vector<int32_t>& qualities);

  engine::Node* m_rectPos = nullptr;
  engine::ui::Text* m_textFight = nullptr;
  engine::Node* m_itemGroup = nullptr;
  engine::Node* m_goEmpty = nullptr;
  std::vector<TianFuInfoPtr>* m_allTianFuInfos = nullptr;
  TianFuBagList* m_loopListViewWidget = nullptr;
  std::vector<engine::Node*> m_rectPosList;
  std::vector<TianFuItem*> m_tianFuItemList;
};

}  // namespace LumoGame
