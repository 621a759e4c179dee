#pragma once

// Battle presentation tests: a world on a stepped clock, game time set by hand, and a resource layer that makes
// objects from templates and holds asynchronous loads until the test lets them complete.

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/BattleContext.h"
#include "Engine/EngineTest.h"
#include "Engine/scene/Node.h"
#include "Engine/template/ComponentRegistry.h"
#include "Engine/template/TemplateLibrary.h"
#include "GameBase/script/ZScriptBehaviour.h"
#include "GameComponents/script/ScriptBehaviourImp.h"
#include "GameLogic/framework/core/GameTime.h"
#include "GameLogic/framework/core/GameTimer.h"
#include "GameLogic/framework/resources/ResourcesImp.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "TemplateAlloc.h"

namespace LumoGame::testing {

class HeldLoadResources : public EditorNotRunResourcesImp {
 public:
  engine::Node* AllocGameObject(const std::string& resPath, engine::Transform* parent,
                                const std::optional<Placement>& placement, bool initEnable) override {
    return InstantiateTemplate(resPath, parent, placement, initEnable);
  }
  void AllocGameObjectAsync(const std::string& resPath, OnObject onLoaded, engine::Transform* parent,
                            const std::optional<Placement>& placement, bool initEnable,
                            const BAsyncOper* oper) override {
    pending.push_back(Pending{resPath, std::move(onLoaded),
                              parent ? lumo::Ref<engine::Node>(&parent->GetNode()) : lumo::Ref<engine::Node>(),
                              parent != nullptr, placement, initEnable, BAsyncOperWatch::Of(oper)});
  }
  // Completes every held load whose operation is still current; returns how many called back.
  int CompleteAll() {
    int done = 0;
    while (!pending.empty()) {
      Pending load = std::move(pending.front());
      pending.pop_front();
      if (!load.watch.IsCurrent()) continue;
      if (load.hadParent && !load.parent) continue;
      engine::Node* parent = load.parent.Get();
      load.onLoaded(
          AllocGameObject(load.path, parent ? &parent->GetTransform() : nullptr, load.placement, load.initEnable));
      ++done;
    }
    return done;
  }

  struct Pending {
    std::string path;
    OnObject onLoaded;
    lumo::Ref<engine::Node> parent;
    bool hadParent = false;
    std::optional<Placement> placement;
    bool initEnable = true;
    BAsyncOperWatch watch;
  };
  std::deque<Pending> pending;
};

// Serves the compiled battle tables of the build to the kernel.
class BattleTablesDriver : public BattleCore::test::FakeDriver {
 public:
  std::optional<std::vector<uint8_t>> LoadBinAsset(const std::string& fileName) override {
    const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    std::ifstream in(dir / "content/tables/ResBin_fp" / (fileName + ".bytes"), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

class FxTest : public engine::testing::EngineTest {
 protected:
  FxTest() : previousDriver(BattleCore::BattleContext::Driver()) {
    BattleCore::BattleContext::Driver(&driver);
    ZResources::RegistImp(resources);
    ZScriptBehaviour::RegistImp(std::make_shared<ScriptBehaviourImp>());
    GameTime::time = 0;
    GameTime::deltaTime = 0;
  }
  ~FxTest() override {
    BattleCore::BattleContext::Driver(previousDriver);
    ZResources::RegistImp(nullptr);
    ZScriptBehaviour::RegistImp(nullptr);
  }
  // Adds test templates to the default library once per process.
  static void AddTemplatesOnce(const std::string& text, const std::string& file) {
    static std::vector<std::string> added;
    for (const auto& f : added) {
      if (f == file) return;
    }
    added.push_back(file);
    engine::tpl::TemplateLibrary::Default().AddText(text, file + ".ui");
  }
  // Game time moves by `dt`; the world steps one frame so that engine updates run.
  void Advance(float dt) {
    GameTime::deltaTime = dt;
    GameTime::time += dt;
    GameTimerMgr::Instance().Update();
  }

  BattleTablesDriver driver;
  BattleCore::IBattleCoreDriver* previousDriver = nullptr;
  std::shared_ptr<HeldLoadResources> resources = std::make_shared<HeldLoadResources>();
};

}  // namespace LumoGame::testing
