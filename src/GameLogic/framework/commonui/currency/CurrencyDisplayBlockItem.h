#pragma once

// One entry of the currency bar: an icon, the amount and, for level and stamina, a bar. Entries that can be
// bought or explained report a tap to the bar.

#include <cstdint>
#include <string>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "Support/Callback.h"

namespace engine::ui {
class Image;
}

namespace LumoGame {

// The entry kinds; each is also its bit in a show mask, `1 << type`.
enum class TopDisplayItemType : int32_t {
  TOP_DIS_ITEM_TYPE_EXP = 1,
  TOP_DIS_ITEM_TYPE_STMA = 2,
  TOP_DIS_ITEM_TYPE_GOLD = 3,
  TOP_DIS_ITEM_TYPE_DIAMOND = 4,
  TOP_DIS_ITEM_TYPE_QIHUN = 5,
  TOP_DIS_ITEM_TYPE_LINGSHI = 6,
  TOP_DIS_ITEM_TYPE_QUNYINGBI = 7,
  TOP_DIS_ITEM_TYPE_QIYUAN_ZHENQI = 8,
  TOP_DIS_ITEM_TYPE_QIHUN_ZHENQI = 9,
  TOP_DIS_ITEM_TYPE_LONG_SHI = 10,
  TOP_DIS_ITEM_TYPE_FABAO_HUNLING_JIEJING = 11,
  TOP_DIS_ITEM_TYPE_WuGuan = 12,
  TOP_DIS_ITEM_TYPE_MYSTICALGROTTO = 13,
  TOP_DIS_ITEM_TYPE_GREATADVENTURE = 14,
  MAX = 15,
};

class CurrencyDisplayBlockItem : public UIWindowWidget {
 public:
  void InitUI(TopDisplayItemType type);
  void SetIcon(const std::string& spriteName);
  void SetIconText(const std::string& text);
  void SetVal(const std::string& text);
  void SetProgress(float val, float maxVal);
  void ShowRedNode(bool show);
  void SetCanBuy(bool canBuy);
  void SetCallBack(lumo::Callback<void(TopDisplayItemType)> cb) { m_clickCB = std::move(cb); }

  static bool IsCanBuyType(TopDisplayItemType type);
  static bool IsCanShowTipType(TopDisplayItemType type);

  TopDisplayItemType Type() const { return m_type; }
  engine::ui::Text* ValText() const { return m_textVal; }
  engine::ui::Text* IconText() const { return m_textIcon; }
  engine::ui::Image* ProgressImage() const { return m_imgProgress; }
  engine::Node* CanBuyMark() const { return m_goCanBuy; }

 protected:
  void ScriptGenerator() override;

 private:
  void OnTap();

  TopDisplayItemType m_type = TopDisplayItemType::MAX;
  float m_progressMaxWidth = 0;
  lumo::Callback<void(TopDisplayItemType)> m_clickCB;
  engine::ui::Image* m_imgBkg = nullptr;
  engine::ui::Image* m_imgProgress = nullptr;
  engine::ui::Text* m_textVal = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::ui::Image* m_imgCanBuy = nullptr;
  engine::Node* m_goCanBuy = nullptr;
  engine::ui::Text* m_textIcon = nullptr;
  engine::Node* m_tfRedNode = nullptr;
  bool m_tapBound = false;
};

}  // namespace LumoGame
