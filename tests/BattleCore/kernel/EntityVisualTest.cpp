/*
 * Checks how an entity queues visual events and delivers them to its visual on a flush. The
 * fixture registers a factory for the map item type, so CreateVisual gives the probe entity a
 * RecordingVisual that logs event ids with their values. The tests send events, flush the entity
 * and compare that log, or ask the parameter pool which object it hands out next to see when a
 * pooled parameter was returned.
 */
#include <gtest/gtest.h>

#include "BattleCore/FakeDriver.h"
#include "BattleCore/kernel/Battle.h"
#include "BattleCore/kernel/BattleContext.h"
#include "BattleCore/kernel/Entity.h"

namespace BattleCore {
namespace {

class Probe : public Entity {
 public:
  using Entity::Entity;
  std::string name() const override { return "probe"; }
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityMapItem); }
};

// Differs from Probe only in its type id, for which the fixture registers no factory, so
// CreateVisual leaves it without a visual.
class Trap : public Probe {
 public:
  using Probe::Probe;
  int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityTrap); }
};

struct Param : VisualParamObject {
  int value = 0;
};

// Records what it receives; throws on the ids it is told to.
class RecordingVisual : public IEntityVisual {
 public:
  explicit RecordingVisual(Entity& e) : entity(e) {}
  void OnEntityEvent(int32_t eventId) override {
    const auto& param = entity.EventParam().GetCurrentParam(eventId);
    // Stays -1 for an event that carries neither a pooled nor an int parameter.
    int value = -1;
    // The cast is unchecked, so a pooled parameter sent to this visual has to be a Param.
    if (const auto* p = std::get_if<PooledVisualParam>(&param)) value = static_cast<Param*>(p->obj)->value;
    if (const auto* i = std::get_if<int32_t>(&param)) value = *i;
    // Logged before the throw, so an event whose handling fails still counts as received.
    received.emplace_back(eventId, value);
    if (eventId == throwOn) throw std::runtime_error("visual failed");
  }
  Entity& entity;
  std::vector<std::pair<int32_t, int>> received;
  int32_t throwOn = -1;
};

class EntityVisualTest : public ::testing::Test {
 protected:
  EntityVisualTest() : context(BattleCoreMgr::CreateContext(30, 1)) {
    BattleCoreMgr::RegDriver(&driver);
    BattleCoreMgr::CreateBattle(*context);
    context->visualFactory.RegVisualFactory(
        static_cast<int32_t>(EntityTypeDefine::EntityMapItem),
        [this](int32_t, Entity& e) {
          // The fixture owns the visual and the factory returns a bare pointer, so the free
          // callback only has to count.
          visuals.push_back(std::make_unique<RecordingVisual>(e));
          return visuals.back().get();
        },
        [this](int32_t, IEntityVisual*) { ++freed; });
    entity = std::make_unique<Probe>(*context);
    entity->CreateVisual();
  }
  ~EntityVisualTest() override {
    // Released while the driver is still registered. The driver is a member of the fixture, so the
    // global pointer to it is cleared before it dies.
    entity.reset();
    BattleCoreMgr::RegDriver(nullptr);
  }
  RecordingVisual& Visual() { return *visuals.at(0); }

  test::FakeDriver driver;
  std::unique_ptr<BattleContext> context;
  std::vector<std::unique_ptr<RecordingVisual>> visuals;
  int freed = 0;
  std::unique_ptr<Probe> entity;
};

TEST_F(EntityVisualTest, MergedEventsStandOnceAtTheirLatestPlace) {
  entity->SendVisualEvent(10, int32_t{1}, true);
  entity->SendVisualEvent(11, int32_t{2}, true);
  // Merging removes the queued 10 and appends the new one, so 10, 11, 10 leaves 11 with 2, then 10
  // with 3. The 12s are sent without merging and both stay.
  entity->SendVisualEvent(10, int32_t{3}, true);
  entity->SendVisualEvent(12, int32_t{4}, false);
  entity->SendVisualEvent(12, int32_t{5}, false);
  entity->FlushVisualEvent();
  EXPECT_EQ(Visual().received, (std::vector<std::pair<int32_t, int>>{{11, 2}, {10, 3}, {12, 4}, {12, 5}}));
}

