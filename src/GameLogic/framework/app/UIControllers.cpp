/*
 * Gives UISys its full set of UI controllers, one AddController call for each type. The function
 * keeps nothing itself and has no branches, so the order of the lines alone decides who subscribes
 * before whom. It names types where the lists in GameApp and DataCenterSys pass existing
 * singletons, which leaves obtaining the controller object to AddController. A feature with a
 * window needs its header included here and one line in the list.
 */
#include "GameLogic/activities/achieve/AchieveUI.h"
#include "GameLogic/activities/cavetreasure/DongFuXunBaoUI.h"
#include "GameLogic/activities/celebration/ImmortalCelebrationUIController.h"
#include "GameLogic/activities/fireworks/FireworksUI.h"
#include "GameLogic/activities/gathering/QYSHMainUI.h"
#include "GameLogic/activities/greatadventure/GreatAdventureUIController.h"
#include "GameLogic/activities/holiday/HolidayActUI.h"
#include "GameLogic/activities/lottery/carnival/TribalCarnivalUIController.h"
#include "GameLogic/activities/lottery/diy_treasury/DiyTreasuryUIController.h"
#include "GameLogic/activities/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/activities/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/activities/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/activities/snatch/SnatchTreasureUI.h"
#include "GameLogic/activities/spring/SpringActivityUI.h"
#include "GameLogic/combat/battle/relay/RelayBattleUIController.h"
#include "GameLogic/combat/battleui/BattleUIController.h"
#include "GameLogic/combat/pvpui/PvpUIController.h"
#include "GameLogic/combat/skillmap/SkillMapController.h"
#include "GameLogic/commerce/shop/ui/ShopUIController.h"
#include "GameLogic/commerce/storecomment/StoreCommentUI.h"
#include "GameLogic/commerce/welfare/WelfareUI.h"
#include "GameLogic/commerce/welfare/mobilebind/MobileBindAwardUI.h"
#include "GameLogic/commerce/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/commerce/welfare/official/OfficialWelfareUI.h"
#include "GameLogic/commerce/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/commerce/yybact/YYBActUI.h"
#include "GameLogic/framework/commonui/CommonUIController.h"
#include "GameLogic/framework/commonui/ConfirmUIContrller.h"
#include "GameLogic/framework/login/InputUIController.h"
#include "GameLogic/framework/login/LoginUIController.h"
#include "GameLogic/framework/login/WaittingUIController.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameLogic/growth/bag/UseGoodsUIController.h"
#include "GameLogic/growth/bianshen/BianShenUI.h"
#include "GameLogic/growth/costume/FashionUIController.h"
#include "GameLogic/growth/equipment/EquipUIController.h"
#include "GameLogic/growth/herocard/QunYingLuUIController.h"
#include "GameLogic/growth/horse/HorseMainUI.h"
#include "GameLogic/growth/jingmai/JingMaiUI.h"
#include "GameLogic/growth/pet/ChongWuUIController.h"
#include "GameLogic/growth/spirit/SpiritUI.h"
#include "GameLogic/growth/summon/SummonUI.h"
#include "GameLogic/growth/tianfu/TianFuUI.h"
#include "GameLogic/growth/tiangong/TianGongUI.h"
#include "GameLogic/growth/treasure/ui/FaBaoNewMainUI.h"
#include "GameLogic/growth/wenzhang/WenZhangUI.h"
#include "GameLogic/growth/wing/WingMainUI.h"
#include "GameLogic/growth/wuxingling/WuXingLingUI.h"
#include "GameLogic/homeroad/home/GameMainUIController.h"
#include "GameLogic/homeroad/home/unlock/FuncOpenUI.h"
#include "GameLogic/homeroad/home/unlock/LevelUpUI.h"
#include "GameLogic/martial/formation/ZhenFaUIController.h"
#include "GameLogic/martial/martialarts/WuXueUIController.h"
#include "GameLogic/martial/realm/RefineSoulUI.h"
#include "GameLogic/martial/shenji/ShenJiUIController.h"
#include "GameLogic/martial/wuguan/WuGuanUIController.h"
#include "GameLogic/modes/customboss/CustomBossUIController.h"
#include "GameLogic/modes/fiveelementcellar/FiveElementCellarUIController.h"
#include "GameLogic/modes/godtree/GodTreeUIController.h"
#include "GameLogic/modes/grotto/MysticalGrottoUIController.h"
#include "GameLogic/modes/totem/PPTuTengUI.h"
#include "GameLogic/modes/xiakeroad/XiaKeRoadUI.h"
#include "GameLogic/modes/xiandao/XDXDMainUI.h"
#include "GameLogic/modes/xianyuan/XianYuanController.h"
#include "GameLogic/sects/sect/MenPaiUIController.h"
#include "GameLogic/social/chat/ChatUI.h"
#include "GameLogic/social/friend/FriendUI.h"
#include "GameLogic/social/head/HeadSettingUI.h"
#include "GameLogic/social/rank/PlayerRankUI.h"
#include "GameLogic/social/team/TeamUIController.h"

