/*
 * Keeps the last tour push for the window, works out what a fast tour costs and decides whether
 * its red dot shows. A push is stored first and then announced through ILevelUI. The dot depends
 * on the mark written by SaveFastTourTime: a mark of this role from today hides it, and in the
 * other cases the stamina balance decides.
 */
#include "GameLogic/homeroad/tour/TourDataMgr.h"

#include <algorithm>
#include <charconv>

#include "GameLogic/combat/battle/level/LevelCfgMgr.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ILevelUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/player/PlayerLevelData.h"
#include "GameProto/net/Tour.h"
#include "Support/Format.h"

namespace LumoGame {

namespace {

// Accepts only a text that is a decimal number from end to end: "42" gives 42, while "", "42a",
// "-3" and a value beyond 64 bits give nothing.
std::optional<uint64_t> ParseNumber(std::string_view text) {
  uint64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

void TourDataMgr::OnRoleLogout() {
  m_tourStarTimestamp = 0;
  m_awardItemData.reset();
}

void TourDataMgr::RefreshTourData(const net::CSNotifyTourData& res) {
  m_tourStarTimestamp = res.StartTime;
  m_awardItemData = res.HangTourBooty;
  // Raised after both fields are set, so a listener that reads them back through the accessors
  // gets this push.
  GameEvent::Get<ILevelUI>()->OnRefreshTourInfo(m_tourStarTimestamp, *m_awardItemData);
}

std::optional<int32_t> TourDataMgr::FastTourPrice() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return std::nullopt;
  const int32_t chapterId = player->GetCurUnlockChapterID(1, 1, true);
  const auto* rows = LevelCfgMgr::Instance().GetLevelCfgs(chapterId);
  ChapterGroupInfo* group = player->LevelData().GetChapterGroupInfo(chapterId);
  if (rows == nullptr || rows->empty() || group == nullptr) {
    ZLogger::Warning("not find levelBase or chapterGroupInfo");
    return std::nullopt;
  }
  // The count of finished levels serves as the index of the next one, clamped to the rows: of 10
  // rows, 3 finished picks index 3, the fourth row, and all 10 finished stays on index 9.
  const auto index = std::min<size_t>(static_cast<size_t>(std::max(0, group->GetFinMaxLevelCount())), rows->size() - 1);
  return static_cast<int32_t>((*rows)[index]->QuickTourTiLi);
}

bool TourDataMgr::IsEnoughFastTourTili() const {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  return player->GetMoney(ResDef::CurrencyType::CURRENCY_STMA) >= static_cast<uint32_t>(GetFastTourTiliCount());
}

bool TourDataMgr::IsToday(uint64_t time) {
  return TimeUtil::CalcDiffDay(static_cast<uint32_t>(time), static_cast<uint32_t>(TimeUtil::GetServerSeconds()), 0) ==
         0;
}

bool TourDataMgr::IsShowFastTourRedDot() {
  auto& save = ClientSaveData::Instance().GetSaveData<FastTourSaveData>();
  // A reference into the save, so role and time must be parsed before the mark is cleared below.
  const std::string& mark = save.m_lastFastTourTimeStr;
  if (mark.empty()) return IsEnoughFastTourTili();
  const size_t cut = mark.find('_');
  PlayerData* player = CurPlayerData();
  // Exactly one underscore is required: "42_1700000000" splits into role 42 and its time, while
  // "42" or "4_2_1" counts as broken.
  if (cut != std::string::npos && mark.find('_', cut + 1) == std::string::npos && player != nullptr) {
    const auto role = ParseNumber(std::string_view(mark).substr(0, cut));
    const auto time = ParseNumber(std::string_view(mark).substr(cut + 1));
    if (role && time && *role == player->roleid) return IsToday(*time) ? false : IsEnoughFastTourTili();
  }
  // Another role's mark, or a broken one.
  save.m_lastFastTourTimeStr.clear();
  // Saving the emptied mark lets later calls take the short path above instead of parsing it
  // again.
  save.Save();
  return IsEnoughFastTourTili();
}

void TourDataMgr::SaveFastTourTime() {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  auto& save = ClientSaveData::Instance().GetSaveData<FastTourSaveData>();
  save.m_lastFastTourTimeStr = lumo::Format("{0}_{1}", player->roleid, TimeUtil::GetServerSeconds());
  save.Save();
}

}  // namespace LumoGame
