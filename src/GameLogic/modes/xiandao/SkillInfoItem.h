#pragma once

// One offer of the rotating level's skill shop: the next level of a random skill with its icon, name,
// description, stars, and its price in the level's ore with the buy button.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/RandomSkillPvp.h"
#include "GameProto/res/XianDao.h"

namespace engine::ui {
class Image;
class Outline;
class Text;
class Button;
}  // namespace engine::ui

namespace LumoGame {

class SkillInfoItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "SkillInfoItem";

  void InitCfg(int32_t skillId, uint32_t gid, bool bought, const ResDef::XianDaoShopConfig* shopConfig);
  void SetCurrencyInfo(uint32_t basePrice);

  int32_t Price() const { return m_price; }
  bool BuyEnabled() const;
  size_t StarCount() const { return m_starList.size(); }
  std::string PriceText() const;
  std::string NameText() const;

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void ShowLibraryRow();
  void ShowStars();
  void OnClickBuy();

  engine::ui::Text* m_textName = nullptr;
  engine::ui::Outline* m_otlnName = nullptr;
  engine::ui::Image* m_imgIcon = nullptr;
  engine::Node* m_goStarRoot = nullptr;
  engine::Node* m_itemStar = nullptr;
  engine::Node* m_goRedStar = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Image* m_imgCurrency = nullptr;
  engine::ui::Button* m_btnBuy = nullptr;
  engine::ui::Image* m_imgBuy = nullptr;
  engine::ui::Text* m_textPrice = nullptr;
  engine::ui::Image* m_imgNormal = nullptr;

  uint32_t m_gid = 0;
  int32_t m_skillId = 0;
  const ResDef::XianDaoShopConfig* m_shopConfig = nullptr;
  const ResDef::RandomSkillLibraryConfig* m_libraryConfig = nullptr;
  int32_t m_price = 0;
  std::vector<engine::Node*> m_starList;
};

}  // namespace LumoGame
