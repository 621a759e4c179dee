#include "GameLogic/battle/level/PlayerArrowCtrl.h"
#include "GameLogic/battle/pvp/PvpNetMsgMgr.h"
#include "GameLogic/bianshen/BianShenNetMgr.h"
#include "GameLogic/chapter/SelectChapterDataMgr.h"
#include "GameLogic/danyao/DanYaoDataMgr.h"
#include "GameLogic/formation/ZhenFaNetMgr.h"
#include "GameLogic/guide/BeginnerGuideNetMgr.h"
#include "GameLogic/home/activity/MainActivityDataMgr.h"
#include "GameLogic/jingmai/JingMaiNetMgr.h"
#include "GameLogic/linggen/LingGenSysMgr.h"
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
#include "GameLogic/spirit/SpiritNetMgr.h"
#include "GameLogic/summon/SummonNetMgr.h"
#include "GameLogic/team/TeamSys.h"
#include "GameLogic/tianfu/TianFuNetMgr.h"
#include "GameLogic/tiangong/TianGongNetMgr.h"
#include "GameLogic/welfare/WelfareNetMgr.h"
#include "GameLogic/wenzhang/WenZhangNetMgr.h"
#include "GameLogic/wing/WingDataMgr.h"
#include "GameLogic/wuxingling/WuXingLingNetMgr.h"

