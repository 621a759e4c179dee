/*
 * Passes formation messages between the server and the client: pushes are handed on to
 * ZhenFaDataMgr, and player actions go out as requests. None of the request methods touches the
 * local data, so a successful reply by itself changes nothing but the tip on screen. Init has to
 * run before the first push, as it registers the three handlers.
 */
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"

#include <algorithm>

#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameLogic/martial/formation/ZhenFaDataMgr.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

// The most entries one decompose request carries; the rest is cut off, not sent in a second
// request.
constexpr size_t kMaxDecomposeKinds = 50;

}  // namespace

void ZhenFaNetMgr::Init() {
  OnPush<net::CSNotifyZhenFaData>(&ZhenFaNetMgr::NotifyZhenFaData);
  OnPush<net::CSNotifyVolumeData>(&ZhenFaNetMgr::NotifyZhenFaVolumeData);
  OnPush<net::CSNotifyVolumeChipData>(&ZhenFaNetMgr::NotifyZhenFaVolumeChipData);
}

void ZhenFaNetMgr::NotifyZhenFaData(const net::CSNotifyZhenFaData& push) {
  ZhenFaDataMgr::Instance().UpdateZhenFaData(&push);
}

void ZhenFaNetMgr::NotifyZhenFaVolumeData(const net::CSNotifyVolumeData& push) {
  ZhenFaDataMgr::Instance().UpdateVolumeData(&push);
}

void ZhenFaNetMgr::NotifyZhenFaVolumeChipData(const net::CSNotifyVolumeChipData& push) {
  ZhenFaDataMgr::Instance().UpdateVolumeChipData(&push);
}

// A success shows its tip; the request base shows a refusal's text.
template <class Res, class Req>
void ZhenFaNetMgr::RequestWithTip(Req request, int32_t successTip) {
  // Res cannot be deduced and must be named by the caller, while Req follows from the argument.
  // The callback captures just the tip number, by value, so it does not depend on the request,
  // which has been moved away by then.
  Request<Res>(std::move(request),
               {this, [successTip](const Res&) { UIManager::ShowTipMsg(G::R(static_cast<TextDefine>(successTip))); }});
}

void ZhenFaNetMgr::ZhenFaActivateReq(uint32_t zhenFaId) {
  RequestWithTip<net::CSZhenFaActivateRes>(net::CSZhenFaActivateReq{.ZhanFaID = zhenFaId},
                                           static_cast<int32_t>(TextDefine::LabelId21180351));
}

void ZhenFaNetMgr::ZhenFaInsetReq(uint32_t zhenFaId, int32_t slot) {
  RequestWithTip<net::CSZhenFaInsetRes>(net::CSZhenFaInsetReq{.ZhanFaID = zhenFaId, .Slot = slot},
                                        static_cast<int32_t>(TextDefine::LabelId21180352));
}

void ZhenFaNetMgr::ZhenFaEnhanceReq(uint32_t zhenFaId) {
  RequestWithTip<net::CSZhenFaEnhanceRes>(net::CSZhenFaEnhanceReq{.ZhanFaID = zhenFaId},
                                          static_cast<int32_t>(TextDefine::LabelId21180353));
}

// Names only the formation, so the choice of slots is left to the server. Success shows the same
// tip as a single inset.
void ZhenFaNetMgr::ZhenFaAutoInsetReq(uint32_t zhenFaId) {
  RequestWithTip<net::CSZhenFaAutoInsetRes>(net::CSZhenFaAutoInsetReq{.ZhanFaID = zhenFaId},
                                            static_cast<int32_t>(TextDefine::LabelId21180352));
}

// Sends without testing level, stars or items; ZhenFaWakeUpPanelUI::OnClickWakeUp does that before
// it calls.
void ZhenFaNetMgr::ZhenFaWakeUpReq(uint32_t zhenFaId) {
  RequestWithTip<net::CSZhenFaWakeUpRes>(net::CSZhenFaWakeUpReq{.ZhanFaID = zhenFaId},
                                         static_cast<int32_t>(TextDefine::LabelId21180354));
}

// The message is filled with the volume before the slot, because C++ wants named initializers in
// the order of the fields, while the parameters have the slot first.
void ZhenFaNetMgr::ZhenFaComposeReq(uint32_t zhenFaId, int32_t slot, uint32_t volumeId) {
  RequestWithTip<net::CSZhenFaComposeRes>(
      net::CSZhenFaComposeReq{.ZhanFaID = zhenFaId, .VolumeID = volumeId, .Slot = slot},
      static_cast<int32_t>(TextDefine::LabelId21180355));
}

// Copies the entries in list order up to the limit: 60 entries send the first 50, 3 send all 3,
// and an empty list still sends a request with no entries.
void ZhenFaNetMgr::ZhenFaDecomposeReq(const std::vector<net::CSDecomposeEntry>& entries) {
  net::CSZhenFaDecomposeReq req;
  req.DecomposeList.assign(entries.begin(),
                           entries.begin() + static_cast<std::ptrdiff_t>(std::min(entries.size(), kMaxDecomposeKinds)));
  RequestWithTip<net::CSZhenFaDecomposeRes>(std::move(req), static_cast<int32_t>(TextDefine::LabelId21180356));
}

}  // namespace LumoGame
