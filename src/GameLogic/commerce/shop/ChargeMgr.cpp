/*
 * Takes a purchase from the order to the payment, and shows the goods once the server confirms it.
 * StartCharge requests an order over HTTP, OnCreateOrder checks the answer, and PayOrder sends the
 * player to a web page, the SDK or, on the desktop, a simulated payment. None of these steps
 * grants anything: the reward window and the reports wait for the server's push in
 * OnNotifyChargeSucc. The counter m_order links an answer and a timer to the wait they belong to,
 * so whichever comes second is ignored.
 */
#include "GameLogic/commerce/shop/ChargeMgr.h"

#include <array>
#include <cmath>
#include <random>

#include "GameBase/json/ZJson.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoDataMgr.h"
#include "GameLogic/commerce/shop/AdType.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/framework/boot/ReleaseUtil.h"
#include "GameLogic/framework/config/LocalizationManager.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/events/ICommUI.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/platform/EventLogReport.h"
#include "GameLogic/framework/platform/ZEventLogReport.h"
#include "GameLogic/framework/platform/ZPlatform.h"
#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/session/AccountAuthMgr.h"
#include "GameLogic/framework/session/PlatformConfigMgr.h"
#include "GameLogic/framework/session/WorldDirMgr.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "GameProto/net/Common.h"
#include "GameProto/res/TextDefine.h"

namespace LumoGame {

namespace {

using ResDef::TextDefine;

constexpr int32_t kSdkChargeMsg = 18;
constexpr int32_t kSdkHeroTokenMsg = 26;
// Goods of this type send a second SDK message after the charge message.
constexpr uint8_t kHeroTokenGoods = 3;
// PayOrder limits the package id to the indexes 0 to 4 with this.
constexpr int32_t kPackageIds = 5;

// The goods' own list holds a pack's base diamonds, while the notice counts every diamond that arrived, a first
// purchase's extra included: the extra is shown on the first diamond line. A notice that counts fewer changes nothing.
net::CSBootyAwardList ShownRewards(const net::CSGoodsInfoEntry& goods, int32_t addDiamond) {
  constexpr auto kDiamond = static_cast<int32_t>(net::BootyItemType::BOOTY_ITEM_TYPE_DIAMOND);
  // A copy, so the shop's own entry keeps its base amounts for the next purchase.
  net::CSBootyAwardList shown = goods.BootyList;
  int32_t listed = 0;
  net::CSBootyAwardItem* first = nullptr;
  for (net::CSBootyAwardItem& award : shown.AwardItem) {
    if (award.AwardItemType != kDiamond) continue;
    listed += award.AwardItemCnt;
    if (first == nullptr) first = &award;
  }
  // With diamond lines of 60 and 30 and a notice of 150, the missing 60 go on the first line,
  // which then shows 120. A list without a diamond line stays as it is.
  if (first != nullptr && addDiamond > listed) first->AwardItemCnt += addDiamond - listed;
  return shown;
}

// A cave treasure pack's award comes with the event's own answer after payment, which shows it: showing the goods'
// list here as well would list the award twice in one window.
bool EventShowsTheAward(uint32_t goodsId) {
  // HasInstance comes first, so the event's manager is asked only if it already exists.
  return DongFuXunBaoDataMgr::HasInstance() && DongFuXunBaoDataMgr::Instance().IsGiftPackGoods(goodsId);
}

void Tip(TextDefine text, std::vector<std::string> args = {}) {
  UIManager::ShowTipMsg(static_cast<int32_t>(text), args);
}

// The name fills the order error tip; a result not listed here appears as its number.
std::string ResultName(CSMsgResult result) {
  switch (result) {
    case CSMsgResult::NoError:
      return "NoError";
    case CSMsgResult::NetworkError:
      return "NetworkError";
    case CSMsgResult::InternalError:
      return "InternalError";
    case CSMsgResult::MsgTimeOut:
      return "MsgTimeOut";
    case CSMsgResult::PingTimeOut:
      return "PingTimeOut";
  }
  return std::to_string(static_cast<int32_t>(result));
}

// A JSON number, or a number written as text; 0 for anything else.
int64_t NumberOf(const ZJsonData& node, const std::string& key) {
  const ZJsonDict* dict = node.DictData();
  const ZJsonValue* value = dict ? dict->Find(key) : nullptr;
  if (value == nullptr) return 0;
  if (const auto* v = std::get_if<int64_t>(value)) return *v;
  if (const auto* v = std::get_if<int32_t>(value)) return *v;
  // A fraction is cut off towards zero: 1.9 reads as 1.
  if (const auto* v = std::get_if<double>(value)) return static_cast<int64_t>(*v);
  if (const auto* v = std::get_if<std::string>(value)) {
    try {
      // Reads the leading digits, so "12ab" gives 12. Text without a number and text out of range
      // both throw, and both give 0.
      return std::stoll(*v);
    } catch (const std::exception&) {
      return 0;
    }
  }
  return 0;
}

// The server may send an id as text or as a number. When the text getter throws a cast error, the
// value is read as a number and written out, so 123 becomes "123".
std::string TextOf(const ZJsonData& node, const std::string& key) {
  try {
    return node.GetStringDataByKey(key).value_or("");
  } catch (const ZJsonCastError&) {
    return std::to_string(NumberOf(node, key));
  }
}

// Server-sent addresses open only as web pages, and never through a shell.
void OpenWebPage(const std::string& url) {
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    ZLogger::Warning("charge: refused to open an address that is not a web page: {0}", url);
    return;
  }
  ReleaseUtil::OpenUrl(url);
}

// Serves both kinds of web payment: the page named in the order's answer and the switch charge
// page. The callers pass different app ids.
std::string PayPageUrl(const std::string& base, uint32_t goodId, const std::string& orderId, int32_t appId) {
  HttpRequestUrl url(base);
  url.AddParam("productid", std::to_string(goodId));
  url.AddParam("app_order_id", orderId);
  url.AddParam("appid", std::to_string(appId));
  return url.UrlFullPath();
}

// Makes a random version 4 UUID. The generator is seeded once and shared by all calls without a
// lock, so calls have to stay on one thread.
std::string NewGuid() {
  static std::mt19937_64 random{std::random_device{}()};
  std::array<uint8_t, 16> bytes{};
  for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random());
  // Fixes the version and variant bits the UUID format asks for and leaves the others random: 0xB7
  // in byte 6 becomes 0x47, and 0xD5 in byte 8 becomes 0x95.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < bytes.size(); ++i) {
    // The hyphens fall before bytes 4, 6, 8 and 10, which gives groups of 8, 4, 4, 4 and 12
    // digits.
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0F];
  }
  return text;
}

