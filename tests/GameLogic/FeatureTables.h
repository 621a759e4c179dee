#pragma once

// The built content's tables for the feature tests.

namespace LumoGame::test {

// Replaces the level and chapter tables that a test put by the built content's.
void LoadBuiltLevelTables();
// Reads every table of the skill and reward managers from the current source.
void TouchSkillAndRewardTables();

}  // namespace LumoGame::test
