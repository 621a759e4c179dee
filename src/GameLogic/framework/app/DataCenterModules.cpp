/*
 * Hands the data modules to DataCenterSys by passing each singleton to the one-argument
 * InitModule, one after another. The overload defined here keeps no state and makes no choice, so
 * the sequence of statements is its whole behaviour. Some features have both their NetMgr and
 * their DataMgr in this list; others have only the NetMgr here, while GameApp registers the
 * DataMgr as a logic system. A new module needs its include and one line, placed with regard to
 * the modules it relies on during set-up or logout.
 */
#include "GameLogic/activities/braveroad/BraveRoadNetMgr.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoNetMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationDataMgr.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationNetMgr.h"
#include "GameLogic/activities/fbact/FBActDataMgr.h"
#include "GameLogic/activities/fbact/FBActNetMgr.h"
#include "GameLogic/activities/fireworks/FireworksNetMgr.h"
#include "GameLogic/activities/gathering/QYSHDataMgr.h"
#include "GameLogic/activities/gathering/QYSHNetMgr.h"
#include "GameLogic/activities/greatadventure/GreatAdventureNetMgr.h"
#include "GameLogic/activities/holiday/HolidayActNetMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalDataMgr.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalNetMgr.h"
#include "GameLogic/activities/lottery/diamondreturn/XianYuHuiKuiNetMgr.h"
#include "GameLogic/activities/lottery/diy_treasury/TimeLuckNetMgr.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelNetMgr.h"
#include "GameLogic/activities/lottery/moneytree/ZhaoCaiActNetMgr.h"
#include "GameLogic/activities/lottery/theme_shop/ThemeShopNetMgr.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayNetMgr.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureNetMgr.h"
#include "GameLogic/activities/lottery/vault/XianJunBaoKuNetMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanDataMgr.h"
#include "GameLogic/activities/lottery/yongpan/YongPanNetMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureDataMgr.h"
#include "GameLogic/activities/snatch/SnatchTreasureNetMgr.h"
#include "GameLogic/activities/spring/SpringActivityNetMgr.h"
#include "GameLogic/combat/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/combat/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/combat/skillmap/SkillMapDataMgr.h"
#include "GameLogic/combat/skillmap/SkillMapNetMgr.h"
#include "GameLogic/commerce/bindaccount/BindAccountActNetMgr.h"
#include "GameLogic/commerce/community/CommunityDataMgr.h"
#include "GameLogic/commerce/groupbuy/WeChatGroupBuyDataMgr.h"
#include "GameLogic/commerce/privilege/PrivilegeDataMgr.h"
#include "GameLogic/commerce/shop/AdPlatformDataMgr.h"
#include "GameLogic/commerce/shop/ShopDataMgr.h"
#include "GameLogic/commerce/storecomment/StoreCommentNetMgr.h"
#include "GameLogic/commerce/wechatinvite/WechatInviteDataMgr.h"
#include "GameLogic/commerce/welfare/WelfareNetMgr.h"
#include "GameLogic/commerce/welfare/booty/TimeLimitBootyDataMgr.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardDataMgr.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardDataMgr.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareDataMgr.h"
#include "GameLogic/commerce/welfare/official/SVIPDataMgr.h"
#include "GameLogic/commerce/welfare/review/PingLunActUI.h"
#include "GameLogic/commerce/welfare/share/ShareDataMgr.h"
#include "GameLogic/commerce/welfare/vip/SuperVipUI.h"
#include "GameLogic/commerce/wxsubscribe/WXSubscribeDataMgr.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingNetMgr.h"
#include "GameLogic/commerce/yybact/YYBActNetMgr.h"
#include "GameLogic/framework/model/DataCenterSys.h"
#include "GameLogic/framework/player/FuncOpenMgr.h"
#include "GameLogic/growth/bianshen/BianShenNetMgr.h"
#include "GameLogic/growth/danyao/DanYaoDataMgr.h"
#include "GameLogic/growth/herocard/QunYingDataMgr.h"
#include "GameLogic/growth/herocard/QunYingNetMgr.h"
#include "GameLogic/growth/jingmai/JingMaiNetMgr.h"
#include "GameLogic/growth/linggen/LingGenSysMgr.h"
#include "GameLogic/growth/pet/ChongWuDataMgr.h"
#include "GameLogic/growth/spirit/SpiritNetMgr.h"
#include "GameLogic/growth/summon/SummonNetMgr.h"
#include "GameLogic/growth/tianfu/TianFuNetMgr.h"
#include "GameLogic/growth/tiangong/TianGongNetMgr.h"
#include "GameLogic/growth/treasure/FaBaoData.h"
#include "GameLogic/growth/treasure/FaBaoNewNetMgr.h"
#include "GameLogic/growth/wenzhang/WenZhangNetMgr.h"
#include "GameLogic/growth/wing/WingDataMgr.h"
#include "GameLogic/growth/wuxingling/WuXingLingNetMgr.h"
#include "GameLogic/homeroad/chapter/SelectChapterDataMgr.h"
#include "GameLogic/homeroad/guide/BeginnerGuideNetMgr.h"
#include "GameLogic/homeroad/home/activity/MainActivityDataMgr.h"
#include "GameLogic/martial/formation/ZhenFaNetMgr.h"
#include "GameLogic/martial/realm/RefineSoulDataMgr.h"
#include "GameLogic/martial/shenji/ShenJiNetMgr.h"
#include "GameLogic/martial/wuguan/WuGuanNetMgr.h"
#include "GameLogic/modes/customboss/CustomBossNetMgr.h"
#include "GameLogic/modes/elementteam/ElementTeamNetMgr.h"
#include "GameLogic/modes/endless/EndlessDataMgr.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarNetMgr.h"
#include "GameLogic/modes/godtree/GodTreeNetMgr.h"
#include "GameLogic/modes/grotto/MysticalGrottoNetMgr.h"
#include "GameLogic/modes/guardblitz/ShouWeiShanJiNetMgr.h"
#include "GameLogic/modes/mijing/MiJingNetMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellDataMgr.h"
#include "GameLogic/modes/teamboss/ExperiencHellNetMgr.h"
#include "GameLogic/modes/totem/PengPengTuTengNetMgr.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadDataMgr.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadNetMgr.h"
#include "GameLogic/modes/xiandao/XDXDDataMgr.h"
#include "GameLogic/modes/xiandao/XDXDNetMgr.h"
#include "GameLogic/modes/xianyuan/XianYuanNetMgr.h"
#include "GameLogic/sects/sect/MenPaiDataMgr.h"
#include "GameLogic/social/head/HeadNetMgr.h"
#include "GameLogic/social/mail/MailDataMgr.h"
#include "GameLogic/social/rank/PlayerRankNetMgr.h"
#include "GameLogic/social/team/TeamSys.h"

