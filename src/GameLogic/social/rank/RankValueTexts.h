#pragma once

// The value fields that the ranking window's own row and every list row share: which show on a board, and the
// board-by-board formats of the ranked values.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace LumoGame {

class UIWindowBase;

namespace RankBoards {
bool IsTeamBoard(int32_t board);
// The column title of a board; empty for a board without one.
std::string TitleText(int32_t board);
// The place's first-clear time: year/month/day, then a break or a space, then hh:mm:ss in server-local time.
std::string TimeText(uint32_t seconds, const std::string& breakText);
// The world-boss damage is stored as whole multiples of RecordMaxDamage plus a remainder.
uint64_t WorldBossDamage(const std::vector<int32_t>& values);
// The name of the chapter that holds the level; empty when there is none.
std::string ChapterNameOfLevel(int32_t levelId);
// The arena board's server of an entry: the directory's name of the world, or its number when unknown.
std::string ServerName(int32_t worldId);
}  // namespace RankBoards

struct RankValueTexts {
  engine::ui::Text* m_textLevel = nullptr;
  engine::Node* m_goChapter = nullptr;
  engine::ui::Text* m_textLevelName = nullptr;
  engine::ui::Text* m_textLevelNum = nullptr;
  engine::ui::Text* m_textJingJie = nullptr;
  engine::ui::Text* m_textFightValue = nullptr;
  engine::ui::Text* m_textXY = nullptr;
  engine::ui::Text* m_textFirstPass = nullptr;

  void Bind(UIWindowBase& owner);
  // Shows the fields of the board; `valueBoards` lists the boards with a value text.
  void ShowFor(int32_t board, const std::vector<int32_t>& valueBoards);
  // The chapter fields of boards 104 and 105 from the ranked level id.
  void SetChapter(int32_t levelId);
};

}  // namespace LumoGame
