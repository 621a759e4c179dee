/*
 * Moves spirit traffic between the server and the current role. A push goes through one template,
 * which hands it to the SpiritData intake named by the handler and then raises SpiritDataChange,
 * so the open windows read a model that is already updated. A request names its reply type and the
 * method that takes the reply. The reply handlers write nothing to the model: they raise the same
 * event, show a tip or close the formation choice. Init must run first, as the pushes have no
 * handler until then.
 */
#include "GameLogic/growth/spirit/SpiritNetMgr.h"

#include "GameLogic/framework/events/ISpiritUI.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/spirit/SpiritData.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

// The request structs are filled in braces, where a uint32_t may not narrow to a signed field
// without a cast. The bits are kept, so 7 stays 7 while 4294967295 goes out as -1.
int32_t SpiritWireId(uint32_t id) { return static_cast<int32_t>(id); }

void RaiseSpiritDataChange() {
  // With no ISpiritUI to be had, the change goes unannounced and the model still keeps the new
  // data.
  if (auto* ui = GameEvent::Get<ISpiritUI>()) ui->SpiritDataChange();
}

// A push for no logged-in role is dropped; otherwise the intake takes it and the windows redraw.
template <class Rec>
void TakeSpiritPush(const Rec& push, void (SpiritData::*intake)(const Rec&)) {
  PlayerData* player = CurPlayerData();
  if (player == nullptr) return;
  (player->SpiritData().*intake)(push);
  // Has to follow the intake: listeners such as the skill windows read SpiritData inside their
  // handlers and would redraw the old state if told earlier.
  RaiseSpiritDataChange();
}

}  // namespace

void SpiritNetMgr::Init() {
  // The message type given to OnPush selects the handler, so a new kind of push needs its own
  // registration here.
  OnPush<net::CSNotifySpiritData>(&SpiritNetMgr::NotifySpiritData);
  OnPush<net::CSNotifySpiritSkillSlotData>(&SpiritNetMgr::NotifySpiritSkillSlotData);
  OnPush<net::CSNotifySpiritSkillBagData>(&SpiritNetMgr::NotifySpiritSkillBagData);
  OnPush<net::CSNotifySpiritFormatData>(&SpiritNetMgr::NotifySpiritFormatData);
}

void SpiritNetMgr::NotifySpiritData(const net::CSNotifySpiritData& push) {
  // Rec is deduced from both the push and the intake's parameter, so pairing a push with the wrong
  // intake does not compile.
  TakeSpiritPush(push, &SpiritData::UpdateSpiritData);
}

void SpiritNetMgr::NotifySpiritSkillSlotData(const net::CSNotifySpiritSkillSlotData& push) {
  TakeSpiritPush(push, &SpiritData::UpdateSpiritSkillSlotDAta);
}

void SpiritNetMgr::NotifySpiritSkillBagData(const net::CSNotifySpiritSkillBagData& push) {
  TakeSpiritPush(push, &SpiritData::UpdateSpiritSkillBagDAta);
}

void SpiritNetMgr::NotifySpiritFormatData(const net::CSNotifySpiritFormatData& push) {
  TakeSpiritPush(push, &SpiritData::UpdateSpiritFormatDAta);
}

// The request base shows a refusal's text; a reply handler runs only on success.
template <class Res>
void SpiritNetMgr::OnChanged(const Res&) {
  // The reply's content is not read. If the push has not arrived yet, this redraw still shows the
  // old state, and the push raises the event again.
  RaiseSpiritDataChange();
}

void SpiritNetMgr::ActivateSpiritRes(const net::CSActivateSpiritRes&) {
  UIManager::ShowTipMsg(ResDef::TextDefine::ID_LABEL_QYL_ACTIVED_SUC);
  RaiseSpiritDataChange();
}

// The formation push redraws the windows; the reply only closes the choice.
void SpiritNetMgr::SpiritAddFormatRes(const net::CSSpiritAddFormatRes&) {
  if (auto* ui = GameEvent::Get<ISpiritUI>()) ui->ShowSpiritFormatChooseUI(false);
}

