/*
 * Registers the UI controllers of the game's features with UISys, one AddController call per
 * controller type. The includes supply the types and RegistAllController names them, so a new
 * controller needs a header that declares it as well as a line in the list. The function takes no
 * arguments, has no branches and returns nothing, so each run makes the same calls in the same
 * order whatever the state of the game. The position of a line is therefore the one thing here,
 * besides the type itself, that can change behaviour.
 */
#include "GameLogic/achieve/AchieveUI.h"
#include "GameLogic/bag/UseGoodsUIController.h"
#include "GameLogic/battle/relay/RelayBattleUIController.h"
#include "GameLogic/battleui/BattleUIController.h"
#include "GameLogic/bianshen/BianShenUI.h"
#include "GameLogic/cavetreasure/DongFuXunBaoUI.h"
#include "GameLogic/celebration/ImmortalCelebrationUIController.h"
#include "GameLogic/chat/ChatUI.h"
#include "GameLogic/commonui/CommonUIController.h"
#include "GameLogic/commonui/ConfirmUIContrller.h"
#include "GameLogic/costume/FashionUIController.h"
#include "GameLogic/customboss/CustomBossUIController.h"
#include "GameLogic/equipment/EquipUIController.h"
#include "GameLogic/fireworks/FireworksUI.h"
#include "GameLogic/fiveelementcellar/FiveElementCellarUIController.h"
#include "GameLogic/formation/ZhenFaUIController.h"
#include "GameLogic/friend/FriendUI.h"
#include "GameLogic/gathering/QYSHMainUI.h"
#include "GameLogic/godtree/GodTreeUIController.h"
#include "GameLogic/greatadventure/GreatAdventureUIController.h"
#include "GameLogic/grotto/MysticalGrottoUIController.h"
#include "GameLogic/head/HeadSettingUI.h"
#include "GameLogic/herocard/QunYingLuUIController.h"
#include "GameLogic/holiday/HolidayActUI.h"
#include "GameLogic/home/GameMainUIController.h"
#include "GameLogic/home/unlock/FuncOpenUI.h"
#include "GameLogic/home/unlock/LevelUpUI.h"
#include "GameLogic/horse/HorseMainUI.h"
#include "GameLogic/jingmai/JingMaiUI.h"
#include "GameLogic/login/InputUIController.h"
#include "GameLogic/login/LoginUIController.h"
#include "GameLogic/login/WaittingUIController.h"
#include "GameLogic/lottery/carnival/TribalCarnivalUIController.h"
#include "GameLogic/lottery/diy_treasury/DiyTreasuryUIController.h"
#include "GameLogic/lottery/luckwheel/LuckWheelUI.h"
#include "GameLogic/lottery/threeday/ThreeDayActUI.h"
#include "GameLogic/lottery/treasurehunt/MysticalTreasureMainUI.h"
#include "GameLogic/martialarts/WuXueUIController.h"
#include "GameLogic/pet/ChongWuUIController.h"
#include "GameLogic/pvpui/PvpUIController.h"
#include "GameLogic/rank/PlayerRankUI.h"
#include "GameLogic/realm/RefineSoulUI.h"
#include "GameLogic/sect/MenPaiUIController.h"
#include "GameLogic/shenji/ShenJiUIController.h"
#include "GameLogic/shop/ui/ShopUIController.h"
#include "GameLogic/skillmap/SkillMapController.h"
#include "GameLogic/snatch/SnatchTreasureUI.h"
#include "GameLogic/spirit/SpiritUI.h"
#include "GameLogic/spring/SpringActivityUI.h"
#include "GameLogic/storecomment/StoreCommentUI.h"
#include "GameLogic/summon/SummonUI.h"
#include "GameLogic/team/TeamUIController.h"
#include "GameLogic/tianfu/TianFuUI.h"
#include "GameLogic/tiangong/TianGongUI.h"
#include "GameLogic/totem/PPTuTengUI.h"
#include "GameLogic/treasure/ui/FaBaoNewMainUI.h"
#include "GameLogic/ui/UISys.h"
#include "GameLogic/welfare/WelfareUI.h"
#include "GameLogic/welfare/mobilebind/MobileBindAwardUI.h"
#include "GameLogic/welfare/monthcard/SuperMonthCardUI.h"
#include "GameLogic/welfare/official/OfficialWelfareUI.h"
#include "GameLogic/wenzhang/WenZhangUI.h"
#include "GameLogic/wing/WingMainUI.h"
#include "GameLogic/wuguan/WuGuanUIController.h"
#include "GameLogic/wuxingling/WuXingLingUI.h"
#include "GameLogic/xiakeroad/XiaKeRoadUI.h"
#include "GameLogic/xiakexing/XiaKeXingMainUI.h"
#include "GameLogic/xiandao/XDXDMainUI.h"
#include "GameLogic/xianyuan/XianYuanController.h"
#include "GameLogic/yybact/YYBActUI.h"

namespace LumoGame {

// Every feature's UI controller, in the order they subscribe.
void UISys::RegistAllController() {
  // The calls run from top to bottom, so LoginUIController subscribes first and
  // ThreeDayActUIController last. A line inserted in the middle moves every later controller back
  // by one place, while a line added at the end leaves the existing order as it was.
  AddController<LoginUIController>();
  AddController<InputUIController>();
  // No include above bears this controller's name, so its declaration arrives through one of the
  // other headers. An include that seems to match no line in this list may still be needed, so
  // build after removing one.
  AddController<LoadingUIController>();
  AddController<WaittingUIController>();
  AddController<GameMainUIController>();
  AddController<BattleUIController>();
  AddController<RelayBattleUIController>();
  // The type is spelled this way in the code, and so is its header. Renaming it means changing the
  // declaration, the file name, the include and this line together.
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
  // This is a different type from SpringActivityUIController further down, so the two lines are
  // not duplicates and neither replaces the other.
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
  // FaBaoUIController and FaBaoNewUIController are separate types and both are registered. They
  // also hold separate places in the order, this one well before the other.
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
  AddController<PPTuTengUIController>();
  AddController<TribalCarnivalUIController>();
  AddController<DiyTreasuryUIController>();
  // The template argument is the bare type, so no naming pattern is enforced. Several entries from
  // here on, such as SuperMonthCardController and SkillMapController, lack the UIController
  // ending, and a text search for that ending does not find them.
  AddController<XianYuanController>();
  AddController<SuperMonthCardController>();
  AddController<WenZhangUIController>();
  AddController<TianGongUIController>();
  AddController<MobileBindAwardUIController>();
  AddController<RefineSoulController>();
  AddController<ChongWuUIController>();
  AddController<SkillMapController>();
  // The name ends in "Controll", and the line compiles only with the spelling that the type is
  // declared with.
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
  // This is the last to subscribe. New controllers with no ordering needs fit below this line,
  // where they disturb no existing position.
  AddController<ThreeDayActUIController>();
}

}  // namespace LumoGame
