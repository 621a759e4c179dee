// Frame/Battle: one frame of the typical battle as the player sees it — the sample level 1011 started as the
// server starts it, with the kernel, every visual and the interface — and the draw lists of every camera,
// collected and sorted but not rasterised. "draws" counts the batches that the device would be handed.

#include <benchmark/benchmark.h>

#include <memory>

#include "Engine/render/Camera.h"
#include "Engine/render/RenderDevice.h"
#include "Engine/render/RenderSystem.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"
#include "Engine/ui/UiCommon.h"
#include "GameLogic/combat/battle/TemplateAlloc.h"
#include "GameLogic/combat/battle/actor/ActorBattleHooks.h"
#include "GameLogic/combat/battle/actor/ActorManager.h"
#include "GameLogic/combat/battle/core/BattleCoreSys.h"
#include "GameLogic/combat/battle/core/BattleSys.h"
#include "GameLogic/combat/battle/core/BattleTestSupport.h"
#include "GameLogic/combat/battle/effect/EffectSys.h"
#include "GameLogic/combat/battle/visual/CameraMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/core/GameEvent.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/player/CurrentPlayer.h"
#include "GameLogic/framework/player/PlayerData.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UISys.h"
#include "GameProto/net/LevelFlow.h"
#include "replay/ReplayRun.h"

namespace {

using namespace LumoGame;

constexpr glm::ivec2 kScreen{750, 1334};
constexpr uint32_t kLevel = 1011;

// Templates by name, made at once, as a warm object pool hands them out.
class InstantResources : public EditorNotRunResourcesImp {
 public:
  engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                const std::optional<Placement>& placement, bool initEnable) override {
    return testing::InstantiateTemplate(resPath, parent, placement, initEnable);
  }
  void AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                            const std::optional<Placement>& placement, bool initEnable, const BAsyncOper*) override {
    if (onLoaded) onLoaded(AllocGameObject(resPath, parent, placement, initEnable));
  }
};

class BattleFrame : public lumo::Tracked {
 public:
  BattleFrame() {
    // The game's clock is read once a frame; this world's starts again at zero, so the timers set before its
    // first frame (the loading screen's) must not count from where the last world stopped.
    GameTime::StartFrame();
    BattleSortingLayers::Install();
    if (GameEvent::Mgr().EntryCount() == 0) GameEvent::Init();
    engine::ui::UiScreen::SetSize(kScreen);
    ZResources::RegistImp(std::make_shared<InstantResources>());
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    UISys::Instance().OnInit();
    m_core = &testing::ContentBattleCore();
    m_session = &BattleSys::Instance();
    m_session->OnInit();
    EffectSys::Instance().OnInit();
    m_world.AddHook(engine::Phase::Update, lumo::Callback<void()>(this, &BattleFrame::Update));
    m_world.AddHook(engine::Phase::LateUpdate, lumo::Callback<void()>(this, &BattleFrame::LateUpdate));
    m_device = engine::RenderDevice::Offscreen(kScreen.x, kScreen.y);
    m_render = std::make_unique<engine::RenderSystem>(m_world, *m_device, false);
  }
  ~BattleFrame() override {
    if (m_session->IsInBattle()) m_session->LeaveBattle(false);
    UISys::Instance().OnDestroy();
    ResBinUtil::SetSource(nullptr);
    ZResources::RegistImp(nullptr);
  }

  bool Start() {
    const auto bot = lumo::replay::StartParam(lumo::replay::BotStart(kLevel, 1, 11, 0), true);
    net::CSBattleLevelStartParam cs;
    if (!m_core->ConvertInputParamToCsParam(bot, cs) || cs.PlayerData.empty()) return false;
    net::CSNotifyEnterLevel enter;
    enter.LevelID = static_cast<int32_t>(kLevel);
    enter.RandSeed = 11;
    enter.BattleGID = ++m_battles;
    for (const auto& player : cs.PlayerData) enter.PlayerData.push_back({.PlayerData = player, .ActorLevel = 1});
    CreateCurPlayerData().roleid = cs.PlayerData[0].BaseData.RoleID;
    m_session->StartLevel(enter);
    for (int i = 0; i < 600 && !m_session->IsLevelLoaded(); ++i) m_world.Step();
    // Into the thick of it: monsters have come and the first have fallen.
    for (int i = 0; i < 300 && Running(); ++i) m_world.Step();
    return Running();
  }
  bool Running() const { return m_session->IsLevelLoaded() && m_core->GetCurrBattle() != nullptr; }
  void Leave() {
    m_session->LeaveBattle(false);
    m_world.Step(90);
  }

  // One frame; the number of batches its cameras hand to the device.
  int Frame() {
    m_world.Step();
    int draws = 0;
    for (engine::Camera* camera : engine::Camera::AllCameras())
      draws += static_cast<int>(m_render->CollectCamera(*camera, kScreen).Runs().size());
    return draws;
  }

 private:
  void Update() {
    GameTime::StartFrame();
    GameTimerMgr::Instance().Update();
    UISys::Instance().OnUpdate();
    m_session->OnUpdate();
    m_core->OnUpdate();
    ActorManager::Instance().OnUpdate();
  }
  void LateUpdate() {
    GameTimerMgr::Instance().LateUpdate();
    CameraFirstLateUpdate::Instance().OnLateUpdate();
    m_session->OnLateUpdate();
    m_core->OnLateUpdate();
    ActorManager::Instance().OnLateUpdate();
    EffectSys::Instance().OnLateUpdate();
  }

  engine::World m_world;
  BattleCoreSys* m_core = nullptr;
  BattleSys* m_session = nullptr;
  std::unique_ptr<engine::RenderDevice> m_device;
  std::unique_ptr<engine::RenderSystem> m_render;
  uint64_t m_battles = 0;
};

void FrameBattle(benchmark::State& state) {
  BattleFrame frame;
  if (!frame.Start()) {
    state.SkipWithError("the sample battle did not start");
    return;
  }
  int64_t draws = 0, frames = 0, most = 0;
  for (auto _ : state) {
    if (!frame.Running()) {
      state.PauseTiming();
      frame.Leave();
      const bool started = frame.Start();
      state.ResumeTiming();
      if (!started) {
        state.SkipWithError("the sample battle did not start again");
        break;
      }
    }
    const int n = frame.Frame();
    draws += n;
    most = std::max<int64_t>(most, n);
    ++frames;
  }
  state.counters["draws"] = benchmark::Counter(frames ? static_cast<double>(draws) / frames : 0);
  state.counters["most_draws"] = benchmark::Counter(static_cast<double>(most));
}

}  // namespace

BENCHMARK(FrameBattle)->Name("Frame/Battle")->Unit(benchmark::kMillisecond)->Iterations(600);
