#pragma once

// The money tree's window: the current tier's nodes on the tree, one per multiple with what it would return, the
// price and the pay button, the charge progress, the tip line, the latest wins, the time left and the skip
// toggle. Paying lights ten nodes in turn, 0.15 s apart, ending on the multiple the server drew.

#include <cstdint>
#include <vector>

#include "GameLogic/framework/ui/UIWindow.h"
#include "GameLogic/framework/ui/UIWindowWidget.h"
#include "GameProto/net/ActivityLuckyBag.h"

namespace engine::ui {
class Image;
class Text;
class Toggle;
}  // namespace engine::ui

namespace LumoGame {

class ZhaoCaiTreeNodeItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhaoCaiTreeNodeItem";
  void Init(const net::CSZhaoCaiActRatioCfgEntry& entry, bool isChoose);
  void RefreshChooseState(bool isChoose);
  bool IsChosen() const { return m_isChoose; }

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Image* m_imgBg = nullptr;
  engine::ui::Text* m_textCnt = nullptr;
  engine::Node* m_tfRatioGo = nullptr;
  engine::ui::Text* m_textRatio = nullptr;
  engine::ui::Text* m_textRatiosuffix = nullptr;
  bool m_isChoose = false;
};

class ZhaoCaiUIRecordItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "ZhaoCaiUIRecordItem";
  void SetValue(const net::CSZhaoCaiActRecordEntry& record);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_richTextContent = nullptr;
};

class ZhaoCaiUI : public UIWindow {
 public:
  static constexpr const char* kName = "ZhaoCaiUI";
  static constexpr size_t kShakeLength = 10;
  static constexpr float kShakeInterval = 0.15f;

  ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
  bool IsSpecialAlphaUI() const override { return true; }
  bool NeedBlur() const override { return true; }

  // The node sequence of a shake: ten entries ending on `drawn`, none equal to the one before it while the tier
  // has two multiples or more; with one multiple the node repeats. `draw(n)` picks from 0 to n - 1.
  template <class Draw>
  static std::vector<int32_t> ShakeSequence(int32_t drawn, int32_t multiples, Draw draw);

  bool IsChoosing() const { return m_isChoosing; }
  const std::vector<ZhaoCaiTreeNodeItem*>& Nodes() const { return m_treeNodeItemList; }
  const std::vector<int32_t>& Sequence() const { return m_tempChooseIndexList; }
  bool PayShown() const;
  bool OverShown() const;

 protected:
  void ScriptGenerator() override;
  void BindMemberProperty() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void UpdateUI();
  void UpdateRecord();
  void StartTimer();
  void Tick();
  void OnRefreshData();
  void OnRefreshRecord();
  void OnRecvInputRes(const net::CSZhaoCaiActInputRes& reply);
  void OnDiamondChange(uint32_t oldVal, uint32_t newVal);
  void OnClickClose();
  void OnClickChance();
  void OnClickBuy();
  void OnToggleSkip(bool isOn);
  void Choose();
  void OnChooseEnd();
  void LeavePaying();
  void ShowGetRewardUI();
  void ShowDiamondEffect();
  void LightOnly(int32_t index);

  engine::Node* m_goNotchTop = nullptr;
  engine::Node* m_rectContainer = nullptr;
  engine::Node* m_itemNodeTemp = nullptr;
  engine::Node* m_tfNodeRoot = nullptr;
  engine::ui::Text* m_richTextTip = nullptr;
  engine::Node* m_tfRecordNode = nullptr;
  engine::Node* m_itemRecord = nullptr;
  engine::ui::Text* m_textLastTime = nullptr;
  engine::Node* m_btnBuy = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::Node* m_goRedNote = nullptr;
  engine::ui::Text* m_textProgress = nullptr;
  engine::Node* m_goOver = nullptr;
  engine::ui::Toggle* m_toggleSkipAnim = nullptr;
  engine::Node* m_goMask = nullptr;

  int32_t m_curDangWeiIndex = -1;
  std::vector<ZhaoCaiTreeNodeItem*> m_treeNodeItemList;
  std::vector<ZhaoCaiUIRecordItem*> m_recordItemList;
  std::vector<int32_t> m_tempChooseIndexList;
  bool m_isChoosing = false;
  GameTimerPtr m_chooseTimer;
  size_t m_chooseIndex = 0;
  uint32_t m_moneyType = 0;
  uint32_t m_moneyCnt = 0;
  uint32_t m_oldVal = 0;
  uint32_t m_newVal = 0;
  GameTimerPtr m_gameTimer;
  // Whole seconds: a countdown kept in a float loses seconds at present-day times.
  int64_t m_recoverTime = 0;
};

template <class Draw>
std::vector<int32_t> ZhaoCaiUI::ShakeSequence(int32_t drawn, int32_t multiples, Draw draw) {
  std::vector<int32_t> sequence{drawn};
  while (sequence.size() < kShakeLength) {
    int32_t next = multiples > 1 ? draw(multiples) : drawn;
    while (multiples > 1 && next == sequence.back()) next = draw(multiples);
    sequence.push_back(next);
  }
  return {sequence.rbegin(), sequence.rend()};
}

}  // namespace LumoGame
