/*
 * Declares the windows opened for a single art or slot, and the cell that leads to the detail
 * window. Each window is created empty and shows its content once Init is called, as the
 * controller does when the window is ready. The move-use window shares ownership of the listed
 * arts, and the detail window and the cell each hold an info of their own, so what they show does
 * not depend on the caller's object.
 */
#pragma once

// The martial-art windows: the move-use window of one slot, the detail of an art, the detail of an art's item,
// and the move cell that other pages show.

#include <cstdint>
#include <memory>
#include <vector>

#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameProto/net/MartialArt.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui
namespace ResDef {
struct ResAttrImpactData;
}

namespace LumoGame {

class WuXueEquipItem;
class WuXueInfo;
class WuXueItem;

class WuXueZhaoShiUseUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXueZhaoShiUseUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(net::WuXueInstallPos pos);
  // The pointer is stored, not copied, so it should come from the window's own list or be null.
  void Choose(WuXueInfo* info);
  void OnClickEquip();
  const std::vector<WuXueItem*>& Items() const { return m_chooseWuXueItems; }
  WuXueInfo* Chosen() const { return m_chooseWuXueInfo; }
  std::string ButtonText() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;

 private:
  // Keeps the slot but not the choice, since Init chooses the first row again.
  void Refresh() { Init(m_pos); }
  void SetButtonLabel();
  bool ChosenIsHere() const;

  net::WuXueInstallPos m_pos = net::WuXueInstallPos::WUXUE_INSTALL_POS_NONE;
  // Whether m_pos held an art when Init last ran.
  bool m_isEquipped = false;
  uint32_t m_curEquippedId = 0;
  // Keeps the listed arts alive for the rows' click handlers and for m_chooseWuXueInfo.
  std::vector<std::shared_ptr<WuXueInfo>> m_zhaoshiInfos;
  // Not owned: points into m_zhaoshiInfos, and is null when that list is empty.
  WuXueInfo* m_chooseWuXueInfo = nullptr;
  std::vector<WuXueItem*> m_chooseWuXueItems;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemWuXue = nullptr;
  engine::ui::Text* m_textBtn = nullptr;
};

class WuXueDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXueDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t wuxueId);
  void Init(const WuXueInfo& info);
  // Both Init overloads end here, after storing the art in m_shown.
  void ShowInfo(const WuXueInfo& info);
  void ShowPro(const std::array<ResDef::ResAttrImpactData, 4>* proValList, bool isCur);
  // An alternative to Init, not a follow-up: it calls Init itself and then replaces parts of the
  // result.
  void ShowFrom(uint32_t wuxueId);
  std::string CurEffect() const;
  std::string NextEffect() const;
  bool NextShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  void RebuildLayout();

  // The art on display, which has to outlive ShowInfo because the icon is given its address.
  std::shared_ptr<WuXueInfo> m_shown;
  WuXueEquipItem* m_equipItem = nullptr;
  engine::Node* m_imgBg = nullptr;
  engine::Node* m_goItemNode = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textTap = nullptr;
  engine::Node* m_textMaxLv = nullptr;
  engine::Node* m_goCur = nullptr;
  engine::ui::Text* m_textCurEffect = nullptr;
  engine::ui::Text* m_textCurTab = nullptr;
  engine::Node* m_goNext = nullptr;
  engine::ui::Text* m_textNextEffect = nullptr;
};

class WuXueItemDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "WuXueItemDetailUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  void Init(uint32_t wuxueId);

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;

 private:
  WuXueEquipItem* m_equipItem = nullptr;
  engine::Node* m_goItemNode = nullptr;
  engine::ui::Text* m_textDesc = nullptr;
  engine::ui::Text* m_textGetWay = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

// A move cell: icon and level; a press opens the detail of exactly that art (another player's level included).
class ZhaoShiItem : public UIEventItem<ZhaoShiItem> {
 public:
  static constexpr const char* kName = "ZhaoShiItem";

  void Init(const WuXueInfo& info);

 protected:
  void ScriptGenerator() override;

 private:
  // Null until Init, which the click handler checks.
  std::shared_ptr<WuXueInfo> m_info;
  engine::ui::Image* m_imgZhaoShiIcon = nullptr;
  engine::ui::Text* m_textLv = nullptr;
};

}  // namespace LumoGame
