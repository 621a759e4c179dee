/*
 * Holds a copy of the server's idle-reward record and derives the red dot from it. A push replaces
 * the copy first and then raises the UI event with it. The button and dot queries read a missing
 * record as closed, so they stay quiet between a logout and the next push.
 */
#include "GameLogic/homeroad/home/GuaJiDataMgr.h"

#include <cstdint>

#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/core/TimeUtil.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameProto/res/FuncParamIds.h"

namespace LumoGame {

void GuaJiDataMgr::UpdateGuaJiData(const net::CSGuaJiData& guajiData) {
  if (!m_guajiData) m_guajiData = std::make_unique<net::CSGuaJiData>();
  *m_guajiData = guajiData;
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->UpdataGuaJiData(*m_guajiData);
}

bool GuaJiDataMgr::GetGuaJiBtnIsOpen() const { return m_guajiData && m_guajiData->IsOpen != 0; }

bool GuaJiDataMgr::CanExchangeExtraStma() const {
  const PlayerData* player = CurPlayerData();
  if (player == nullptr) return false;
  const int32_t least =
      ParamConfigMgr::Instance().GetIntParam(static_cast<int32_t>(ResDef::FuncIdDef::StmaExchangeBootyMinNum));
  // Reaching the minimum exactly is enough.
  return static_cast<int64_t>(player->ExtraStma) >= least;
}

bool GuaJiDataMgr::CheckGuaJiRedPoint() const {
  if (!GetGuaJiBtnIsOpen()) return false;
  const double interval =
      ParamConfigMgr::Instance().GetFloatParam(static_cast<int32_t>(ResDef::FuncIdDef::GuaJiFetchAwardInterval));
  // The open check above has already ruled out a null record. With a last fetch at 1000 and an
  // interval of 600, the dot lights from 1600 on.
  const int64_t since = static_cast<int64_t>(TimeUtil::GetServerSeconds()) - m_guajiData->LastFetchTime;
  if (interval <= static_cast<double>(since)) return true;
  return CanExchangeExtraStma();
}

}  // namespace LumoGame
