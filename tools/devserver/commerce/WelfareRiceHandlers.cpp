// The rice-full board: three days of three cells, unlocked by the diamonds charged on their day and claimed once
// from their day on; a column or a row box pays once three of its cells are claimed, and the big award once all
// nine are, or once the activity's total charge reaches its threshold.

#include <algorithm>
#include <ctime>

#include "GameProto/net/EventIslandGift.h"
#include "GameProto/res/TextDefine.h"
#include "devserver/commerce/WelfareRequests.h"
#include "devserver/commerce/WelfareStore.h"
#include "devserver/frame/GameService.h"
#include "devserver/frame/HandlerKit.h"

namespace devserver {

namespace {

using ResDef::TextDefine;

// Both refusals come from a call, so they are const rather than constexpr. This one also answers a
// cell or box id that is not in the configuration.
const int32_t kErrNotReached = Refusal(TextDefine::ID_LABEL_ACHIEVE_UNDONE);
const int32_t kErrClaimed = Refusal(TextDefine::ID_LABEL_FB_ALREADY_GET);
constexpr uint32_t kDays = 3;
constexpr uint32_t kBoxTarget = 3;
constexpr uint32_t kBigAwardCell = 100;
// It must stay above kDays: BoxProgress tells a column box from a row box by which position is
// smaller.
constexpr uint32_t kOffBoard = 4;  // a box's position beyond the board: below the columns, beside the rows
// Indexed by row - 1 and the same for each day, so it needs kDays entries.
constexpr uint32_t kNeed[] = {60, 300, 680};
constexpr uint32_t kBigAwardCharge = 1280;

// Day 2, row 3 gives 23. Ids stay unique while rows are below 10, and none reaches kBigAwardCell.
uint32_t CellId(uint32_t day, uint32_t row) { return day * 10 + row; }

// Cells 11 to 33 (day, then row), the big award 100, column boxes 1 to 3 and row boxes 11 to 13.
const net::CSNotifyRiceFullActCfg& RiceConfig() {
  // Built once on the first call and const from then on, so the pointers FindCell and FindBox
  // return into its lists stay valid.
  static const net::CSNotifyRiceFullActCfg cfg = [] {
    net::CSNotifyRiceFullActCfg c;
    for (uint32_t day = 1; day <= kDays; ++day) {
      for (uint32_t row = 1; row <= kDays; ++row) {
        c.BaseCfgList.push_back({.Day = day,
                                 .CellID = CellId(day, row),
                                 .ColPos = day,
                                 .RowPos = row,
                                 .NeedCharge = kNeed[row - 1],
                                 .BootyList = WelfareAwards(static_cast<int32_t>(5000 * row), 0)});
      }
    }
    // Day 0 marks the big award: ClaimCell picks its rule by it, and BoxProgress skips it.
    c.BaseCfgList.push_back(
        {.Day = 0, .CellID = kBigAwardCell, .NeedCharge = kBigAwardCharge, .BootyList = WelfareAwards(0, 500)});
    for (uint32_t i = 1; i <= kDays; ++i) {
      c.CumuCellCfgList.push_back(
          {.NOID = i, .ColPos = i, .RowPos = kOffBoard, .BootyList = WelfareAwards(0, 30), .BoxIcon = "icon_chest"});
      c.CumuCellCfgList.push_back({.NOID = 10 + i,
                                   .ColPos = kOffBoard,
                                   .RowPos = i,
                                   .BootyList = WelfareAwards(0, 50, 1001, 2),
                                   .BoxIcon = "icon_chest"});
    }
    return c;
  }();
  return cfg;
}

// WelfareDay is 1 on the role's start day and keeps growing, so it is clamped to the board: day 5
// counts as day 3, and a clock before the start counts as day 1.
uint32_t BoardDay(const WelfareRoleState& s, uint32_t now) {
  return static_cast<uint32_t>(std::clamp<int32_t>(WelfareDay(s, now), 1, kDays));
}

const net::CSRiceFullBaseCfgEntry* FindCell(uint32_t cellId) {
  const auto& cells = RiceConfig().BaseCfgList;
  auto it = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.CellID == cellId; });
  return it == cells.end() ? nullptr : &*it;
}

const net::CSRiceFullCumuCellCfgEntry* FindBox(uint32_t noid) {
  const auto& boxes = RiceConfig().CumuCellCfgList;
  auto it = std::find_if(boxes.begin(), boxes.end(), [&](const auto& b) { return b.NOID == noid; });
  return it == boxes.end() ? nullptr : &*it;
}

// Claimed cells of the box's column or row.
uint32_t BoxProgress(const WelfareRoleState& s, const net::CSRiceFullCumuCellCfgEntry& box) {
  // Column box 2 sits at (2, 4) and row box 12 at (4, 2), so the smaller position names the line
  // to count.
  const bool column = box.ColPos < box.RowPos;
  uint32_t progress = 0;
  for (const auto& cell : RiceConfig().BaseCfgList) {
    if (cell.Day == 0 || !s.riceCells.contains(cell.CellID)) continue;
    if (column ? cell.ColPos == box.ColPos : cell.RowPos == box.RowPos) ++progress;
  }
  return progress;
}

