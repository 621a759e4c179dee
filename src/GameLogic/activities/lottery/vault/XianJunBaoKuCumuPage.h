#pragma once

// The vault's weekly boxes along a progress bar, the tip listing a box's rewards, and the rules window.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/CellChanceRuleUI.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ActivityXianJunVault.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;

class XianJunBaoKuCumuPageItem : public UIEventItem<XianJunBaoKuCumuPageItem> {
 public:
  static constexpr const char* kName = "XianJunBaoKuCumuPageItem";
  void UpdateCfg(const net::CSWeeklyCumuBootyCfgEntry& entry);
  void UpdateTakeState();
  uint32_t GetCurCumuCnt() const { return m_cfgEntry ? m_cfgEntry->CumuCnt : 0; }
  bool GlowShown() const;
  bool Greyed() const { return m_greyed; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickBox();

  std::optional<net::CSWeeklyCumuBootyCfgEntry> m_cfgEntry;
  engine::ui::Image* m_imgBox = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::Node* m_tfEffectRoot = nullptr;
  engine::Node* m_goEffect = nullptr;
  bool m_greyed = false;
};

class XianJunBaoKuCumuPage : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XianJunBaoKuCumuPage";
  // The bar's fill for `total` turns against the boxes' thresholds, in page order: the boxes share 90 % of it
  // evenly and the last 10 % stands for 50 turns past the highest box.
  static float Progress(uint32_t total, const std::vector<uint32_t>& thresholds);
  const std::vector<XianJunBaoKuCumuPageItem*>& Boxes() const { return m_itemList; }
  float Fill() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  void UpdateItemCfg();
  void UpdateCumuData();

  engine::ui::Image* m_imgslider = nullptr;
  engine::Node* m_rectBoxNode = nullptr;
  engine::Node* m_itemCntAward = nullptr;
  std::vector<XianJunBaoKuCumuPageItem*> m_itemList;
  float m_boxNodeWidth = 0;
};

class XianJunBaoKuUIBoxTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XianJunBaoKuUIBoxTipItem";
  void SetValue(const net::CSBootyAwardItem& data, bool bSetColor);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfIcon = nullptr;
  engine::Node* m_itemRewardItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  RewardItemEx* m_RewardItem = nullptr;
};

class XianJunBaoKuUIBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "XianJunBaoKuUIBoxTip";
  // The panel follows the box but stays on screen: its right bound shrinks as the list widens.
  static float PanelX(float posX, size_t items);
  void SetValue(const net::CSBootyAwardList& list, float posX);
  const std::vector<XianJunBaoKuUIBoxTipItem*>& Lines() const { return luckWheelBoxTipItems; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemBoxAward = nullptr;
  std::vector<XianJunBaoKuUIBoxTipItem*> luckWheelBoxTipItems;
};

class XianJunBaoKuRuleUI : public CellChanceRuleUI {
 public:
  static constexpr const char* kName = "XianJunBaoKuRuleUI";

 protected:
  ResDef::TextDefine IntroText() const override { return ResDef::TextDefine::ID_LABEL_XIANJUNBAOKU_UI_HELP_CONTENT; }
  std::vector<CellChance> Cells() const override;
};

}  // namespace LumoGame
