/*
 * Tells each hero-card table which field of its rows is the key, before any lookup can use it. The
 * two list getters pass on a table's rows without going through a key.
 */
#include "GameLogic/growth/herocard/CardConfigMgr.h"

namespace LumoGame {

CardConfigMgr::CardConfigMgr() {
  m_cardCfgDic.Init([](const ResDef::CardConfig& row) { return row.CardId; });
  m_cardYuanfenCfgDic.Init([](const ResDef::CardYuanfenConfig& row) { return row.YuanfenID; });
  // Holds the same kind of rows as the table above, but grouped: three bonds with CombineID 2
  // become one list of three under key 2.
  m_YuanfenCfgsOfChapter.Init([](const ResDef::CardYuanfenConfig& row) { return row.CombineID; });
  m_cardChapterCfgDic.Init([](const ResDef::CardCombineConfig& row) { return row.CombineID; });
  m_tackCardCfgDic.Init([](const ResDef::TakeCardConfig& row) { return static_cast<uint32_t>(row.TakeCardType); });
}

std::span<const ResDef::CardConfig> CardConfigMgr::Cards() { return m_cardCfgDic.RawList(); }

std::span<const ResDef::CardCombineConfig> CardConfigMgr::Chapters() { return m_cardChapterCfgDic.RawList(); }

}  // namespace LumoGame
