// The game tests read the built content's tables, as the client does; the text table is loaded before the first
// test asks for a text.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "Engine/content/ContentLibrary.h"
#include "GameLogic/framework/config/ParamConfigMgr.h"
#include "GameLogic/framework/config/ResBinUtil.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/testing/BuiltTables.h"

namespace LumoGame {
namespace {

class ContentTexts : public ::testing::Environment {
 public:
  void SetUp() override {
    ResBinUtil::SetSource(std::make_shared<testing::BuiltGameTables>());
    TextConfigMgr::Instance();
    ParamConfigMgr::Instance();
    ResBinUtil::SetSource(nullptr);
  }
};

[[maybe_unused]] ::testing::Environment* const kContentTexts = ::testing::AddGlobalTestEnvironment(new ContentTexts);

}  // namespace
}  // namespace LumoGame