// A whole price prints without decimals.
std::string PriceText(float price) {
  if (price == std::floor(price)) return std::to_string(static_cast<int64_t>(price));
  return lumo::Format("{0}", price);
}

uint64_t RoleId() {
  const CurrentRole* role = DataCenterSys::Instance().CurPlayerData();
  return role ? role->m_roleID : 0;
}

// The SDK's pay call carries the order alone in the base language, and the product with it in any other.
std::string PayExtra(const std::string& productId, const std::string& orderId) {
  if (!LocalizationManager::Instance().NeedTranslate()) return orderId;
  ZJsonData data;
  data.AddDictData("PlatformID", productId);
  data.AddDictData("OrderID", orderId);
  // If the text cannot be built, the bare order id is passed, so the payment still names its
  // order.
  return ZJson::Serialize(data).value_or(orderId);
}

}  // namespace

// The push is subscribed on construction, so the manager has to exist before a payment is
// confirmed, even if no charge was started in this session.
ChargeMgr::ChargeMgr() { OnPush(&ChargeMgr::OnNotifyChargeSucc); }

// A missing account does not stop the request: the platform id then goes out as 0 and the channel
// as empty text. A switch charge sends "h5" as its platform whatever the account is.
std::string ChargeMgr::OrderUrl(const std::string& base, uint32_t goodID, bool isSwithCharge) {
  DataCenterSys& center = DataCenterSys::Instance();
  const AuthAccountObject* account = center.AuthMgr().CurrAuthAccount();
  HttpRequestUrl url(base);
  url.AddParam("statistics_name", ZZavLib::GetStatisticsName());
  center.AddRoleLogin(url);  // the order is the account's own by its login key, as the web side's other requests
  url.AddParam("goodid", std::to_string(goodID));
  url.AddParam("platformid", isSwithCharge ? "h5" : std::to_string(account ? account->channeltype : 0));
  url.AddParam("channel", account ? account->channelname : "");
  url.AddParam("device_id", ZZavLib::GetDeviceID());
  url.AddParam("real_channel", ZZavLib::GetChannelName());
  url.AddParam("pid", std::to_string(ZZavLib::GetPackageID()));
  url.AddParam("roleid", std::to_string(RoleId()));
  return url.UrlFullPath();
}

