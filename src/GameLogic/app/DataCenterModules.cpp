/*
 * Feeds a fixed list of singletons, one at a time, to the one-argument InitModule of
 * DataCenterSys. The list is mostly the network side of the game's features, along with those data
 * managers that GameApp does not register as systems of its own. Control runs straight down with
 * no branch and no result looked at, so position in the list is the only thing that decides who
 * comes first. DataCenterSys is itself one entry in GameApp's system list, which makes this a
 * second list nested inside that one.
 */
#include "GameLogic/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/bianshen/BianShenNetMgr.h"
#include "GameLogic/bindaccount/BindAccountActNetMgr.h"
#include "GameLogic/braveroad/BraveRoadNetMgr.h"
#include "GameLogic/cavetreasure/DongFuXunBaoNetMgr.h"
#include "GameLogic/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/chapter/SelectChapterDataMgr.h"
#include "GameLogic/community/CommunityDataMgr.h"
#include "GameLogic/customboss/CustomBossNetMgr.h"
#include "GameLogic/danyao/DanYaoDataMgr.h"
#include "GameLogic/elementteam/ElementTeamNetMgr.h"
#include "GameLogic/endless/EndlessDataMgr.h"
#include "GameLogic/fbact/FBActDataMgr.h"
#include "GameLogic/fbact/FBActNetMgr.h"
#include "GameLogic/fireworks/FireworksNetMgr.h"
#include "GameLogic/fiveelementcellar/FiveElementCellarNetMgr.h"
#include "GameLogic/formation/ZhenFaNetMgr.h"
#include "GameLogic/gathering/QYSHDataMgr.h"
#include "GameLogic/gathering/QYSHNetMgr.h"
#include "GameLogic/godtree/GodTreeNetMgr.h"
#include "GameLogic/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/grotto/MysticalGrottoNetMgr.h"
#include "GameLogic/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/guardblitz/ShouWeiShanJiNetMgr.h"
#include "GameLogic/guide/BeginnerGuideNetMgr.h"
#include "GameLogic/head/HeadNetMgr.h"
#include "GameLogic/herocard/QunYingDataMgr.h"
#include "GameLogic/herocard/QunYingNetMgr.h"
#include "GameLogic/holiday/HolidayActNetMgr.h"
#include "GameLogic/home/activity/MainActivityDataMgr.h"
#include "GameLogic/jingmai/JingMaiNetMgr.h"
#include "GameLogic/linggen/LingGenSysMgr.h"
#include "GameLogic/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/lottery/diamondreturn/XianYuHuiKuiNetMgr.h"
#include "GameLogic/lottery/diy_treasury/TimeLuckNetMgr.h"
#include "GameLogic/lottery/luckwheel/LuckWheelNetMgr.h"
#include "GameLogic/lottery/moneytree/ZhaoCaiActNetMgr.h"
#include "GameLogic/lottery/theme_shop/ThemeShopNetMgr.h"
#include "GameLogic/lottery/threeday/ThreeDayNetMgr.h"
#include "GameLogic/lottery/treasurehunt/MysticalTreasureNetMgr.h"
#include "GameLogic/lottery/vault/XianJunBaoKuNetMgr.h"
#include "GameLogic/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/lottery/yongpan/YongPanNetMgr.h"
#include "GameLogic/mail/MailDataMgr.h"
#include "GameLogic/mijing/MiJingNetMgr.h"
#include "GameLogic/model/DataCenterSys.h"
#include "GameLogic/pet/ChongWuDataMgr.h"
#include "GameLogic/player/FuncOpenMgr.h"
#include "GameLogic/privilege/PrivilegeDataMgr.h"
#include "GameLogic/rank/PlayerRankNetMgr.h"
#include "GameLogic/realm/RefineSoulDataMgr.h"
#include "GameLogic/sect/MenPaiDataMgr.h"
#include "GameLogic/shenji/ShenJiNetMgr.h"
#include "GameLogic/shop/AdPlatformDataMgr.h"
#include "GameLogic/shop/ShopDataMgr.h"
#include "GameLogic/skillmap/SkillMapDataMgr.h"
#include "GameLogic/skillmap/SkillMapNetMgr.h"
#include "GameLogic/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/snatch/SnatchTreasureNetMgr.h"
#include "GameLogic/spirit/SpiritNetMgr.h"
#include "GameLogic/spring/SpringActivityNetMgr.h"
#include "GameLogic/storecomment/StoreCommentNetMgr.h"
#include "GameLogic/summon/SummonNetMgr.h"
#include "GameLogic/team/TeamSys.h"
#include "GameLogic/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/teamboss/ExperiencHellNetMgr.h"
#include "GameLogic/tianfu/TianFuNetMgr.h"
#include "GameLogic/tiangong/TianGongNetMgr.h"
#include "GameLogic/totem/PengPengTuTengNetMgr.h"
#include "GameLogic/treasure/FaBaoData.h"
#include "GameLogic/treasure/FaBaoNewNetMgr.h"
#include "GameLogic/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/welfare/WelfareNetMgr.h"
#include "GameLogic/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/welfare/official/SVIPDataMgr.h"
#include "GameLogic/welfare/review/PingLunActUI.h"
#include "GameLogic/welfare/share/ShareDataMgr.h"
#include "GameLogic/welfare/vip/SuperVipUI.h"
#include "GameLogic/wenzhang/WenZhangNetMgr.h"
#include "GameLogic/wing/WingDataMgr.h"
#include "GameLogic/wuguan/WuGuanNetMgr.h"
#include "GameLogic/wuxingling/WuXingLingNetMgr.h"
#include "GameLogic/wxsubscribe/WXSubscribeDataMgr.h"
#include "GameLogic/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameLogic/xiakeroad/XiaKeRoadNetMgr.h"
#include "GameLogic/xiakexing/XiaKeXingNetMgr.h"
#include "GameLogic/xiandao/XDXDDataMgr.h"
#include "GameLogic/xiandao/XDXDNetMgr.h"
#include "GameLogic/xianyuan/XianYuanNetMgr.h"
#include "GameLogic/yybact/YYBActNetMgr.h"

