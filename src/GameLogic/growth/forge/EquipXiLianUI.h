#pragma once

// The re-roll result: a piece's extra attributes before and after, side by side. Keeping or discarding the new ones
// is a request; the window closes when the server has taken the choice.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"

namespace net {
struct CSExtraAttrData;
}

namespace LumoGame {

class EquipProTipItem;

class EquipXiLianUI : public UIWindowTpl<EquipXiLianUI> {
 public:
  static constexpr const char* kName = "EquipXiLianUI";

  ModalType GetModalType() const override { return ModalType::NormalType; }

  void Init(uint32_t itemGid);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void ShowAttr(std::vector<EquipProTipItem*>& list, engine::Node* column,
                const std::optional<net::CSExtraAttrData>& data, bool before);
  void Decide(bool agree);

  GoodsInfoPtr m_goodsInfo;
  std::vector<EquipProTipItem*> m_beforeList;
  std::vector<EquipProTipItem*> m_afterList;
  engine::Node* m_vlayBefore = nullptr;
  engine::Node* m_vlayAfter = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_textConCost = nullptr;
  engine::Node* m_imgConCost = nullptr;
};

}  // namespace LumoGame