TEST_F(EntityVisualTest, APooledParameterReplacedByAMergeIsReused) {
  auto* first = EntityVisualEventParam::CreateEventParam<Param>(*context, 108);
  first->value = 1;
  entity->SendVisualEvent(108, PooledVisualParam{first}, true);
  auto* second = EntityVisualEventParam::CreateEventParam<Param>(*context, 108);
  second->value = 2;
  entity->SendVisualEvent(108, PooledVisualParam{second}, true);
  // The merge itself gave first back, before any flush.
  EXPECT_EQ(EntityVisualEventParam::CreateEventParam<Param>(*context, 108), first);
  entity->FlushVisualEvent();
  EXPECT_EQ(Visual().received, (std::vector<std::pair<int32_t, int>>{{108, 2}}));
  // The earlier call took first out again, so getting second here shows that the flush returned it
  // after delivery.
  EXPECT_EQ(EntityVisualEventParam::CreateEventParam<Param>(*context, 108), second);
}

TEST_F(EntityVisualTest, AFailingVisualIsReportedAndGetsTheRest) {
  Visual().throwOn = 1;
  for (int id = 1; id <= 3; ++id) entity->SendVisualEvent(id);
  entity->FlushVisualEvent();
  EXPECT_EQ(Visual().received.size(), 3u);
  ASSERT_EQ(driver.exceptions.size(), 1u);
  EXPECT_EQ(driver.exceptions[0], "[Exception]sendVisualEvent error!eventId:1.|visual failed");
}

TEST_F(EntityVisualTest, NothingIsDeliveredWhileTheJobRuns) {
  entity->SendVisualEvent(5);
  context->IsJobStatus = true;
  // The flush keeps the queue while the flag is set, so event 5 arrives with the later flush.
  entity->FlushVisualEvent();
  EXPECT_TRUE(Visual().received.empty());
  context->IsJobStatus = false;
  entity->FlushVisualEvent();
  EXPECT_EQ(Visual().received.size(), 1u);
}

TEST_F(EntityVisualTest, TransformSendsOnlyRealChanges) {
  entity->FlushVisualEvent();
  Visual().received.clear();
  entity->transform->position(TSVector(FP(1), FP(0), FP(2)));
  entity->transform->position(TSVector(FP(1), FP(0), FP(2)));
  entity->transform->SetForwardNormal(TSVector::forward);
  entity->FlushVisualEvent();
  EXPECT_EQ(Visual().received.size(), 1u);
  EXPECT_EQ(entity->transform->position2d(), TSVector2(FP(1), FP(2)));
  // Forward (0, 0, 1) plus the position (1, 0, 2) gives (1, 0, 3); position2d above takes x and z.
  EXPECT_EQ(entity->transform->TransformPoint(TSVector::forward), TSVector(FP(1), FP(0), FP(3)));
}

TEST_F(EntityVisualTest, WithoutAVisualEventsAreDropped) {
  entity->DestoryVisual();
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(entity->visual, nullptr);
  entity->SendVisualEvent(1);
  EXPECT_EQ(entity->VisualEventCache().Count(), 0u);
  // A dropped event's pooled parameter is back in its pool: a battle without visuals casts thousands.
  auto* param = EntityVisualEventParam::CreateEventParam<Param>(*context, 108);
  entity->SendVisualEvent(108, PooledVisualParam{param}, false);
  EXPECT_EQ(EntityVisualEventParam::CreateEventParam<Param>(*context, 108), param);
  Trap unregistered(*context);
  unregistered.CreateVisual();
  EXPECT_EQ(unregistered.visual, nullptr);
}

}  // namespace
}  // namespace BattleCore