namespace LumoGame {

// Every data module, in the order in which they are initialised and told of a logout.
void DataCenterSys::InitModule() {
  // The no-argument InitModule calls the overload that takes a module, so this is not recursion.
  // Each statement finishes before the next begins, so an instance is fetched only when its turn
  // comes; where Instance() builds on first use, construction follows this order too.
  InitModule(ShopDataMgr::Instance());
  InitModule(MenPaiDataMgr::Instance());
  // The data half of this feature, WelfareDataMgr, is a system in GameApp's list instead. Many
  // features are split that way, and no instance is named in both lists, so look in both before
  // adding one.
  InitModule(WelfareNetMgr::Instance());
  // Here the data manager goes ahead of its network manager, so it has been through InitModule by
  // the time the network side is set up.
  InitModule(QunYingDataMgr::Instance());
  InitModule(QunYingNetMgr::Instance());
  // An entry need not be a data or network manager by name: what counts is that the one-argument
  // InitModule accepts it. FuncOpenMgr and PlayerArrowCtrl further down are other examples.
  InitModule(TeamSys::Instance());
  InitModule(LuckWheelNetMgr::Instance());
  InitModule(FuncOpenMgr::Instance());
  InitModule(SelectChapterDataMgr::Instance());
  InitModule(HeadNetMgr::Instance());
  InitModule(XiaKeXingNetMgr::Instance());
  InitModule(PrivilegeDataMgr::Instance());
  // No include above carries this class's name. PingLunActUI.h is the one for its feature, so that
  // include is not just for a window and should not be dropped as unused.
  InitModule(PingLunActNetMgr::Instance());
  InitModule(BindAccountActNetMgr::Instance());
  // The network manager comes first in this pair, the reverse of the QunYing pair above. Both
  // orders occur in the list, so do not sort the pairs into one pattern without checking what each
  // module does while it is being set up.
  InitModule(FBActNetMgr::Instance());
  InitModule(FBActDataMgr::Instance());
  InitModule(SuperVipNetMgr::Instance());
  InitModule(MailDataMgr::Instance());
  InitModule(FireworksNetMgr::Instance());
  InitModule(YYBActNetMgr::Instance());
  // The DanYao include above names the data manager, which this list does not use; that data
  // manager is registered by GameApp. The include still has to stay for this network manager, as
  // no other include belongs to the feature.
  InitModule(DanYaoNetMgr::Instance());
  InitModule(WingNetMgr::Instance());
  InitModule(TianFuNetMgr::Instance());
  InitModule(PvpNetMsgMgr::Instance());
  InitModule(FaBaoNetMgr::Instance());
  InitModule(ZhaoCaiActNetMgr::Instance());
  InitModule(PlayerRankNetMgr::Instance());
  InitModule(JingMaiNetMgr::Instance());
  InitModule(LingGenNetMgr::Instance());
  InitModule(MiJingNetMgr::Instance());
  InitModule(XianJunBaoKuNetMgr::Instance());
  InitModule(SnatchTreasureNetMgr::Instance());
  InitModule(SnatchTreasureDataMgr::Instance());
  InitModule(BianShenNetMgr::Instance());
  InitModule(CustomBossNetMgr::Instance());
  // The two halves of this feature are far apart: XiaKeRoadNetMgr follows more than forty entries
  // later. Anything it needs from the data side is therefore already set up, but modules in
  // between cannot count on the network half.
  InitModule(XiaKeRoadDataMgr::Instance());
  InitModule(HolidayActNetMgr::Instance());
  // SpiritNetMgr and the SpringActivityNetMgr after it are different features with similar names;
  // the wish page belongs to the second.
  InitModule(SpiritNetMgr::Instance());
  InitModule(SpringActivityNetMgr::Instance());
  InitModule(MysticalTreasureNetMgr::Instance());
  InitModule(FiveElementCellarNetMgr::Instance());
  InitModule(ImmortalCelebrationNetMgr::Instance());
  InitModule(ImmortalCelebrationDataMgr::Instance());
  InitModule(WuXingLingNetMgr::Instance());
  InitModule(XianYuHuiKuiNetMgr::Instance());
  InitModule(ShouWeiShanJiNetMgr::Instance());
  InitModule(DongFuXunBaoNetMgr::Instance());
  InitModule(SummonNetMgr::Instance());
  InitModule(PengPengTuTengNetMgr::Instance());
  InitModule(BeginnerGuideNetMgr::Instance());
  InitModule(YongPanNetMgr::Instance());
  // Listed so that a logout empties the wheel and its presentation flags; the design leaves it out.
  InitModule(YongPanDataMgr::Instance());
  InitModule(TribalCarnivalNetMgr::Instance());
  // Listed so that a logout empties the carnival; the design leaves it out.
  InitModule(TribalCarnivalDataMgr::Instance());
  InitModule(XianYuanNetMgr::Instance());
  InitModule(TimeLuckNetMgr::Instance());
  // From here on, several network managers have only a data manager's header among the includes,
  // for instance SuperMonthCardDataMgr.h for this one and ShareDataMgr.h for ShareNetMgr. Check
  // the whole feature before tidying the include list.
  InitModule(SuperMonthCardNetMgr::Instance());
  InitModule(CommunityNetMgr::Instance());
  InitModule(ElementTeamNetMgr::Instance());
  InitModule(ShareNetMgr::Instance());
  InitModule(WenZhangNetMgr::Instance());
  InitModule(BraveRoadNetMgr::Instance());
  InitModule(TianGongNetMgr::Instance());
  InitModule(WechatInviteNetMgr::Instance());
  InitModule(AdPlatformNetMgr::Instance());
  InitModule(MobileBindAwardNetMgr::Instance());
  InitModule(WXSubscribeNetMgr::Instance());
  InitModule(WeChatGroupBuyNetMgr::Instance());
  // The data half precedes the network half here, and so it does for SkillMap, ExperiencHell, QYSH
  // and XDXD below.
  InitModule(RefineSoulDataMgr::Instance());
  InitModule(RefineSoulNetMgr::Instance());
  InitModule(ChongWuDataMgr::Instance());
  InitModule(SkillMapDataMgr::Instance());
  InitModule(SkillMapNetMgr::Instance());
  // This one comes from the battle level code, not from a feature's data or network folder, so its
  // include path is under battle/level.
  InitModule(PlayerArrowCtrl::Instance());
  InitModule(ExperiencHellDataMgr::Instance());
  InitModule(ExperiencHellNetMgr::Instance());
  InitModule(XiaKeRoadNetMgr::Instance());
  InitModule(MainActivityDataMgr::Instance());
  InitModule(ThemeShopNetMgr::Instance());
  InitModule(OfficialWelfareNetMgr::Instance());
  InitModule(SVIPNetMgr::Instance());
  InitModule(StoreCommentNetMgr::Instance());
  InitModule(EndlessDataMgr::Instance());
  InitModule(WuGuanNetMgr::Instance());
  InitModule(MysticalGrottoNetMgr::Instance());
  // A separate singleton from FaBaoNetMgr far above, with its own header. Both are set up, so
  // replacing one name with the other would list one module twice and drop the other.
  InitModule(FaBaoNewNetMgr::Instance());
  InitModule(GreatAdventureNetMgr::Instance());
  InitModule(QYSHDataMgr::Instance());
  InitModule(QYSHNetMgr::Instance());
  InitModule(TimeLimitBootyNetMgr::Instance());
  InitModule(ShenJiNetMgr::Instance());
  InitModule(ZhenFaNetMgr::Instance());
  InitModule(GodTreeNetMgr::Instance());
  InitModule(XDXDDataMgr::Instance());
  InitModule(XDXDNetMgr::Instance());
  // Last in line, so it runs with every module above already handed over. A module that depends on
  // one in this list must be placed below it.
  InitModule(ThreeDayNetMgr::Instance());
}

}  // namespace LumoGame