namespace LumoGame {

// Every data module, in the order in which they are initialised and told of a logout.
void DataCenterSys::InitModule() {
  // The argument is evaluated just before its own call, so Instance() is asked for here only after
  // the calls above have returned. A module whose set-up uses another module has to stand below
  // it. No result is looked at, so what one call returns does not decide whether the next is made.
  InitModule(ShopDataMgr::Instance());
  InitModule(MenPaiDataMgr::Instance());
  // The DataMgr of this feature is a logic system in GameApp, eleven places after DataCenterSys,
  // so DataCenterSys goes through its own OnInit before WelfareDataMgr does. LuckWheel, Head and
  // XianJunBaoKu are split in the same way.
  InitModule(WelfareNetMgr::Instance());
  // Here the DataMgr comes before its NetMgr, so it is set up first and also told of a logout
  // first. RefineSoul, SkillMap, ExperiencHell, QYSH and XDXD keep this order too.
  InitModule(QunYingDataMgr::Instance());
  InitModule(QunYingNetMgr::Instance());
  InitModule(TeamSys::Instance());
  InitModule(LuckWheelNetMgr::Instance());
  InitModule(FuncOpenMgr::Instance());
  InitModule(SelectChapterDataMgr::Instance());
  InitModule(HeadNetMgr::Instance());
  InitModule(XiaKeXingNetMgr::Instance());
  InitModule(PrivilegeDataMgr::Instance());
  // No include carries the name of this class; PingLunActUI.h is the nearest match, so check this
  // line before dropping that include as a mere UI header. SuperVipNetMgr stands in the same
  // relation to SuperVipUI.h.
  InitModule(PingLunActNetMgr::Instance());
  InitModule(BindAccountActNetMgr::Instance());
  // This pair runs the other way round from QunYing, with the NetMgr first. At a logout
  // FBActNetMgr has its turn while FBActDataMgr has not yet been told. SnatchTreasure,
  // ImmortalCelebration, YongPan and TribalCarnival follow this order as well, so swapping lines
  // for the sake of uniformity can change behaviour.
  InitModule(FBActNetMgr::Instance());
  InitModule(FBActDataMgr::Instance());
  InitModule(SuperVipNetMgr::Instance());
  InitModule(MailDataMgr::Instance());
  InitModule(FireworksNetMgr::Instance());
  InitModule(YYBActNetMgr::Instance());
  // Several NetMgr classes from here on are matched in the include list only by a DataMgr header,
  // among them DanYao, Wing, SuperMonthCard, Community, Share and SVIP. Such an include is not
  // spare just because no DataMgr of that name is initialised here.
  InitModule(DanYaoNetMgr::Instance());
  InitModule(WingNetMgr::Instance());
  InitModule(TianFuNetMgr::Instance());
  InitModule(PvpNetMsgMgr::Instance());
  // FaBaoNetMgr and FaBaoNewNetMgr, much further down, are two separate singletons. Each needs its
  // own line, and neither stands in for the other.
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
  // The matching XiaKeRoadNetMgr is not on the next line but stands after ExperiencHellNetMgr,
  // with forty other modules in between. Those forty have their turn when this DataMgr is already
  // done and the NetMgr is still to come, both at set-up and at logout.
  InitModule(XiaKeRoadDataMgr::Instance());
  InitModule(HolidayActNetMgr::Instance());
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
  // At a logout this NetMgr has its turn before the DataMgr that follows empties the wheel, so it
  // still finds the wheel's contents.
  InitModule(YongPanNetMgr::Instance());
  // Listed so that a logout empties the wheel and its presentation flags; the design leaves it out.
  InitModule(YongPanDataMgr::Instance());
  InitModule(TribalCarnivalNetMgr::Instance());
  // Listed so that a logout empties the carnival; the design leaves it out.
  InitModule(TribalCarnivalDataMgr::Instance());
  InitModule(XianYuanNetMgr::Instance());
  InitModule(TimeLuckNetMgr::Instance());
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
  InitModule(RefineSoulDataMgr::Instance());
  InitModule(RefineSoulNetMgr::Instance());
  InitModule(ChongWuDataMgr::Instance());
  InitModule(SkillMapDataMgr::Instance());
  InitModule(SkillMapNetMgr::Instance());
  // This entry comes from the battle level code and is neither a NetMgr nor a DataMgr. Being
  // listed gives it the same turn at set-up and at logout as the feature modules.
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
  // The last entry has its turn once the other modules have had theirs. A module appended below it
  // would hear of a logout later still, when the modules above may already have dropped their
  // data.
  InitModule(ThreeDayNetMgr::Instance());
}

}  // namespace LumoGame