namespace LumoGame {

// Every feature's UI controller, in the order they subscribe.
void UISys::RegistAllController() {
  // The login controllers lead the list, so they are subscribed before the controllers of the
  // game's features. GameLogicMain::Init raises ShowMainLogin only after GameApp::Init has
  // returned, and so after UISys has been through its OnInit. A new controller that must subscribe
  // ahead of another has to be placed above it, not simply appended.
  AddController<LoginUIController>();
  AddController<InputUIController>();
  // No include is named after this controller, so its declaration comes in through one of the
  // other headers. Removing an include that looks unused can therefore break this line.
  AddController<LoadingUIController>();
  AddController<WaittingUIController>();
  AddController<GameMainUIController>();
  AddController<BattleUIController>();
  AddController<RelayBattleUIController>();
  // The class and its header are both spelled this way, so a search for the usual spelling of
  // controller does not find them. XiaKeRoadControll, further down, is another such name.
  AddController<ConfirmUIContrller>();
  AddController<ShopUIController>();
  AddController<LevelUpUIController>();
  AddController<FashionUIController>();
  AddController<MenPaiUIController>();
  AddController<AchieveUIController>();
  AddController<WuXueUIController>();
  AddController<ChatUIController>();
  AddController<FriendUIController>();
  AddController<WelfareUIController>();
  AddController<QunYingLuUIController>();
  AddController<TeamUIController>();
  AddController<LuckWheelUIController>();
  AddController<CommonUIController>();
  AddController<PlayerRankUIController>();
  AddController<UseGoodsUIController>();
  AddController<FuncOpenUIController>();
  AddController<HeadSettingUIController>();
  AddController<XiaKeXingUIController>();
  // This is a different type from SpringActivityUIController, which has its own line below. The
  // names are easily confused, but removing either line leaves that controller unsubscribed.
  AddController<SpringGameActUIController>();
  AddController<HorseUIController>();
  AddController<EquipUIController>();
  AddController<FireworksUIController>();
  AddController<YYBActUIController>();
  // WeChatShareActUIController needs the mini-game host's frame capture, which the desktop build lacks.
  AddController<WingUIController>();
  AddController<TianFuUIController>();
  AddController<JingMaiUIController>();
  AddController<PvpUIController>();
  AddController<CustomBossUIController>();
  // As with the NetMgr classes in DataCenterSys::InitModule, FaBaoUIController and
  // FaBaoNewUIController are separate types, and both are registered.
  AddController<FaBaoUIController>();
  AddController<SnatchTreasureUIController>();
  AddController<BianShenUIController>();
  AddController<HolidayActUIController>();
  AddController<SpiritUIController>();
  AddController<FiveElementCellarUIController>();
  AddController<SpringActivityUIController>();
  AddController<ImmortalCelebrationUIController>();
  AddController<WuXingLingUIController>();
  AddController<MysticalTreasureMainUIController>();
  AddController<DongFuXunBaoUIController>();
  AddController<SummonUIController>();
  // The UI name is shorter than the one used on the data side: the totem folder that holds
  // PPTuTengUI.h also holds PengPengTuTengNetMgr and PengPengTuTengDataMgr. A search for either
  // form alone finds only half of the feature.
  AddController<PPTuTengUIController>();
  AddController<TribalCarnivalUIController>();
  // The header lies in the diy_treasury folder together with TimeLuckNetMgr and TimeLuckDataMgr,
  // so the managers beside this controller are registered under the TimeLuck name and not under
  // its own.
  AddController<DiyTreasuryUIController>();
  // Some names from here on end in Controller without the UI before it, such as this one,
  // SuperMonthCardController, RefineSoulController and SkillMapController. A search for the longer
  // ending passes them by.
  AddController<XianYuanController>();
  AddController<SuperMonthCardController>();
  AddController<WenZhangUIController>();
  AddController<TianGongUIController>();
  AddController<MobileBindAwardUIController>();
  AddController<RefineSoulController>();
  AddController<ChongWuUIController>();
  AddController<SkillMapController>();
  AddController<XiaKeRoadControll>();
  AddController<MysticalGrottoUIController>();
  AddController<OfficialWelfareUIController>();
  AddController<StoreCommentUIController>();
  AddController<WuGuanUIController>();
  AddController<FaBaoNewUIController>();
  AddController<GreatAdventureUIController>();
  AddController<QYSHUIController>();
  AddController<ShenJiUIController>();
  AddController<ZhenFaUIController>();
  AddController<GodTreeUIController>();
  AddController<XDXDUIController>();
  // The last to subscribe. This feature shows how registration is spread over three lists: the
  // controller is here, ThreeDayNetMgr is in DataCenterSys::InitModule and ThreeDayDataMgr is in
  // GameApp::RegistAllSystem. Removing or renaming such a feature means visiting all three.
  AddController<ThreeDayActUIController>();
}

}  // namespace LumoGame
