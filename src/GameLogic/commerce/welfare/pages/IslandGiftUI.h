/*
 * Declares the page, its grade rows and their cells, together with the state for one run of the
 * light. The page reaches cells through m_rows by grade and through m_turnItems by board index,
 * and StepData and m_targetIndex hold such board indexes. SetWheelTurning writes the plan and
 * OnUpdate moves through it with m_playIdx and m_time.
 */
#pragma once

// The island gift page: the prize cells grouped by grade, the draw button with the stepped price of the next of
// ten draws, and the running light that ends on the won cell before its rewards show.

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "GameLogic/commerce/welfare/WelfareWidgets.h"
#include "GameLogic/framework/ui/widget/reward/RewardItem.h"
#include "GameProto/net/EventIslandGift.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ResDef {
struct LadderPriceConfig;
}

namespace LumoGame {

// One prize cell.
class IslandGiftAwardItem : public RewardItem {
 public:
  static constexpr const char* kName = "IslandGiftAwardItem";
  void SetValue(const net::CSIslandGiftCellCfgEntry& entry);
  void SetHad(bool had);
  void Light();
  uint32_t CellId() const { return m_curCellId; }
  bool IsHad() const { return m_isHad; }
  engine::ui::Image* LightImage() const { return m_imgLight; }

 protected:
  void ScriptGenerator() override;

 private:
  uint32_t m_curCellId = 0;
  bool m_isHad = false;
  // The award on show, empty until the first fill with one.
  std::optional<net::CSBootyAwardItem> m_bootyConfig;
  engine::Node* m_goHasGet = nullptr;
  engine::Node* m_imgFirstAward = nullptr;
  engine::Node* m_imgShadow = nullptr;
  engine::ui::Image* m_imgLight = nullptr;
};

// One grade's row of cells.
class IslandGiftUIItem : public UIWindowWidget {
 public:
  static constexpr const char* kName = "IslandGiftUIItem";
  // Adds the row's cells to the end of board; clearing it before the first row is the caller's
  // job.
  void SetValue(const std::vector<net::CSIslandGiftCellCfgEntry>& cells, std::vector<IslandGiftAwardItem*>& board);

 protected:
  void ScriptGenerator() override;

 private:
  engine::ui::Text* m_textName = nullptr;
  engine::Node* m_tfAwardNode = nullptr;
  engine::Node* m_itemReward = nullptr;
  std::vector<IslandGiftAwardItem*> m_cells;
};

class IslandGiftUI : public WelfarePageBase {
 public:
  static constexpr const char* kName = "IslandGiftUI";
  // The counter text, the gray button and the refusal in OnClickDraw share this limit.
  static constexpr uint32_t kMaxDraws = 10;
  // One jump of the light: the board index to light, and the seconds to wait after the previous
  // step before lighting it.
  struct StepData {
    int32_t index = 0;
    float waitTime = 0;
  };

  void Refresh();
  void RefreshAward();
  void RefreshCost();
  void OnClickDraw();
  void OnPageShowed(int32_t oldShowType, int32_t newShowType) override;
  bool IsTurning() const { return m_isTurning; }
  const std::vector<StepData>& Steps() const { return m_pieceList; }
  const std::vector<IslandGiftAwardItem*>& TurnItems() const { return m_turnItems; }

 protected:
  void ScriptGenerator() override;
  void RegisterEvent() override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void SetWheelTurn(const net::CSIslandGiftDrawRes& res);
  void SetWheelTurning();
  int32_t GetRandomIndex();
  void LightCell(int32_t index);
  void FinishTurn();
  void OnRule();

  engine::ui::Text* m_textTime = nullptr;
  engine::Node* m_tfContent = nullptr;
  engine::Node* m_itemIsland = nullptr;
  engine::Node* m_btnGet = nullptr;
  engine::ui::Image* m_imgCost = nullptr;
  engine::ui::Text* m_textCost = nullptr;
  engine::ui::Text* m_textCnt = nullptr;
  std::vector<IslandGiftUIItem*> m_rows;
  // The cells of all rows in board order. Refresh rebuilds the list, so an index is good only for
  // the board it was taken from.
  std::vector<IslandGiftAwardItem*> m_turnItems;
  std::vector<StepData> m_pieceList;
  int32_t m_targetIndex = 0;
  uint32_t m_curResult = 0;
  bool m_isTurning = false;
  bool m_start = false;
  // The next step to play; once it reaches the size of m_pieceList, the run is over.
  size_t m_playIdx = 0;
  float m_time = 0;
  // Kept between runs, so that a new run avoids the last random pick. The initial -1 matches no
  // cell.
  int32_t lstRandomIndex = -1;
  // Null until RefreshCost finds a price, and OnClickDraw sends nothing while it is null.
  const ResDef::LadderPriceConfig* m_priceConfig = nullptr;
  std::minstd_rand m_random{std::random_device{}()};
};

}  // namespace LumoGame
