#pragma once

// The hero-card tables: the cards, the fate bonds (by id and by chapter), the chapters and the draw types. Each
// file is read on its first lookup.

#include <cstdint>
#include <span>
#include <vector>

#include "GameLogic/framework/core/Singleton.h"
#include "GameLogic/framework/tables/Card.h"
#include "GameLogic/framework/tables/XianDao.h"

namespace LumoGame {

class CardConfigMgr : public Singleton<CardConfigMgr> {
 public:
  CardConfigMgr();

  const ResDef::CardConfig* GetCardCfgById(uint32_t cardId) { return m_cardCfgDic.Find(cardId); }
  const ResDef::CardYuanfenConfig* GetYuanFenCfgById(uint32_t bondId) { return m_cardYuanfenCfgDic.Find(bondId); }
  // The chapter's bonds in file order; null for a chapter without bonds.
  const std::vector<const ResDef::CardYuanfenConfig*>* GetYuanFenCfgListByChapterId(uint32_t chapterId) {
    return m_YuanfenCfgsOfChapter.Find(chapterId);
  }
  const ResDef::CardCombineConfig* GetChapterCfgById(uint32_t chapterId) { return m_cardChapterCfgDic.Find(chapterId); }
  const ResDef::TakeCardConfig* GetTakeCardCfgById(uint32_t drawType) { return m_tackCardCfgDic.Find(drawType); }
  std::span<const ResDef::CardConfig> Cards();
  std::span<const ResDef::CardCombineConfig> Chapters();

 private:
  ResDictionary<uint32_t, ResDef::CardConfig> m_cardCfgDic;
  ResDictionary<uint32_t, ResDef::CardYuanfenConfig> m_cardYuanfenCfgDic;
  ResDictionaryList<uint32_t, ResDef::CardYuanfenConfig> m_YuanfenCfgsOfChapter;
  ResDictionary<uint32_t, ResDef::CardCombineConfig> m_cardChapterCfgDic;
  ResDictionary<uint32_t, ResDef::TakeCardConfig> m_tackCardCfgDic;
};

}  // namespace LumoGame
