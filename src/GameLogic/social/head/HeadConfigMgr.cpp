/*
 * Keys the decoration tables by id and finds the row an item unlocks or the row a role starts
 * with. The constructor gives each dictionary its key function, and the lookups only read after
 * that. Searches by something other than the key are linear scans that stop at the first match, so
 * order decides between rival rows. Lookups that return a row point into the tables and give null
 * when nothing matches.
 */
#include "GameLogic/social/head/HeadConfigMgr.h"

#include "GameLogic/framework/config/ResBinUtil.h"

namespace LumoGame {

namespace {

constexpr uint8_t kActiveDefault = 0;  // HEAD_ACTIVE_TYPE_DEFAULT

// The result points at the row inside the table, not at a copy, so it is valid only while the
// table's storage is.
template <class Row, class Match>
const Row* FirstRow(std::span<const Row> rows, Match match) {
  for (const Row& row : rows) {
    if (match(row)) return &row;
  }
  return nullptr;
}

}  // namespace

HeadConfigMgr::HeadConfigMgr() {
  // The key joins HeadID and Sex, so one HeadID can have a row per sex. HeadKey in HeadDataMgr.cpp
  // must build it the same way.
  m_dicHeadCfg.Init(
      [](const ResDef::HeadConfig& r) { return ResBinUtil::Make64Key(static_cast<uint32_t>(r.HeadID), r.Sex); });
  m_dicHeadFrameCfg.Init([](const ResDef::HeadFrameConfig& r) { return r.HeadFrameID; });
  m_dicChatFrameCfg.Init([](const ResDef::ChatFrameConfig& r) { return r.ChatFrameID; });
  m_dicTitleFrameCfg.Init([](const ResDef::TitleConfig& r) { return r.TitleID; });
  m_dicTitleParamCfg.Init([](const ResDef::TitleParamConfig& r) { return static_cast<uint32_t>(r.FuncID); });
}

const ResDef::HeadFrameConfig* HeadConfigMgr::GetHeadFrameConfigByActiveID(int32_t itemId) {
  return FirstRow(m_dicHeadFrameCfg.RawList(), [itemId](const ResDef::HeadFrameConfig& r) {
    return r.ActiveType == kHeadActiveItem && r.ActiveCondition.ArrConditionParam[0] == itemId;
  });
}

const ResDef::ChatFrameConfig* HeadConfigMgr::GetChatFrameConfigByActiveID(int32_t itemId) {
  return FirstRow(m_dicChatFrameCfg.RawList(), [itemId](const ResDef::ChatFrameConfig& r) {
    return r.ActiveType == kHeadActiveItem && r.ActiveCondition.ArrConditionParam[0] == itemId;
  });
}

const ResDef::TitleConfig* HeadConfigMgr::GetTitleConfigByActiveId(int32_t itemId) {
  return FirstRow(m_dicTitleFrameCfg.RawList(), [itemId](const ResDef::TitleConfig& r) {
    return r.ActiveType == kTitleActiveByItem && r.ActiveParam[0] == static_cast<uint32_t>(itemId);
  });
}

int32_t HeadConfigMgr::GetHeadFrameDefaultFrameId() {
  const auto* row = FirstRow(m_dicHeadFrameCfg.RawList(),
                             [](const ResDef::HeadFrameConfig& r) { return r.ActiveType == kActiveDefault; });
  return row != nullptr ? row->HeadFrameID : 0;
}

const ResDef::ChatFrameConfig* HeadConfigMgr::GetChatSelfDefaultFrameCfg(bool self) {
  for (const auto& [id, row] : m_dicChatFrameCfg.Data()) {
    // Any nonzero SelfDefaultFrame marks the player's own default, so 1 and 2 both match self =
    // true.
    if (row->ActiveType == kActiveDefault && (row->SelfDefaultFrame != 0) == self) return row;
  }
  return nullptr;
}

const ResDef::HeadConfig* HeadConfigMgr::GetDefHeadCfg(int32_t bodyType) {
  auto sex = static_cast<uint8_t>(bodyType);
  // The match on Sex is exact: a row with Sex 0 is not a fallback for body type 1.
  return FirstRow(m_dicHeadCfg.RawList(),
                  [sex](const ResDef::HeadConfig& r) { return r.ActiveType == kActiveDefault && r.Sex == sex; });
}

float HeadConfigMgr::GetFloatParam(int32_t paramId) {
  const auto* row = m_dicTitleParamCfg.Find(static_cast<uint32_t>(paramId));
  return row != nullptr ? row->FuncParam : 0.0f;
}

}  // namespace LumoGame
