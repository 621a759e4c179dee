#pragma once

// The QiYuan collection page: the marks of the normal and bind-diamond tracks, the costs of one, a multiple and
// a bind-diamond collect, the auto-refine quality, and the pieces gained since the talent window opened with the
// details of the one tapped.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "GameLogic/framework/ui/ChildPageBase.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameLogic/growth/tianfu/TianFuInfo.h"

namespace engine::ui {
class Dropdown;
class Image;
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TianFuBagItem;
class UILoopItemWidget;
template <class T>
class UILoopListViewWidget;

// One mark of a track: lit up to the normal track's position, or at the bind-diamond track's.
class QiYuanCollectItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "QiYuanCollectItem";

  void Init(uint32_t pos);
  void RefreshState(bool state);
  uint32_t Pos() const { return m_pos; }
  bool IsLit() const;

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgDefault = nullptr;
  engine::ui::Image* m_imgSelect = nullptr;
  uint32_t m_pos = 0;
};

class QiYuanPageUI : public ChildPageBase {
 public:
  static constexpr const char* kName = "QiYuanPageUI";
  static constexpr int32_t kQualityOptions = 7;

  QiYuanPageUI();

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void RefreshAll();
  // One normal collect after its checks; true when it was sent.
  bool ReqCollect();
  const std::vector<QiYuanCollectItem*>& CollectItems() const { return m_collectItemList; }
  // The lines joining each mark to the next; whether line `index` is lit.
  const std::vector<engine::Node*>& Lines() const { return m_lineLightList; }
  bool LineLit(size_t index) const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void RefreshCosts();
  void RefreshMarks();
  void BuildLines();
  void RefreshLines();
  void ShowElemInfo(int32_t index);
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void OnClickOne();
  void OnClickTen();
  void OnClickHighLv();
  void OnClickQuality(int index);
  void OnDiamondChange(uint32_t, uint32_t) { RefreshAll(); }

  engine::Node* m_itemStar = nullptr;
  engine::Node* m_rectPos = nullptr;
  engine::Node* m_tfEffectLine = nullptr;
  engine::Node* m_itemLine = nullptr;
  engine::ui::Text* m_textQuality = nullptr;
  engine::Node* m_itemTemplate = nullptr;
  engine::ui::Text* m_textElemName = nullptr;
  engine::ui::Text* m_textElemLv = nullptr;
  engine::ui::Text* m_textElemDesc = nullptr;
  engine::ui::Text* m_textGainedEmpty = nullptr;
  engine::ui::Text* m_textHighLvCost = nullptr;
  engine::ui::Image* m_imgHighLvCost = nullptr;
  engine::ui::Text* m_textOneCost = nullptr;
  engine::ui::Image* m_imgOneCost = nullptr;
  engine::Node* m_itemRedOne = nullptr;
  engine::ui::Text* m_textTenCost = nullptr;
  engine::ui::Image* m_imgTenCost = nullptr;
  engine::ui::Dropdown* m_ddAutoCollect = nullptr;

  const std::vector<TianFuInfoPtr>* m_allTianFuInfos = nullptr;
  UILoopListViewWidget<TianFuBagItem>* m_loopListViewWidget = nullptr;
  std::vector<engine::Node*> m_rectPosList;
  std::vector<QiYuanCollectItem*> m_collectItemList;
  std::vector<engine::Node*> m_lineLightList;
  std::array<std::string, kQualityOptions> m_showQualityText;
  int32_t m_curChooseQuality = 0;
  const int32_t TIANFU_MULTIP_CNT;
};

}  // namespace LumoGame
