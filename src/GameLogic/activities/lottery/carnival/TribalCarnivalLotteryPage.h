/*
 * Declares a page built from small widgets, each filled by its own SetValue from a server
 * configuration record, together with the draw state the page holds. Grids and milestone boxes sit
 * in two vectors, and a box is handed its tip widget from outside instead of creating one. Draws
 * are counted in tickets going out through Draw, and the reply comes back as a
 * CSTribalCarnivalLotteryRes in OnTurnTableSucc. The result, the award index and the target angle
 * are members, so they outlast the call that sets them.
 */
#pragma once

// The carnival's lottery page: the wheel of prize grids, the tickets and draws, the one- and ten-draw buttons,
// the milestone boxes that open at cumulative draw counts with their prize tip, and the button to the tasks.

#include <cstdint>
#include <optional>
#include <vector>

#include "GameLogic/activities/lottery/carnival/TribalCarnivalTimedPage.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/ActivityTribalCarnival.h"

namespace engine::ui {
// Forward declarations are enough because the header holds only pointers to these types; a source
// file that calls through the pointers has to include the full definitions.
class Image;
class Text;
}  // namespace engine::ui

namespace LumoGame {

class RewardItemEx;
class UIEffectGo;

// A grid of the wheel.
class TribalCarnivalLotteryItem : public RewardItem {
 public:
  static constexpr const char* kName = "TribalCarnivalLotteryItem";
  static constexpr float kAngle = 30;
  void SetValue(const net::CSTCLotteryCfgEntry& entry, int32_t index);
  void ClickAward();
  int32_t CellId() const { return m_CellId; }

 protected:
  void ScriptGenerator() override;

 private:
  // Starts without a value, so a grid that was never given an entry can be told apart from one
  // whose entry is all defaults.
  std::optional<net::CSTCLotteryCfgEntry> m_curEntry;
  int32_t m_CellId = 0;
  engine::ui::Image* m_imgSelect = nullptr;
};

// One entry of the milestone tip, showing a single award with its icon, name and count; the tip
// keeps these widgets in a vector.
class TribalCarnivalLotteryBoxTipItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalLotteryBoxTipItem";
  void SetValue(const net::CSBootyAwardItem& award, bool bSetColor);

 protected:
  void ScriptGenerator() override;

 private:
  engine::Node* m_tfIcon = nullptr;
  engine::Node* m_itemRewardItem = nullptr;
  engine::ui::Text* m_textName = nullptr;
  engine::ui::Text* m_textNum = nullptr;
  RewardItemEx* m_RewardItem = nullptr;
};

// The prize list of a milestone box, placed above the box.
class TribalCarnivalLotteryBoxTip : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalLotteryBoxTip";
  void SetValue(const net::CSTCMilestoneCfgEntry& data, int32_t index);
  void OnClickClosePanelBtn();
  // Where the panel of box `index` sits: never past 320.
  static float PanelX(int32_t index);
  engine::Node* Panel() const { return m_goPanel; }

 protected:
  void ScriptGenerator() override;

 private:
  std::vector<TribalCarnivalLotteryBoxTipItem*> m_TribalCarnivalLotteryBoxTipItems;
  engine::Node* m_goPanel = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemBoxAward = nullptr;
};

// A milestone box.
class TribalCarnivalLotteryBox : public UIWindowWidget {
 public:
  static constexpr const char* kName = "TribalCarnivalLotteryBox";
  void SetValue(const net::CSTCMilestoneCfgEntry& data, int32_t index, TribalCarnivalLotteryBoxTip* tip);
  void OnClickClickBtn();
  // Returns the stored flag and computes nothing, so the answer is as old as the last update and
  // is false before the first one.
  bool IsCanGet() const { return isCanGet; }

 protected:
  void ScriptGenerator() override;

 private:
  // Held by value, so a later click works on the box's own record and not on the reference passed
  // to SetValue.
  net::CSTCMilestoneCfgEntry m_curBoxData;
  int32_t m_curIndex = 0;
  bool isCanGet = false;
  lumo::Ref<TribalCarnivalLotteryBoxTip> m_TribalCarnivalLotteryBoxTip;
  engine::ui::Image* m_imgBox = nullptr;
  engine::ui::Text* m_textNowNum = nullptr;
  engine::ui::Text* m_textNum = nullptr;
};

class TribalCarnivalLotteryPage : public TribalCarnivalTimedPage {
 public:
  static constexpr const char* kName = "TribalCarnivalLotteryPage";
  static constexpr uint32_t kTenDraws = 10;

  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  void SetTurnWheelPanel();
  void SetBox();
  virtual void RefreshOther();
  void SetProgress(int32_t count);
  void OnTurnTableSucc(const net::CSTribalCarnivalLotteryRes& res);
  // Easily confused with CurrentAwardIndex(), which merely returns the stored m_currentAwardIndex.
  int32_t GetCurrentAwardIndex() const;
  void OnClickPlayOneBtn();
  void OnClickPlayTenBtn();
  // The draws the ten-draw button asks for: ten, or the tickets held when fewer.
  uint32_t TenDrawCount() const;
  // Hands out a reference to the page's own vector, so it follows later changes and must not be
  // kept beyond the page's life.
  const std::vector<TribalCarnivalLotteryItem*>& Grids() const { return m_TribalCarnivalLotteryItems; }
  const std::vector<TribalCarnivalLotteryBox*>& Boxes() const { return m_TribalCarnivalLotteryBoxes; }
  TribalCarnivalLotteryBoxTip* BoxTip() const { return m_boxTip; }
  int32_t CurrentAwardIndex() const { return m_currentAwardIndex; }
  float TargetAngle() const { return m_targetAngle; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnHidden() override;
  void OnDestroy() override;

 private:
  void OnLotteryDataChanged();
  void Draw(uint32_t count);
  void OnClickChangeBtn();
  void OnClickRuleBtn();

  std::vector<TribalCarnivalLotteryItem*> m_TribalCarnivalLotteryItems;
  std::vector<TribalCarnivalLotteryBox*> m_TribalCarnivalLotteryBoxes;
  TribalCarnivalLotteryBoxTip* m_boxTip = nullptr;
  UIEffectGo* m_taskRedNode = nullptr;
  std::optional<net::CSTribalCarnivalLotteryRes> m_curTurnResult;
  // Starts at -1 for no grid, since 0 is already a valid index into the grid vector.
  int32_t m_currentAwardIndex = -1;
  float m_targetAngle = 0;
  float m_aniTime = 0;
  engine::ui::Text* m_textSliderTips = nullptr;
  engine::ui::Text* m_textPlayTenNum = nullptr;
  engine::Node* m_btnPlayOne = nullptr;
  engine::Node* m_btnPlayTen = nullptr;
  // Exactly four nodes, all null until bound; an index worked out from a milestone has to stay
  // within 0 to 3.
  engine::Node* m_imgProgess[4] = {};
  engine::Node* m_rectBoxNode = nullptr;
  engine::Node* m_itemCntAward = nullptr;
  engine::Node* m_rectCloneBoxNode = nullptr;
  engine::Node* m_goRedNote = nullptr;
  engine::ui::Text* m_textLotteryTimes = nullptr;
  engine::Node* m_tfItemNode = nullptr;
  engine::Node* m_tfCloneItemNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  engine::ui::Text* m_textCumuTip = nullptr;
  engine::Node* m_itemBoxInfo = nullptr;
};

}  // namespace LumoGame