namespace LumoGame {

// Every data module, in the order in which they are initialised and told of a logout.
void DataCenterSys::InitModule() {
  InitModule(ShopDataMgr::Instance());
  InitModule(MenPaiDataMgr::Instance());
  InitModule(WelfareNetMgr::Instance());
  // TODO(board-events): InitModule(QunYingDataMgr::Instance());
  // TODO(board-events): InitModule(QunYingNetMgr::Instance());
  InitModule(TeamSys::Instance());
  // TODO(board-events): InitModule(LuckWheelNetMgr::Instance());
  InitModule(FuncOpenMgr::Instance());
  InitModule(SelectChapterDataMgr::Instance());
  // TODO(social): InitModule(HeadNetMgr::Instance());
  // TODO(pve): InitModule(XiaKeXingNetMgr::Instance());
  InitModule(PrivilegeDataMgr::Instance());
  // TODO(welfare): InitModule(PingLunActNetMgr::Instance());
  // TODO(festival): InitModule(BindAccountActNetMgr::Instance());
  // TODO(festival): InitModule(FBActNetMgr::Instance());
  // TODO(festival): InitModule(FBActDataMgr::Instance());
  // TODO(welfare): InitModule(SuperVipNetMgr::Instance());
  // TODO(social): InitModule(MailDataMgr::Instance());
  // TODO(festival): InitModule(FireworksNetMgr::Instance());
  // TODO(social): InitModule(YYBActNetMgr::Instance());
  InitModule(DanYaoNetMgr::Instance());
  InitModule(WingNetMgr::Instance());
  InitModule(TianFuNetMgr::Instance());
  InitModule(PvpNetMsgMgr::Instance());
  // TODO(treasures): InitModule(FaBaoNetMgr::Instance());
  // TODO(lottery): InitModule(ZhaoCaiActNetMgr::Instance());
  InitModule(PlayerRankNetMgr::Instance());
  InitModule(JingMaiNetMgr::Instance());
  InitModule(LingGenNetMgr::Instance());
  // TODO(dungeon): InitModule(MiJingNetMgr::Instance());
  // TODO(lottery): InitModule(XianJunBaoKuNetMgr::Instance());
  // TODO(board-events): InitModule(SnatchTreasureNetMgr::Instance());
  // TODO(board-events): InitModule(SnatchTreasureDataMgr::Instance());
  InitModule(BianShenNetMgr::Instance());
  // TODO(pve): InitModule(XiaKeRoadDataMgr::Instance());
  // TODO(pve): InitModule(CustomBossNetMgr::Instance());
  // TODO(festival): InitModule(HolidayActNetMgr::Instance());
  InitModule(SpiritNetMgr::Instance());
  // TODO(board-events): InitModule(SpringActivityNetMgr::Instance());
  // TODO(board-events): InitModule(MysticalTreasureNetMgr::Instance());
  // TODO(board-events): InitModule(ImmortalCelebrationNetMgr::Instance());
  // TODO(board-events): InitModule(ImmortalCelebrationDataMgr::Instance());
  // TODO(pve): InitModule(FiveElementCellarNetMgr::Instance());
  InitModule(WuXingLingNetMgr::Instance());
  // TODO(lottery): InitModule(XianYuHuiKuiNetMgr::Instance());
  // TODO(dungeon): InitModule(ShouWeiShanJiNetMgr::Instance());
  // TODO(festival): InitModule(DongFuXunBaoNetMgr::Instance());
  InitModule(SummonNetMgr::Instance());
  // TODO(board-events): InitModule(PengPengTuTengNetMgr::Instance());
  InitModule(BeginnerGuideNetMgr::Instance());
  // TODO(lottery): InitModule(YongPanNetMgr::Instance());
  // TODO(lottery): InitModule(TribalCarnivalNetMgr::Instance());
  // TODO(pve): InitModule(XianYuanNetMgr::Instance());
  // TODO(lottery): InitModule(TimeLuckNetMgr::Instance());
  // TODO(welfare): InitModule(SuperMonthCardNetMgr::Instance());
  // TODO(social): InitModule(CommunityNetMgr::Instance());
  // TODO(welfare): InitModule(ShareNetMgr::Instance());
  // TODO(pve): InitModule(ElementTeamNetMgr::Instance());
  InitModule(WenZhangNetMgr::Instance());
  // TODO(pve): InitModule(BraveRoadNetMgr::Instance());
  InitModule(TianGongNetMgr::Instance());
  // TODO(social): InitModule(WechatInviteNetMgr::Instance());
  InitModule(AdPlatformNetMgr::Instance());
  // TODO(welfare): InitModule(MobileBindAwardNetMgr::Instance());
  // TODO(social): InitModule(WXSubscribeNetMgr::Instance());
  // TODO(social): InitModule(WeChatGroupBuyNetMgr::Instance());
  InitModule(RefineSoulDataMgr::Instance());
  InitModule(RefineSoulNetMgr::Instance());
  InitModule(ChongWuDataMgr::Instance());
  InitModule(SkillMapDataMgr::Instance());
  InitModule(SkillMapNetMgr::Instance());
  InitModule(PlayerArrowCtrl::Instance());
  // TODO(pve): InitModule(XiaKeRoadNetMgr::Instance());
  // TODO(pve): InitModule(ExperiencHellDataMgr::Instance());
  // TODO(pve): InitModule(ExperiencHellNetMgr::Instance());
  InitModule(MainActivityDataMgr::Instance());
  // TODO(lottery): InitModule(ThemeShopNetMgr::Instance());
  // TODO(welfare): InitModule(OfficialWelfareNetMgr::Instance());
  // TODO(welfare): InitModule(SVIPNetMgr::Instance());
  // TODO(social): InitModule(StoreCommentNetMgr::Instance());
  // TODO(dungeon): InitModule(WuGuanNetMgr::Instance());
  // TODO(dungeon): InitModule(MysticalGrottoNetMgr::Instance());
  // TODO(treasures): InitModule(FaBaoNewNetMgr::Instance());
  // TODO(board-events): InitModule(GreatAdventureNetMgr::Instance());
  // TODO(festival): InitModule(QYSHDataMgr::Instance());
  // TODO(festival): InitModule(QYSHNetMgr::Instance());
  // TODO(welfare): InitModule(TimeLimitBootyNetMgr::Instance());
  InitModule(ShenJiNetMgr::Instance());
  InitModule(ZhenFaNetMgr::Instance());
  // TODO(dungeon): InitModule(GodTreeNetMgr::Instance());
  // TODO(pve): InitModule(XDXDDataMgr::Instance());
  // TODO(pve): InitModule(XDXDNetMgr::Instance());
  // TODO(lottery): InitModule(ThreeDayNetMgr::Instance());
}

}  // namespace LumoGame
