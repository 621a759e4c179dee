#pragma once

// The player's current choice of level for the main adventure: the active chapter type and the level (and
// difficulty) chosen in normal, team-boss and god-tree chapters. A choice is sent to the battle-team service and
// applied when the server confirms it.

#include <cstdint>
#include <optional>
#include <utility>

#include "GameLogic/framework/model/DataCenterModule.h"
#include "Support/Ref.h"

namespace LumoGame {

class SelectChapterDataMgr : public DataCenterModule<SelectChapterDataMgr>, public lumo::Tracked {
 public:
  // The default level: after logout, for a frontier level without a row, and after the opening story.
  static constexpr uint32_t kDefaultLevelId = 1011;

  void Init() override;
  void OnRoleLogout() override;

  uint32_t CurSelectLevelId = kDefaultLevelId;
  int32_t CurSelectDiffcult = 1;
  uint32_t CurSelectHellLevelId = 0;
  uint32_t CurSelectGodTreeLevelId = 0;
  int32_t CurSelectGodTreeLevelDiffcult = 0;
  int32_t CurChapterType = 1;

  uint32_t GetSelectLevel() const;
  // The level that an invitation names: the chosen level, but for the team boss, whose chapter window fights the
  // first level of the chapter not yet finished, that level.
  uint32_t GetInviteLevel() const;
  // The stamina that entering the chosen level costs; nothing when the level has no row.
  std::optional<int32_t> SelectLevelStaminaCost() const;
  // Applies a choice that the server confirmed.
  void ChangeSelectLevel(uint32_t levelId, int32_t parameter);
  // Chooses the furthest level of a chapter.
  void ChangeSelectDiffcultLevel(int32_t chapterId);
  void SetChapterType(int32_t type) { CurChapterType = type; }
  void SetGodTreeLevelIdAndDiffcult(uint32_t levelId, int32_t difficult);
  // A stage of the chosen chapter taken by the player alone, kept as the choice.
  void ChooseStage(uint32_t levelId);

  // The first unfinished level of the chapter, or its last one when all are finished; nothing (after a warning)
  // when the player holds no progress in it. A chapter without level rows gives 0.
  static std::optional<uint32_t> GetFrontierLevel(int32_t chapterId);
  // The frontier of the highest unlocked normal chapter, 1011 when that level has no row.
  static std::optional<uint32_t> GetNormalFrontierLevel();

 private:
  void OnMainPlayerLevelDataChange();
  void InitData();
  void RefreshData();
  int32_t SelectedDifficulty() const;
  int32_t SelectedChapter() const;
  void RememberWins();
  bool WinsUnchanged() const;

  bool m_bInit = false;
  // The chosen chapter and the wins of its levels when the choice was last made or moved.
  std::optional<std::pair<int32_t, int32_t>> m_winsSeen;
};

}  // namespace LumoGame