// The big award is kept in the same set as the cells, so it is left out here; otherwise it would
// count towards the nine.
uint32_t FinishedCells(const WelfareRoleState& s) {
  return static_cast<uint32_t>(
      std::count_if(s.riceCells.begin(), s.riceCells.end(), [](uint32_t id) { return id != kBigAwardCell; }));
}

// Sends the whole board, not a difference: days without a charge or a claim are listed too.
void PushRiceData(GameContext& context, const WelfareRoleState& s, uint32_t now) {
  net::CSNotifyRiceFullActData data{.Day = BoardDay(s, now),
                                    .TotalCharge = s.riceTotalCharge,
                                    .TotalFinCell = FinishedCells(s),
                                    .IsGetBigAward = static_cast<uint8_t>(s.riceCells.contains(kBigAwardCell))};
  for (uint32_t day = 1; day <= kDays; ++day) {
    net::CSRiceFullDayDataEntry entry{.DayID = day};
    if (auto it = s.riceDayCharge.find(day); it != s.riceDayCharge.end()) entry.DayCharge = it->second;
    for (uint32_t row = 1; row <= kDays; ++row) {
      if (s.riceCells.contains(CellId(day, row))) entry.RewardList.push_back(CellId(day, row));
    }
    data.DayDataList.push_back(std::move(entry));
  }
  for (const auto& box : RiceConfig().CumuCellCfgList) {
    data.CumuBoxDataList.push_back({.NOID = box.NOID,
                                    .Progress = BoxProgress(s, box),
                                    .IsReward = static_cast<uint8_t>(s.riceBoxes.contains(box.NOID))});
  }
  context.Push(std::move(data));
}

// Cell 22 needs board day 2 or later and at least 300 charged on day 2. Charges are compared, not
// used up, so 680 on one day opens all three of its cells. Returns 0 or a refusal, and changes
// nothing before the checks have passed.
int32_t ClaimCell(StoredRole& role, WelfareRoleState& s, uint32_t cellId, net::CSBootyAwardList& out) {
  const auto* cell = FindCell(cellId);
  if (cell == nullptr) return kErrNotReached;
  if (s.riceCells.contains(cellId)) return kErrClaimed;
  if (cell->Day == 0) {
    // Refused only when both ways fail: eight cells with 1280 charged is enough, and so are nine
    // cells with less.
    if (FinishedCells(s) < kDays * kDays && s.riceTotalCharge < cell->NeedCharge) return kErrNotReached;
  } else {
    const auto charged = s.riceDayCharge.find(cell->Day);
    if (BoardDay(s, Now()) < cell->Day || charged == s.riceDayCharge.end() || charged->second < cell->NeedCharge) {
      return kErrNotReached;
    }
  }
  // Marked before it is paid, under the lock ChangeWelfareState holds, so a repeated request finds
  // the cell claimed.
  s.riceCells.insert(cellId);
  out = cell->BootyList;
  CreditWelfareAwards(role, out);
  return 0;
}

void RiceCell(GameContext& c) {
  const uint32_t cellId = WelfareBody<net::CSRiceFullActCellReq>(c).CellID;
  // The second callback runs only after a success, so a refused claim sends no new board.
  ChangeWelfareState(
      c, net::CSRiceFullActCellRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) { return ClaimCell(role, s, cellId, out.BootyAwardList); },
      [&](const StoredRole&, const WelfareRoleState& s) { PushRiceData(c, s, Now()); });
}

void RiceBox(GameContext& c) {
  const uint32_t noid = WelfareBody<net::CSRiceFullActCumuBoxReq>(c).NOID;
  ChangeWelfareState(
      c, net::CSRiceFullActCumuBoxRes{},
      [&](StoredRole& role, WelfareRoleState& s, auto& out) {
        const auto* box = FindBox(noid);
        if (box == nullptr || BoxProgress(s, *box) < kBoxTarget) return kErrNotReached;
        // The insert is both the check and the mark: it reports false when the box was already
        // claimed. It has to follow the progress check, or a refused box would be marked as
        // claimed.
        if (!s.riceBoxes.insert(noid).second) return kErrClaimed;
        out.BootyAwardList = box->BootyList;
        CreditWelfareAwards(role, out.BootyAwardList);
        return 0;
      },
      [&](const StoredRole&, const WelfareRoleState& s) { PushRiceData(c, s, Now()); });
}

}  // namespace

// The configuration goes out before the role's data, whose cell and box ids refer to it.
void PushWelfareRice(GameContext& context, const WelfareRoleState& state, uint32_t now) {
  context.Push(RiceConfig());
  PushRiceData(context, state, now);
}

// Takes no lock itself, while the claims read the same fields under WelfareMutex.
void OnWelfareRiceCharge(GameContext& context, WelfareRoleState& s, uint32_t amount, uint32_t now) {
  // A day's first charge creates its entry at 0. After day 3 the amount still lands on day 3, so
  // late charges can open that day's cells as well as raise the total.
  s.riceDayCharge[BoardDay(s, now)] += amount;
  s.riceTotalCharge += amount;
  PushRiceData(context, s, now);
}

void AddWelfareRiceHandlers(GameService& service) {
  service.Handle(net::CSRiceFullActCellReq::kCmd, RiceCell);
  service.Handle(net::CSRiceFullActCumuBoxReq::kCmd, RiceBox);
}

}  // namespace devserver