void SpiritNetMgr::ActivateSpiritReq(uint32_t spiritId) {
  Request<net::CSActivateSpiritRes>(net::CSActivateSpiritReq{.SpiritID = SpiritWireId(spiritId)},
                                    {this, &SpiritNetMgr::ActivateSpiritRes});
}

void SpiritNetMgr::WearSpiritReq(uint32_t spiritId) {
  Request<net::CSWearSpiritRes>(net::CSWearSpiritReq{.SpiritID = SpiritWireId(spiritId)},
                                {this, &SpiritNetMgr::OnChanged<net::CSWearSpiritRes>});
}

void SpiritNetMgr::UnWearSpiritReq(uint32_t spiritId) {
  Request<net::CSUnWearSpiritRes>(net::CSUnWearSpiritReq{.SpiritID = SpiritWireId(spiritId)},
                                  {this, &SpiritNetMgr::OnChanged<net::CSUnWearSpiritRes>});
}

void SpiritNetMgr::SpiritUpLvReq(uint32_t spiritId) {
  Request<net::CSSpiritUpLvRes>(net::CSSpiritUpLvReq{.SpiritID = SpiritWireId(spiritId)},
                                {this, &SpiritNetMgr::OnChanged<net::CSSpiritUpLvRes>});
}

void SpiritNetMgr::SpiritUpStarReq(uint32_t spiritId, uint32_t itemId) {
  // UseItemID goes without the cast the spirit id needs, because that field can hold a uint32_t as
  // it is.
  Request<net::CSSpiritUpStarRes>(net::CSSpiritUpStarReq{.SpiritID = SpiritWireId(spiritId), .UseItemID = itemId},
                                  {this, &SpiritNetMgr::OnChanged<net::CSSpiritUpStarRes>});
}

void SpiritNetMgr::SpiritEquipSkillReq(uint32_t skillId, int32_t slot) {
  Request<net::CSSpiritEquipSkillRes>(net::CSSpiritEquipSkillReq{.SkillID = SpiritWireId(skillId), .SkillSlot = slot},
                                      {this, &SpiritNetMgr::OnChanged<net::CSSpiritEquipSkillRes>});
}

void SpiritNetMgr::SpiritUnEquipSkillReq(int32_t slot) {
  Request<net::CSSpiritUnEquipSkillRes>(net::CSSpiritUnEquipSkillReq{.SkillSlot = slot},
                                        {this, &SpiritNetMgr::OnChanged<net::CSSpiritUnEquipSkillRes>});
}

void SpiritNetMgr::SpiritSkillUpLvReq(uint32_t skillId) {
  Request<net::CSSpiritSkillUpLvRes>(net::CSSpiritSkillUpLvReq{.SkillID = SpiritWireId(skillId)},
                                     {this, &SpiritNetMgr::OnChanged<net::CSSpiritSkillUpLvRes>});
}

void SpiritNetMgr::SpiritUnlockSkillSlotReq(uint32_t itemId, int32_t slot) {
  // One request carries one item; the unlock window calls this once for each item chosen.
  Request<net::CSSpiritUnlockSkillSlotRes>(
      net::CSSpiritUnlockSkillSlotReq{.ItemID = SpiritWireId(itemId), .SkillSlot = slot},
      {this, &SpiritNetMgr::OnChanged<net::CSSpiritUnlockSkillSlotRes>});
}

void SpiritNetMgr::SpiritAddFormatReq(int32_t formatId, uint32_t spiritId, uint32_t replaceSpiritId) {
  // The reply goes to SpiritAddFormatRes instead of OnChanged, so success closes the choice window
  // and raises no redraw itself.
  Request<net::CSSpiritAddFormatRes>(
      net::CSSpiritAddFormatReq{
          .FormatID = formatId, .SpiritID = SpiritWireId(spiritId), .ReplaceSpiritID = SpiritWireId(replaceSpiritId)},
      {this, &SpiritNetMgr::SpiritAddFormatRes});
}

}  // namespace LumoGame
