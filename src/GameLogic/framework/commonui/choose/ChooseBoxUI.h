#pragma once

// Using a choose-box item: the box's rewards come from the server, the player ticks one and sets how many boxes
// to open, and the use request carries the chosen reward.

#include <memory>
#include <vector>

#include "GameLogic/framework/commonui/reward/BootyBaseShowData.h"
#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/Bag.h"

namespace engine::ui {
class Image;
class InputField;
}  // namespace engine::ui

namespace LumoGame {

class GoodsInfo;
class RewardItemEquip;

// One reward of the box: its icon, name, count and tick.
class ChooseBoxItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ChooseBoxItem";

  void Init(const net::CSBootyConfigEntry& entry, int32_t index);
  void SetChosen(bool chosen);
  bool IsChosen() const;
  int32_t Index() const { return m_index; }
  const BootyBaseShowData& ShowData() const { return m_showData; }
  engine::ui::Text* TipText() const { return m_textTip; }

 protected:
  void ScriptGenerator() override;
  void OnCreate() override;

 private:
  void OnClickGou();
  void OnClickIcon(RewardItemEquip*);

  int32_t m_index = 0;
  net::CSBootyConfigEntry m_curEntry;
  BootyBaseShowData m_showData;
  RewardItemEquip* m_equipItem = nullptr;
  engine::Node* m_goNode = nullptr;
  engine::ui::Image* m_imgGou = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  engine::ui::Text* m_textTip = nullptr;
};

class ChooseBoxUI : public UIWindow {
 public:
  static constexpr const char* kName = "ChooseBoxUI";

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

  void Init(std::shared_ptr<GoodsInfo> goodsInfo, uint32_t bootyId);
  void RefreshChoose(int32_t index);
  void UpdateUseNum(int32_t n);

  int32_t CurIndex() const { return m_curIndex; }
  int32_t UseNum() const { return m_useNum; }
  const std::vector<ChooseBoxItem*>& BoxItems() const { return m_boxItems; }
  // The item-use request that confirming sends, when a reward is ticked.
  std::optional<net::CSItemUseReq> UseRequest() const;

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;

 private:
  void GetBootyCfgInfo(const net::CSGetBootyCfgRes& res);
  void OnClickOKBtn();
  void OnClickAdd();
  void OnClickSubtract();
  void OnClickMax();
  void OnEndEdit(const std::string& text);
  int32_t Owned() const;

  std::shared_ptr<GoodsInfo> m_goodsInfo;
  std::vector<net::CSBootyConfigEntry> m_bootyConfigs;
  std::vector<ChooseBoxItem*> m_boxItems;
  int32_t m_curIndex = -1;
  int32_t m_useNum = 1;
  engine::ui::Text* m_textBoxName = nullptr;
  engine::Node* m_rectContent = nullptr;
  engine::Node* m_itemProto = nullptr;
  engine::Node* m_goBtnNode = nullptr;
  engine::Node* m_goUse = nullptr;
  engine::ui::InputField* m_inputBuyNum = nullptr;
};

}  // namespace LumoGame
