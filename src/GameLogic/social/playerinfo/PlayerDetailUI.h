#pragma once

// Another player's role: the base page (head, name, signature, ID, sect, division, chapter progress, title) and
// the equipment page (fighting power, the model, worn equipment, fighting attributes, martial moves, pets and
// costumes), with the buttons that add the
// player as a friend, black-list the player, kick the teammate from the co-op team and open a private chat.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GameLogic/framework/player/PlayerFashionData.h"
#include "GameLogic/framework/ui/UIEventItem.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct AttrDataConfig;
}

namespace LumoGame {

class EquipPageEquipItem;
class FashionInfoItem;
class OtherPlayerData;
class ChongWuInfo;
class ChongWuItem;
class PlayerHeadItem;
class UIActorWidget;
class ZhaoShiItem;

// One attribute row: its name and its value as an integer; hidden below 0.1 after the attribute's base.
class PlayerDetailAttrItem : public UIWindowWidget {
 public:
  void Init(const ResDef::AttrDataConfig* config, float value);
  void Init(const std::string& name, const std::string& value);
  // The last row: the fighting pet's power, shown only when there is some.
  void InitPetPower(uint32_t power);
  void SetFontSize(int32_t size);
  void SetValuePos(float x, float y);
  // The integer a value shows as, or none when the row hides.
  static std::optional<int64_t> DisplayValue(const ResDef::AttrDataConfig* config, float value);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textAttrName = nullptr;
  engine::ui::Text* m_textAttrVal = nullptr;
};

enum class FashionTableType : int32_t {
  ClothFashionType = 0,
  WeaponType = 1,
  HorseFashionType = 2,
  WingFashionType = 3
};

// A costume tab of the equipment page: its name, and the selection mark with its colours.
class TableFashioItem : public UIEventItem<TableFashioItem> {
 public:
  void Init(FashionTableType type);
  void OnClick(FashionTableType selected);
  FashionTableType TapType() const { return m_tapType; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textTap = nullptr;
  engine::Node* m_tfSelet = nullptr;
  FashionTableType m_tapType = FashionTableType::ClothFashionType;
};

// Another player's pets as the equipment page lists them: highest quality grade first, then highest level, then
// lowest pet id.
std::vector<std::shared_ptr<ChongWuInfo>> SortedDetailPets(std::vector<std::shared_ptr<ChongWuInfo>> pets);

class PlayerDetailUI : public UIWindow {
 public:
  static constexpr const char* kName = "PlayerDetailUI";

  ModalType GetModalType() const override { return ModalType::TransparentHaveClose; }
  void Init(const std::shared_ptr<OtherPlayerData>& data);
  void RefreshBtn();
  // The attribute list's last row.
  PlayerDetailAttrItem* PetPowerRow() { return m_attrItems.empty() ? nullptr : m_attrItems.back(); }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void InitBase(const OtherPlayerData& data);
  void InitEquip(const OtherPlayerData& data);
  void ShowWornEquipment(const OtherPlayerData& data);
  void ShowSuitMarks(const OtherPlayerData& data);
  void ShowMartialMoves(const OtherPlayerData& data);
  void ShowAttributes(const OtherPlayerData& data);
  void ShowPets(const OtherPlayerData& data);
  FashionInfoList GetTabData(FashionTableType tab) const;
  void CreateFashionTabs();
  void ShowFashionTab(FashionTableType tab);
  void OnClickAddFriend();
  void OnClickAddBlack();
  void OnClickTeamKick();
  void OnClickChat();

  uint64_t m_roleID = 0;
  uint32_t m_worldID = 0;
  std::string m_roleName;
  int32_t m_bodyType = 1;
  std::shared_ptr<OtherPlayerData> m_data;
  PlayerHeadItem* m_head = nullptr;
  UIActorWidget* m_mainActorModel = nullptr;
  engine::ui::Image* m_dimgSex = nullptr;
  engine::Node* m_btnAddFriend = nullptr;
  engine::Node* m_btnAddblack = nullptr;
  engine::Node* m_btnTeamKick = nullptr;
  engine::Node* m_itemAttrtemp = nullptr;
  engine::Node* m_gridEquip = nullptr;
  engine::Node* m_itemEquipedTemp = nullptr;
  std::vector<PlayerDetailAttrItem*> m_attrItems;
  std::vector<EquipPageEquipItem*> m_equipItems;
  engine::Node* m_tfZhaoShi = nullptr;
  engine::Node* m_tfZhaoShiContent = nullptr;
  std::vector<ZhaoShiItem*> m_zhaoShiItems;
  engine::Node* m_tfChongWu = nullptr;
  engine::Node* m_tfChongWuContent = nullptr;
  engine::Node* m_itemChongwu = nullptr;
  std::vector<ChongWuItem*> m_chongWuItems;
  engine::Node* m_tfFashion = nullptr;
  engine::Node* m_tfFasionTabContent = nullptr;
  engine::Node* m_tfFashionContent = nullptr;
  engine::Node* m_itemFashionTab = nullptr;
  engine::Node* m_itemFashion = nullptr;
  std::vector<TableFashioItem*> m_fashionTabs;
  std::vector<FashionInfoItem*> m_fashionItems;
  FashionTableType m_curTabType = FashionTableType::ClothFashionType;
  bool isShowTab = false;
};

}  // namespace LumoGame
