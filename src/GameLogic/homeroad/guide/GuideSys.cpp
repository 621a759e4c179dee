#include "GameLogic/homeroad/guide/GuideSys.h"

#include "GameLogic/framework/platform/ZZavLib.h"
#include "GameLogic/homeroad/plot/PlotDataMgr.h"

namespace LumoGame {

bool GuideSys::HavePassGuide() { return !PlotDataMgr::Instance().IsNewRoleNeedWatchPlot; }

void GuideSys::GotoGuideChapter() { PlotDataMgr::Instance().StartEnterPlot(); }

namespace {
constexpr int kPlatformGuidePassed = 24;
constexpr int kPlatformCustomData = 1000;
}  // namespace

void GuideSys::PassGuide() { Request<net::CSFinGuideRes>(net::CSFinGuideReq{}, {this, &GuideSys::OnFinGuide}); }

// The reply runs only without an error result; the request layer shows that one as a tip.
void GuideSys::OnFinGuide(const net::CSFinGuideRes& /*res*/) {
  ZZavLib::DealMessage(kPlatformGuidePassed, "");
  m_justFinishGuide = true;
}

void GuideSys::GuideOverFirstOpenMainUI() {
  if (!m_justFinishGuide) return;
  ZZavLib::DealMessage(kPlatformCustomData, R"({"CustomDataType":"GuideOverFirstOpenMainUI"})");
  m_justFinishGuide = false;
}

}  // namespace LumoGame
