/*
 * Declares the home strip's martial-arts page, which the UI controller creates through
 * GameMainUI's page maker and which the strip drives through the HomeChildPage overrides. One
 * current type decides what is listed, and separate vectors hold the tabs, the ordinary rows, the
 * ultimate-art rows and the vault items. The widgets are held by raw pointers that start as null,
 * so nothing here may be dereferenced before binding has run.
 */
#pragma once

// The martial-arts page of the home strip: four tabs (techniques, ultimate arts, moves, collection), one row per
// listed art, the technique totals and the two move slots.

#include <cstdint>
#include <vector>

#include "GameLogic/homeroad/home/HomeChildPage.h"
#include "GameProto/res/MartialArt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class DianCangItem;
class GongFaPropertyItem;
class WuXueItem;
class WuXueItemJueJi;
class WuXueSelectEquipItem;
class WuXueTapItem;

class WuXuePage : public HomeChildPage {
 public:
  static constexpr const char* kName = "WuXuePage";

  void Show();
  void OnCenterOn(bool isSelf) override;
  void OnChangeViewTab(int32_t index) override;
  void ShowTap();
  void ShowChooseWuXueType(ResDef::WuXueConfigType wType);
  void RefreshTapState(ResDef::WuXueConfigType wType);
  void ShowGongFaTotalAttr();
  void ShowZhaoShiInfo();
  ResDef::WuXueConfigType CurType() const { return m_curChooseConfigType; }
  // This getter and the three below return references to the page's own vectors, not copies, so a
  // caller that needs a stable list has to copy it.
  const std::vector<WuXueTapItem*>& Taps() const { return m_wuxueTapList; }
  const std::vector<WuXueItem*>& Items() const { return m_chooseWuXueItems; }
  const std::vector<WuXueItemJueJi*>& JueJiItems() const { return m_jueJiWuXueItems; }
  const std::vector<DianCangItem*>& DianCangItems() const { return m_dianCangItems; }
  bool SelectRed(bool left) const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;

 private:
  // The nodes of one move slot, held twice as m_left and m_right so that ShowSlot can fill either
  // side with the same code.
  struct Slot {
    WuXueSelectEquipItem* item = nullptr;
    engine::Node* num = nullptr;
    engine::ui::Text* neiLi = nullptr;
    engine::Node* select = nullptr;
    engine::Node* red = nullptr;
  };

  void OnClickTap(WuXueTapItem& tap);
  // Both amounts are ignored: a change of gold simply redraws the page through Show.
  void OnGoldChange(uint32_t oldVal, uint32_t newVal) { Show(); }
  void ShowSlot(Slot& slot, int32_t position, size_t learnt);
  void ClearRows();
  static void ShowRule();

  // The type that CurType reports; a new page starts on GongFa.
  ResDef::WuXueConfigType m_curChooseConfigType = ResDef::WuXueConfigType::GongFa;
  std::vector<WuXueTapItem*> m_wuxueTapList;
  std::vector<WuXueItem*> m_chooseWuXueItems;
  std::vector<WuXueItemJueJi*> m_jueJiWuXueItems;
  std::vector<DianCangItem*> m_dianCangItems;
  std::vector<GongFaPropertyItem*> m_proList;
  Slot m_left;
  Slot m_right;
  engine::Node* m_hlayTap = nullptr;
  engine::Node* m_itemTap = nullptr;
  engine::Node* m_scrollViewItem = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_goGongFa = nullptr;
  engine::Node* m_gridGongFaPro = nullptr;
  engine::Node* m_itemGongFa = nullptr;
  engine::Node* m_goZhaoShi = nullptr;
  engine::Node* m_goNoWuxue = nullptr;
  engine::Node* m_textMenPaiTips = nullptr;
  engine::Node* m_textNoSuiPian = nullptr;
  engine::Node* m_goDiancang = nullptr;
  engine::Node* m_goNormalTip = nullptr;
  engine::ui::Image* m_imgDianCangBg = nullptr;
};

}  // namespace LumoGame
