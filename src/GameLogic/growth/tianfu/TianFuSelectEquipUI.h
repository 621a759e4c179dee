#pragma once

// The position picker: the bag pieces that may go into one empty position (QiHun pieces for position 1, QiYuan
// pieces whose type has room for the others); a tap wears the piece there.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/tianfu/TianFuInfo.h"

namespace engine::ui {
class LoopListView;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class TianFuBagList;

class TianFuSelectEquipUI : public UIWindow {
 public:
  static constexpr const char* kName = "TianFuSelectEquipUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t pos);
  const std::vector<TianFuInfoPtr>& Candidates() const { return m_allTianFuInfos; }

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  void RefreshAllBagInfo();
  engine::Node* OnGetItemByIndex(engine::ui::LoopListView& view, int index);
  void OnClickItem(int32_t index);

  engine::ui::Text* m_textTitleName = nullptr;
  engine::Node* m_itemGroup = nullptr;
  engine::Node* m_goEmpty = nullptr;
  std::vector<TianFuInfoPtr> m_allTianFuInfos;
  TianFuBagList* m_loopListViewWidget = nullptr;
  uint32_t m_curPos = 0;
};

}  // namespace LumoGame
