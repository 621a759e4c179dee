#pragma once

// One where-to-get row of an item's tips: the way's icon and name. A tap takes the player to the window that
// gives the item, once its feature is open.

#include <cstdint>

#include "GameLogic/framework/ui/UIEventItem.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct GetGoodsWayConfig;
}

namespace LumoGame {

enum class GetGoodsWayEventType : uint8_t { None = 0, OpenPanel = 1, QuickBuy = 2 };

class GeGoodsWayItem : public UIEventItem<GeGoodsWayItem> {
 public:
  static constexpr const char* kName = "GeGoodsWayItem";

  void Init(const ResDef::GetGoodsWayConfig* way, uint32_t itemId);
  void OnItemClick();
  const ResDef::GetGoodsWayConfig* Way() const { return m_goodsWayConfig; }
  uint32_t ItemId() const { return m_itemId; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Text* m_textWay = nullptr;
  const ResDef::GetGoodsWayConfig* m_goodsWayConfig = nullptr;
  uint32_t m_itemId = 0;
};

}  // namespace LumoGame
