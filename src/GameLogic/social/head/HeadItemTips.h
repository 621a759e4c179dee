#pragma once

// What a decoration gives: the bonus panel of the head setting window (the attribute lines of the selected frame,
// chat frame or title, its unlock item, and the use, unlock and take-off buttons that stand in for the window's
// bottom row), and the tip window of an item that unlocks a head frame, chat frame or title.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "GameLogic/framework/player/PlayerEquipData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/res/SharedSub.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct AttrDataConfig;
struct ChatFrameConfig;
struct GoodsConfig;
struct HeadFrameConfig;
struct TitleConfig;
}  // namespace ResDef

namespace LumoGame {

class EquipDesItem;
class EquipItem;
class PlayerHeadItem;
class PlayerHeadItemParam;

// Opens the tip window of an item, with a dark background or none.
void ShowHeadItemTips(GoodsInfoPtr goods, uint32_t count, bool needBg);
void ShowHeadItemTips(uint32_t itemId, uint32_t count, bool needBg);

class HeadItemAttrBonusItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HeadItemAttrBonusItem";

  void RefreshInfo(const ResDef::ResAttrImpactData* impact);
  // The panel's value: the impact's value as a plain decimal number.
  static std::string ValueText(float value);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAtrr = nullptr;
  engine::ui::Text* m_textAtrrValue = nullptr;
};

class HeadItemAttrBonusWidget : public UIWindowWidget {
 public:
  static constexpr const char* kName = "HeadItemAttrBonusWidget";

  void RefreshUI(std::span<const ResDef::ResAttrImpactData> impacts);
  void ChangeBtnState(bool unlocked, bool canUse, bool canTakeOff);
  void InitEquitItemInfo(uint32_t itemId);
  void BindButtonEvent(std::function<void()> use, std::function<void()> unlock, std::function<void()> takeOff);
  const std::vector<HeadItemAttrBonusItem*>& Lines() const { return m_attrBonusItems; }

  std::function<void()> m_useAction;
  std::function<void()> m_unlockAction;
  std::function<void()> m_delAction;

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<HeadItemAttrBonusItem*> m_attrBonusItems;
  EquipItem* m_equipItem = nullptr;
  engine::Node* m_rectItemRoot = nullptr;
  engine::Node* m_itemAttr = nullptr;
  engine::Node* m_btnUse = nullptr;
  engine::Node* m_btnUnlock = nullptr;
  engine::Node* m_btnDelete = nullptr;
  engine::Node* m_tfActiveItemRoot = nullptr;
  uint32_t m_itemId = 0;
};

class HeadItemTipsUI : public UIWindow {
 public:
  static constexpr const char* kName = "HeadItemTipsUI";

  UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(GoodsInfoPtr goods, uint32_t count);
  void NeedBG(bool need);
  const ResDef::GoodsConfig* CurGoodCfg() const;
  // The tip's value: a percent as the value times 100 and "%", else its floor; a positive one with "+".
  static std::string ValueText(const ResDef::ResAttrImpactData& impact, const ResDef::AttrDataConfig* row);

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void ShowPreview();
  void ShowGoods();
  void ShowProperty(std::span<const ResDef::ResAttrImpactData> impacts);

  GoodsInfoPtr m_goodsInfo;
  uint32_t m_goodNum = 0;
  const ResDef::HeadFrameConfig* m_headFrameConfig = nullptr;
  const ResDef::ChatFrameConfig* m_chatFrameConfig = nullptr;
  const ResDef::TitleConfig* m_titleConfig = nullptr;
  PlayerHeadItemParam* m_curHeadIconParam = nullptr;
  EquipItem* m_selectEquipItem = nullptr;
  PlayerHeadItem* m_playerHeadItem = nullptr;
  std::vector<EquipDesItem*> m_proList;
  engine::ui::Image* m_image = nullptr;
  engine::Node* m_rctBottomNode = nullptr;
  engine::Node* m_tfShowItemNode = nullptr;
  engine::Node* m_goTitleNode = nullptr;
  engine::ui::Image* m_imgTitle = nullptr;
  engine::ui::Text* m_textTitle = nullptr;
  engine::ui::Text* m_textGoodName = nullptr;
  engine::ui::Text* m_textGoodType = nullptr;
  engine::ui::Text* m_textGoodQuality = nullptr;
  engine::ui::Text* m_textGoodUse = nullptr;
  engine::ui::Text* m_textGoodNum = nullptr;
  engine::ui::Text* m_textActiveWay = nullptr;
  engine::ui::Image* m_imgMiddleBg = nullptr;
  engine::Node* m_vlayProperty = nullptr;
  engine::Node* m_itemPro = nullptr;
  engine::Node* m_goGetWay = nullptr;
  engine::ui::Text* m_textGetWay = nullptr;
};

}  // namespace LumoGame
