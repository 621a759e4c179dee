#pragma once

// The one-piece decomposition pop-up of the item tips: what the piece returns, the day's weapon-soul warning and
// the decompose button. After a success it scrolls the role page's bag back near the piece and closes.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/growth/equipment/decompose/DecomposeReturns.h"

namespace engine::ui {
class Text;
}

namespace LumoGame {

class EquipDecomposeItem;

class EquipDecomposeTipUI : public UIWindowTpl<EquipDecomposeTipUI> {
 public:
  static constexpr const char* kName = "EquipDecomposeTipUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  // Opens the pop-up on a bag piece; `loopItemIndex` is its index in the role page's bag list, -1 when unknown.
  static void Open(const GoodsInfoPtr& info, int32_t loopItemIndex);

  void Init(const GoodsInfoPtr& info);
  void SetLoopItemBagIndex(int32_t index) { m_loopItemIndex = index; }
  const DecomposeMoney& Returns() const { return m_decomposeDic; }
  void OnClickDecompose();

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void ShowLines();
  void SendDecompose();
  void OnDecomposeSuccess();

  bool m_equipLock = false;
  uint32_t m_reforgeReturnQiHun = 0;
  DecomposeMoney m_decomposeDic;
  std::vector<uint32_t> m_selectItemGidList;
  std::vector<EquipDecomposeItem*> m_decomposeItems;
  int32_t m_loopItemIndex = -1;

  engine::Node* m_vlayContent = nullptr;
  engine::Node* m_itemDecompose = nullptr;
  engine::Node* m_goRichTextReturn = nullptr;
  engine::Node* m_richTextReturn = nullptr;
  engine::ui::Text* m_textGet = nullptr;
  engine::ui::Text* m_textTip = nullptr;
};

}  // namespace LumoGame
