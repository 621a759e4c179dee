#pragma once

// A pet as an item cell that opens the pet's tips: the cell of the pets of another player's equipment page.

#include <memory>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/growth/pet/ChongWuInfo.h"

namespace LumoGame {

class EquipItem;
class GoodsInfo;

class ChongWuItem : public UIEventItem<ChongWuItem> {
 public:
  static constexpr const char* kName = "ChongWuItem";

  // The cell keeps the pet it shows: another player's pets live only as long as that player's model.
  void Init(const ChongWuInfoPtr& info);
  const ChongWuInfo* Info() const { return m_data.get(); }

 protected:
  void ScriptGenerator() override;

 private:
  void OnClickItem();

  EquipItem* m_equipItem = nullptr;
  ChongWuInfoPtr m_data;
  std::shared_ptr<GoodsInfo> m_goodsInfo;
};

}  // namespace LumoGame
