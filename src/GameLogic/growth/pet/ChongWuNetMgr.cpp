/*
 * Sends pet requests through NetMgrBase and turns what comes back into data updates, tips and UI
 * events. The pet push registered in RegCmdHandle goes straight into ChongWuDataMgr, so requests
 * that pass no handler depend on it to show their result. The other requests pass a Reply handler
 * that shows a tip or updates the data, and the battle and wear handlers change ChongWuDataMgr
 * before they notify the UI.
 */
#include "GameLogic/growth/pet/ChongWuNetMgr.h"

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/events/IChongWuUI.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/growth/pet/ChongWuConfigMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"

namespace LumoGame {

using ResDef::TextDefine;

// Builds a handler that ignores the reply's contents and shows one fixed tip. The text id is
// captured by value because the handler runs after the request method has returned.
template <class Res>
NetMgrBase::Reply<Res> ChongWuNetMgr::SuccessTip(ResDef::TextDefine text) {
  return Reply<Res>(this, [text](const Res&) { UIManager::ShowTipMsg(text); });
}

void ChongWuNetMgr::RegCmdHandle() { OnPush<net::CSNotifyPetData>(&ChongWuNetMgr::HandlePetNotifyData); }

void ChongWuNetMgr::HandlePetNotifyData(const net::CSNotifyPetData& push) { ChongWuDataMgr::Instance().Update(push); }

// The push that follows carries the new level.
void ChongWuNetMgr::PetUpgradeReq(uint32_t petId) {
  Request<net::CSPetUpgradeRes>(net::CSPetUpgradeReq{.PetID = petId});
}

void ChongWuNetMgr::PetUpQualityReq(uint32_t petId) {
  Request<net::CSPetUpQualityRes>(net::CSPetUpQualityReq{.PetID = petId},
                                  SuccessTip<net::CSPetUpQualityRes>(TextDefine::LabelId21180138));
}

void ChongWuNetMgr::PetResetLevelReq(uint32_t petId) {
  Request<net::CSPetResetLevelRes>(net::CSPetResetLevelReq{.PetID = petId},
                                   SuccessTip<net::CSPetResetLevelRes>(TextDefine::LabelId21180139));
}

void ChongWuNetMgr::PetHuanHuaReq(uint32_t petId, uint32_t huanHuaId) {
  Request<net::CSPetHuanHuaRes>(net::CSPetHuanHuaReq{.PetID = petId, .HuanHuaID = huanHuaId},
                                SuccessTip<net::CSPetHuanHuaRes>(TextDefine::LabelId21180140));
}

void ChongWuNetMgr::PetBattleReq(uint32_t petId, uint8_t slot) {
  Request<net::CSPetBattleRes>(
      net::CSPetBattleReq{.PetID = petId, .Slot = slot},
      Reply<net::CSPetBattleRes>(this, [petId](const net::CSPetBattleRes& res) {
        // A petId of 0 gets its own tip: PetBattleReq(0, 1) shows LabelId21180141, while
        // PetBattleReq(5, 1) shows LabelId21180142.
        UIManager::ShowTipMsg(petId == 0 ? TextDefine::LabelId21180141 : TextDefine::LabelId21180142);
        // The battle list is updated before the event goes out, since ChongWuPage redraws its
        // cards from that list on ChongWuDatasUpdate.
        ChongWuDataMgr::Instance().UpdateBattleList(res);
        if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ChongWuDatasUpdate();
      }));
}

void ChongWuNetMgr::PetActiveReq(uint32_t petId) {
  Request<net::CSPetActiveRes>(net::CSPetActiveReq{.PetID = petId},
                               Reply<net::CSPetActiveRes>(this, [petId](const net::CSPetActiveRes&) {
                                 UIManager::ShowTipMsg(TextDefine::LabelId21180140);
                                 // The pet shown is the one asked for, captured from the request;
                                 // the reply's contents are not read.
                                 if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->ShowChongWuCatchUIByPetID(petId);
                               }));
}

// The worn model follows at once; the push that follows confirms it.
void ChongWuNetMgr::PetHuanHuaWearReq(uint32_t petId, uint32_t huanHuaId) {
  Request<net::CSPetWearHuanHuaRes>(
      net::CSPetWearHuanHuaReq{.PetID = petId, .HuanHuaID = huanHuaId},
      Reply<net::CSPetWearHuanHuaRes>(this, [petId, huanHuaId](const net::CSPetWearHuanHuaRes&) {
        ChongWuInfo* info = ChongWuDataMgr::Instance().GetChongWuInfo(petId);
        // Without data for this pet there is no model to change, and the UI is not told of a new
        // skin either.
        if (info == nullptr) return;
        const ResDef::PetHuanHuaConfig* skin = ChongWuConfigMgr::Instance().GetPetHuanHuaConfig(petId, huanHuaId);
        const ResDef::PetBaseConfig* base = info->BaseConfig();
        // The skin's model wins. Without a skin row the pet's base model is used, and 0 if the
        // base row is missing too; huanHuaId is stored in all three cases.
        info->SetModelID(skin != nullptr ? skin->ModelID : (base == nullptr ? 0 : base->ModelID), huanHuaId);
        if (auto* ui = GameEvent::Get<IChongWuUI>()) ui->PetWearSucess(huanHuaId);
      }));
}

void ChongWuNetMgr::PetHuanHuaUpStarReq(uint32_t petId, uint32_t huanHuaId) {
  Request<net::CSPetHuanHuaUpStarRes>(net::CSPetHuanHuaUpStarReq{.PetID = petId, .HuanHuaID = huanHuaId});
}

}  // namespace LumoGame