void ChargeMgr::StartCharge(uint32_t goodID, bool isSwithCharge, const std::string& swithUrl) {
  if (GameClient::Instance().AppliesLateAnswer()) {
    // Reached from an answer whose time-out told the player a request failed: the player asks again.
    ZLogger::Warning("a late answer starts no charge: goods {0}", goodID);
    return;
  }
  // Looked up before the wait begins, so a missing address ends in a tip without the overlay
  // having appeared.
  const auto base = PlatformConfigMgr::Instance().CreateOrderUrl();
  if (!base) {
    Tip(TextDefine::LabelId21180208);
    return;
  }
  // The answer's handler captures this number and compares it with m_order, to tell whether its
  // wait is still the current one.
  const uint32_t order = BeginOrderWait();
  ZHttpRequest::Request(OrderUrl(*base, goodID, isSwithCharge),
                        {this,
                         [this, order, isSwithCharge, swithUrl](CSMsgResult result, const std::string& text) {
                           if (order != m_order) return;  // told as late already
                           // Ends the wait before the answer is handled, so the overlay is gone
                           // when a tip or payment page opens, and the timer finds a changed
                           // number.
                           EndOrderWait();
                           OnCreateOrder(result, text, isSwithCharge, swithUrl);
                         }},
                        0, false);
}

// The order is waited for under the touch-blocking overlay for the order's time-out, and no longer: an order not
// made by then is told as timed out, and its answer, should it come later, pays nothing.
uint32_t ChargeMgr::BeginOrderWait() {
  // Ends an earlier wait first. Its number is then out of date, so the answer to a previous order
  // is dropped when a new charge starts.
  EndOrderWait();
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->ShowAsyncWaitUI(kOrderWaitName);
  // Must be read after EndOrderWait has raised the counter. If m_order was 4, this wait gets 5;
  // the first of answer and timer to arrive matches 5 and raises it to 6, so the other no longer
  // matches.
  const uint32_t order = m_order;
  m_orderTimer = GameTimerMgr::Instance().CreateUnscaleOnceTimer(
      "ChargeOrder", kOrderSeconds, {this, [this, order] {
                                       if (order != m_order) return;
                                       EndOrderWait();
                                       // The time-out takes the same path as a network failure.
                                       // The result is tested first there, so the empty text and
                                       // address are not used.
                                       OnCreateOrder(CSMsgResult::PingTimeOut, {}, false, {});
                                     }});
  return order;
}

void ChargeMgr::EndOrderWait() {
  // Raising the counter is what cancels the wait: a request already sent is not withdrawn, but its
  // answer no longer matches. This runs with no wait open as well, since BeginOrderWait calls it
  // first.
  ++m_order;
  GameTimerMgr::Instance().DestroyTimer(m_orderTimer);
  if (auto* comm = GameEvent::Get<ICommUI>()) comm->RemoveAsyncWaitRecord(kOrderWaitName);
}

// Each check ends the purchase with its own tip, and nothing is paid until all have passed.
void ChargeMgr::OnCreateOrder(CSMsgResult result, const std::string& text, bool isSwithCharge,
                              const std::string& swithUrl) {
  if (result != CSMsgResult::NoError) return Tip(TextDefine::ID_CHARGE_CREATE_ORDER_NET_ERROR, {ResultName(result)});
  ZJsonNode reply = ZJson::Deserialize(text);
  if (!reply || !reply->IsTableType()) return Tip(TextDefine::ID_CHARGE_PARSE_CREATE_ORDER_JSON_ERROR);
  if (!reply->ContainsKey("ret")) return Tip(TextDefine::LabelId21180208);
  // The code may come as a number or as text; anything but 0 is shown to the player as the reason.
  if (const int64_t ret = NumberOf(*reply, "ret"); ret != 0) {
    return Tip(TextDefine::ID_CHARGE_CREATE_ORDER_RET_ERROR, {std::to_string(ret)});
  }
  if (!reply->ContainsKey("OrderID")) return Tip(TextDefine::LabelId21180208);
  const std::string orderId = TextOf(*reply, "OrderID");
  if (orderId.empty()) return Tip(TextDefine::ID_CHARGE_CREATE_ORDER_EMPTY, {"0"});
  // The goods come from the answer and not from the request. They must be known to the shop,
  // because the payment needs their price, name and product id.
  const auto goodId = static_cast<uint32_t>(NumberOf(*reply, "goodid"));
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(goodId);
  if (goods == nullptr) return Tip(TextDefine::ID_CHARGE_GET_GOODS_INFO_FAILED, {std::to_string(goodId)});
  // A page named by the answer takes precedence over the SDK, the switch charge and the desktop's
  // simulated payment. It returns before PayOrder, so ClickChargeBtn is not reported for it.
  if (const std::string page = TextOf(*reply, "newItemID"); !page.empty()) {
    OpenWebPage(PayPageUrl(page, goodId, orderId, OrderPageAppId));
    return;
  }
  PayOrder(*goods, orderId, isSwithCharge, swithUrl);
}

