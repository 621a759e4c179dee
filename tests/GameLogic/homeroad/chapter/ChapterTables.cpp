/*
 * Replaces the level tables with a few hand-written rows and has the LevelCfgMgr singleton read
 * them, then hands back to the built tables when a suite is done. The source of the rows is a
 * local object, so the look-ups that make the singleton read must all happen before the load
 * function returns.
 */
#include "ChapterTables.h"

#include "../../FeatureTables.h"
#include "../../framework/config/TableFixture.h"
#include "GameLogic/combat/battle/level/LevelCfgMgr.h"

namespace LumoGame::test {

// The singleton reads the tables on its first look-up.
void LoadChapterTables() {
  lumo::test::SourceScope tables;
  tables.Put(std::vector<ResDef::LevelBaseConfig>{{.LevelID = 1011, .ChapterID = 101, .Sort = 1},
                                                  {.LevelID = 1012, .ChapterID = 101, .Sort = 2},
                                                  {.LevelID = 1013, .ChapterID = 101, .Sort = 3},
                                                  {.LevelID = 1031, .ChapterID = 101, .Sort = 4},
                                                  {.LevelID = 2011, .ChapterID = 201, .Sort = 1},
                                                  {.LevelID = 2012, .ChapterID = 201, .Sort = 2},
                                                  {.LevelID = 2021, .ChapterID = 202, .Sort = 1},
                                                  {.LevelID = 2022, .ChapterID = 202, .Sort = 2}});
  tables.Put(std::vector<ResDef::ChapterConfig>{{.ChapterID = 101, .Difficult = 1, .ChapterType = 1, .ChapterNum = 1},
                                                {.ChapterID = 201, .Difficult = 2, .ChapterType = 1, .ChapterNum = 1},
                                                {.ChapterID = 202, .Difficult = 2, .ChapterType = 1, .ChapterNum = 2}});
  // A fresh object forgets tables read by an earlier suite; otherwise the look-ups below would
  // find the old rows already in place.
  LevelCfgMgr::Instance() = LevelCfgMgr();
  // The results are dropped and 0 matches no sample row: these calls are made only for the reading
  // they trigger.
  LevelCfgMgr::Instance().GetLevelCfg(0);
  LevelCfgMgr::Instance().GetLevelCfgs(0);
  LevelCfgMgr::Instance().GetChapterCfg(0);
  LevelCfgMgr::Instance().GetDiffcultAllChapterCfgs(1, 1);
  LevelCfgMgr::Instance().GetChaptersByType(1);
}

void DropChapterTables() { LoadBuiltLevelTables(); }

}  // namespace LumoGame::test
