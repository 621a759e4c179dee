#include "GameLogic/core/GameEvent.h"

// The proxies of every event interface, registered in name order (letter case ignored) within their group.
// Each entry is `mgr.RegWrapInterface<IName>(std::make_shared<IName_Gen>(mgr.GetDispatcher()));`.

namespace LumoGame {

void RegisterEventInterface_Logic::Register(ZEventMgr& mgr) {
  // TODO(event-interfaces): IActorLogicEvent
  // TODO(event-interfaces): IADLogic
  // TODO(event-interfaces): IBattleLogic
  // TODO(event-interfaces): IFuncOpenLogic
  // TODO(event-interfaces): IHorseLogic
  // TODO(event-interfaces): IMenPaiLogic
  // TODO(event-interfaces): IPvpLogic
  // TODO(event-interfaces): ISceneLogic
  // TODO(event-interfaces): IShopLogicEvent
  // TODO(event-interfaces): ISoulLogic
  // TODO(event-interfaces): ITeamLogic
  // TODO(event-interfaces): IXiaKeXingLogic
}

void RegisterEventInterface_UI::Register(ZEventMgr& mgr) {
  // TODO(event-interfaces): IAchieveUI
  // TODO(event-interfaces): IAdPlatformUI
  // TODO(event-interfaces): IAstrologyActUI
  // TODO(event-interfaces): IBattleUI
  // TODO(event-interfaces): IBianShenUI
  // TODO(event-interfaces): IBindAccountActUI
  // TODO(event-interfaces): IBraveRoadUI
  // TODO(event-interfaces): IChatUI
  // TODO(event-interfaces): IChongWuUI
  // TODO(event-interfaces): ICommUI
  // TODO(event-interfaces): IConfirmUI
  // TODO(event-interfaces): ICustomBossUI
  // TODO(event-interfaces): IDanYaoUI
  // TODO(event-interfaces): IDiyTreasuryUI
  // TODO(event-interfaces): IDongFuXunBaoUI
  // TODO(event-interfaces): IElementTeamUI
  // TODO(event-interfaces): IEquipUI
  // TODO(event-interfaces): IFaBaoNewUI
  // TODO(event-interfaces): IFaBaoUI
  // TODO(event-interfaces): IFashionUI
  // TODO(event-interfaces): IFBActUI
  // TODO(event-interfaces): IFireworksUI
  // TODO(event-interfaces): IFiveElementCellarUI
  // TODO(event-interfaces): IFriendUI
  // TODO(event-interfaces): IFullRiceUI
  // TODO(event-interfaces): IFuncOpenUI
  // TODO(event-interfaces): IGodTreeUI
  // TODO(event-interfaces): IGoodSignUI
  // TODO(event-interfaces): IGreatAdventureUI
  // TODO(event-interfaces): IGuideTaskUI
  // TODO(event-interfaces): IHeadSettingUI
  // TODO(event-interfaces): IHolidayActUI
  // TODO(event-interfaces): IHorseUI
  // TODO(event-interfaces): IImmortalCelebrationUI
  // TODO(event-interfaces): IJingMaiUI
  // TODO(event-interfaces): ILevelUI
  // TODO(event-interfaces): ILevelUpUI
  // TODO(event-interfaces): ILingGenUI
  // TODO(event-interfaces): ILoginUI
  // TODO(event-interfaces): ILuckWheelUI
  // TODO(event-interfaces): IMailUI
  // TODO(event-interfaces): IMainActivityUI
  // TODO(event-interfaces): IMainPageLvCommunityUI
  // TODO(event-interfaces): IMenPaiUI
  // TODO(event-interfaces): IMiJingUI
  // TODO(event-interfaces): IMobileBindAwardUI
  // TODO(event-interfaces): IMysticalGrottoUI
  // TODO(event-interfaces): IMysticalTreasureUI
  // TODO(event-interfaces): IOfficialWelfareUI
  // TODO(event-interfaces): IPetUI
  // TODO(event-interfaces): IPingLunActUI
  // TODO(event-interfaces): IPlayerRankUI
  // TODO(event-interfaces): IPPTuTengUI
  // TODO(event-interfaces): IPvpUI
  // TODO(event-interfaces): IQunYingLuUI
  // TODO(event-interfaces): IQYSHUI
  // TODO(event-interfaces): IRefineSoulUI
  // TODO(event-interfaces): IRelayBattleUI
  // TODO(event-interfaces): IShareUI
  // TODO(event-interfaces): IShenJiUI
  // TODO(event-interfaces): IShopUI
  // TODO(event-interfaces): IShouWeiShanJiUI
  // TODO(event-interfaces): ISkillMapUI
  // TODO(event-interfaces): ISmallPkgUI
  // TODO(event-interfaces): ISnatchTreasureUI
  // TODO(event-interfaces): ISpiritUI
  // TODO(event-interfaces): ISpringActivityUI
  // TODO(event-interfaces): IStoreCommentUI
  // TODO(event-interfaces): ISummonUI
  // TODO(event-interfaces): ISuperMonthCardUI
  // TODO(event-interfaces): ITeamUI
  // TODO(event-interfaces): IThemeShopUI
  // TODO(event-interfaces): IThreeDayActUI
  // TODO(event-interfaces): ITianFuUI
  // TODO(event-interfaces): ITianGongUI
  // TODO(event-interfaces): ITimeLimitBootyUI
  // TODO(event-interfaces): ITribalCarnivalUI
  // TODO(event-interfaces): IWeChatShareActUI
  // TODO(event-interfaces): IWelfareUI
  // TODO(event-interfaces): IWenZhangUI
  // TODO(event-interfaces): IWingUI
  // TODO(event-interfaces): IWuGuanUI
  // TODO(event-interfaces): IWuXingLingUI
  // TODO(event-interfaces): IWuXueUI
  // TODO(event-interfaces): IXDXDUI
  // TODO(event-interfaces): IXiaKeRoadUI
  // TODO(event-interfaces): IXiaKeXingUI
  // TODO(event-interfaces): IXiangYangUI
  // TODO(event-interfaces): IXianYuanMainUI
  // TODO(event-interfaces): IYYBActUI
  // TODO(event-interfaces): IZhenFaUI
}

}  // namespace LumoGame