void ChargeMgr::PayOrder(const net::CSGoodsInfoEntry& goods, const std::string& orderId, bool isSwithCharge,
                         const std::string& swithUrl) {
  // Tested before the switch charge, so on the desktop even that is paid through the simulator.
  if (ZPlatform::IsPcOrEditorPlatform()) {
    SimulatorPay(static_cast<float>(goods.Price), orderId);
  } else if (ZZavLib::IsSDKVersion()) {
    if (isSwithCharge) {
      OpenWebPage(PayPageUrl(swithUrl, goods.GoodsID, orderId, WebPayAppId));
    } else {
      // The product id depends on the installed package. The package id is limited to the list: 7
      // takes entry 4, and -1 takes entry 0.
      const std::string& productId =
          goods.PlatformID[static_cast<size_t>(std::clamp(ZZavLib::GetPackageID(), 0, kPackageIds - 1))];
      const std::string extra = PayExtra(productId, orderId);
      ZZavLib::Pay(std::to_string(goods.GoodsID), productId, goods.Name,
                   PlatformConfigMgr::Instance().PayUrl().value_or(""), 1, static_cast<float>(goods.Price), extra);
    }
  } else {
    // Neither desktop nor SDK: no payment starts, so the click is not reported either.
    return;
  }
  ZEventLogReport::ClickChargeBtn();
}

// Calls the pay address directly, as no SDK takes part on the desktop. A new order_id is made for
// each call, while app_order_id names the order created before. No handler is given for the
// answer; success shows through OnNotifyChargeSucc.
void ChargeMgr::SimulatorPay(float price, const std::string& app_order_id) {
  const auto base = PlatformConfigMgr::Instance().PayUrl();
  if (!base) return;
  HttpRequestUrl url(*base);
  url.AddParam("order_id", NewGuid());
  url.AddParam("app_order_id", app_order_id);
  url.AddParam("amount", PriceText(price));
  ZHttpRequest::Request(url.UrlFullPath(), {}, 0, false);
}

void ChargeMgr::OnNotifyChargeSucc(const net::CSNotifyChargeSucc& notify) {
  const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(notify.GoodID);
  // Goods the shop does not know give neither a reward window nor a report.
  if (goods == nullptr) return;
  if (auto* comm = GameEvent::Get<ICommUI>(); comm != nullptr && !EventShowsTheAward(notify.GoodID))
    comm->ShowGetRewardUI(ShownRewards(*goods, notify.AddDiamond), false, false, AdType::AD_TYPE_SIGN);
  // The window above shows on every platform and for coupons too; only SDK builds go on to report,
  // and only purchases made without a coupon.
  if (!ZZavLib::IsSDKVersion() || notify.IsCoupon != 0) return;
  ReportToSdk(notify, *goods);
}

// The SDK message carries the order number as "OrderID" and the order id as "OrderNo"; the report the other way
// round. Both readers rely on it.
void ChargeMgr::ReportToSdk(const net::CSNotifyChargeSucc& notify, const net::CSGoodsInfoEntry& goods) {
  ZJsonData message;
  message.AddDictData("GoodID", std::to_string(goods.GoodsID));
  message.AddDictData("Price", std::to_string(goods.Price));
  message.AddDictData("OrderID", std::to_string(notify.OrderNo));
  message.AddDictData("OrderNo", notify.OrderID);
  message.AddDictData("Name", goods.Name);
  message.AddDictData("Money", std::to_string(notify.Money));
  message.AddDictData("GoodName", notify.GoodName);
  message.AddDictData("Currency", notify.CurrencyType);
  ZZavLib::DealMessage(kSdkChargeMsg, ZJson::Serialize(message).value_or(""));
  if (goods.GoodType == kHeroTokenGoods) ZZavLib::DealMessage(kSdkHeroTokenMsg, "");
  // Without a player the role fields are sent as empty text, so that they can be told from a real
  // id or level of 0.
  const PlayerData* player = CurPlayerData();
  DataCenterSys& center = DataCenterSys::Instance();
  ReportParams report;
  report.Set("WorldId", std::to_string(center.DirMgr().LoginWorldId()));
  report.Set("RoleID", player ? std::to_string(RoleId()) : "");
  report.Set("RoleLevel", player ? std::to_string(player->Level()) : "");
  report.Set("RoleName", player ? player->roleName : "");
  report.Set("GoodID", std::to_string(goods.GoodsID));
  report.Set("Price", std::to_string(goods.Price));
  report.Set("OrderID", notify.OrderID);
  report.Set("OrderNo", std::to_string(notify.OrderNo));
  report.Set("Money", std::to_string(notify.Money));
  report.Set("GoodName", notify.GoodName);
  report.Set("Currency", notify.CurrencyType);
  ZEventLogReport::ChargeSucOrderInfo(report);
}

}  // namespace LumoGame
