#pragma once

// Sample level tables of chapter 101 (levels 1011, 1012, 1013 and 1031, in that order) and of the elite chapters 201
// (2011, 2012) and 202 (2021, 2022). Kept in a file of their
// own: the level tables' header and the player model's cannot meet in one file.

namespace LumoGame::test {

void LoadChapterTables();
void DropChapterTables();

}  // namespace LumoGame::test
