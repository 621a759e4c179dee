/*
 * Turns failed replies into a log line and a tip for the player, draws weighted random positions,
 * refuses to run a PC client from a shared location, and does small float and vector arithmetic.
 * Engine work such as destroying objects, collecting garbage and plain random numbers is passed on
 * to ZResources and ZEngineUtil. Apart from the configurable shared address the functions keep no
 * state, so they can be called in any order.
 */
#include "GameLogic/framework/core/ZavUtil.h"

#include "GameBase/util/ZEngineUtil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <random>

#include "Engine/scene/Node.h"
#include "Engine/scene/Transform.h"
#include "Engine/scene/World.h"
#include "GameLogic/framework/commonui/ButtonTipTitleConfirmUIParam.h"
#include "GameLogic/framework/config/TextConfigMgr.h"
#include "GameLogic/framework/core/ZLogger.h"
#include "GameLogic/framework/core/ZavPlatform.h"
#include "GameLogic/framework/events/IConfirmUI.h"
#include "GameLogic/framework/resources/ZResources.h"
#include "GameLogic/framework/ui/UIManager.h"
#include "Support/Format.h"

namespace LumoGame {

std::string ZavUtil::NoResponseTip() {
  return TextConfigMgr::Instance().GetText(ResDef::TextDefine::ID_LABEL_NETWORK_ERROR);
}

bool ZavUtil::CheckHaveError(int32_t result, bool havePackage, std::string_view typeName) {
  bool missing = !havePackage;
  if (!missing && result == 0) {
    return false;
  }
  ZLogger::Warning("no answer to use: {0}, outcome {1}", typeName, result);
  if (missing) {
    UIManager::ShowTipMsg(NoResponseTip());
  }
  if (result != 0) {
    UIManager::ShowTipMsg(NoResponseTip());
    return true;
  }
  return missing;
}

void ZavUtil::SafeDestroy(engine::Object& obj) { ZResources::DestroyObject(obj); }

void ZavUtil::SafeDestroy(engine::Node& go, bool bDetach) {
  if (bDetach) {
    go.GetTransform().SetParent(nullptr);
  }
  SafeDestroy(go);
}

void ZavUtil::SetLayer(engine::Node* go, int32_t layer) {
  if (go != nullptr) {
    SetLayer(&go->GetTransform(), layer, 0);
  }
}

// A `childLayer` of 0 means "same as `layer`". The recursion passes the child's layer on as
// `layer`, so (5, 8) gives the object 5 and its children and grandchildren 8.
void ZavUtil::SetLayer(engine::Transform* goTrans, int32_t layer, int32_t childLayer) {
  if (goTrans == nullptr) {
    return;
  }
  goTrans->GetNode().SetLayer(layer);
  for (engine::Transform* child : goTrans->Children()) {
    SetLayer(child, childLayer != 0 ? childLayer : layer, 0);
  }
}

void ZavUtil::CollectGC() { ZResources::CollectGC(); }

int32_t ZavUtil::RandomRangeInt(int32_t min, int32_t max) { return ZEngineUtil::RandomRangeInt(min, max); }

// Picks by running sums: weights {2, 3, 5} give {2, 5, 10}, and r = 4 skips 2 and takes index 1.
// Without putting back, the later sums drop by 3, leaving {2, 0, 7} and a total of 7 for the next
// draw. Once no weight is left, draws pick nothing, so the result can be shorter than `randomNum`.
// The weights together must fit in an int32_t, because the total is cast to one.
std::vector<size_t> ZavUtil::RandomPositions(const std::vector<uint32_t>& weights, uint32_t randomNum, bool isPutBack) {
  std::vector<uint32_t> sums;  // running sums; 0 marks an item out of play
  uint32_t running = 0;
  for (uint32_t w : weights) sums.push_back(running += w);
  std::vector<size_t> picks;
  for (uint32_t draw = 0; draw < randomNum && !sums.empty(); ++draw) {
    // The remaining weight is the largest running sum: once the last item is out of play its sum reads 0.
    uint32_t total = *std::max_element(sums.begin(), sums.end());
    auto r = static_cast<uint32_t>(RandomRangeInt(0, static_cast<int32_t>(total)));
    for (size_t i = 0; i < sums.size(); ++i) {
      if (sums[i] == 0 || sums[i] <= r) continue;
      picks.push_back(i);
      if (!isPutBack) {
        for (size_t j = i + 1; j < sums.size(); ++j) {
          if (sums[j] != 0) sums[j] -= weights[i];
        }
        sums[i] = 0;
      }
      break;
    }
  }
  return picks;
}

bool ZavUtil::CheckValidClient() {
  std::error_code error;
  std::filesystem::path cwd = std::filesystem::current_path(error);
  // An unreadable working directory becomes an empty path, which the other overload accepts.
  return CheckValidClient(error ? std::string() : cwd.string());
}

// Asks the developer to copy the client to a local disk; either button quits.
void ZavUtil::ShowSharedMachineConfirm() {
  auto* confirm = GameEvent::Get<IConfirmUI>();
  // Without a confirm window nothing is shown and nothing quits; the check that called this still
  // returns false.
  if (confirm == nullptr) {
    return;
  }
  ButtonTipTitleConfirmUIParam param;
  param.m_title = "Notify";
  param.m_content = "请不要在共享机器上打开客户端，请先把客户端拷贝到本地磁盘再打开。";
  param.m_btnNum = 2;
  for (int32_t i = 0; i < 2; ++i) {
    param.m_arrBtnName[i] = "确认";
    param.SetClickAction(i, [] { engine::World::Current().Quit(); });
  }
  confirm->ShowTipTitleConfirmUI(param);
}

bool ZavUtil::CheckValidClient(std::string_view workingDirectory) {
  if (!ZavPlatform::IsPcOrEditorPlatform() || workingDirectory.empty()) {
    return true;
  }
  // The cast to unsigned char matters because toupper is undefined for negative char values.
  char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(workingDirectory[0])));
  // Drives M to Z are refused, so "n:\client" fails, as does a path with lower-case "share"
  // anywhere in it. An empty address must be left out of the test, since an empty string is found
  // in every path.
  bool refused = (drive >= 'M' && drive <= 'Z') ||
                 (!SharedMachineAddress.empty() && workingDirectory.find(SharedMachineAddress) != std::string::npos) ||
                 workingDirectory.find("share") != std::string_view::npos;
  if (!refused) {
    return true;
  }
  ShowSharedMachineConfirm();
  return false;
}

int32_t ZavMath::CeilToInt(float f) { return static_cast<int32_t>(std::ceil(f)); }
int32_t ZavMath::FloorToInt(float f) { return static_cast<int32_t>(std::floor(f)); }

float ZavMath::NormalizeFloatVal(float f) {
  // 0.0625 becomes 62.5, rounds to the even 62 and gives 0.062; 0.1875 becomes 187.5 and gives
  // 0.188.
  return static_cast<float>(std::nearbyint(static_cast<double>(f) * 1000.0) / 1000.0);  // default mode: to even
}

float ZavVector2::sqrMagnitude() const {
  return static_cast<float>(static_cast<double>(x) * x + static_cast<double>(y) * y);
}

float ZavVector2::magnitude() const {
  // Squaring in double keeps large components from overflowing: (1e20, 0) still has length 1e20.
  return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

void ZavVector2::Normalize() {
  float length = magnitude();
  // Shorter vectors stay as they are, which also avoids dividing by zero. This bound is much
  // smaller than that of IsZero: (1e-4, 0) counts as zero there but still becomes (1, 0) here.
  if (length >= 1e-6f) {
    Div(length);
  }
}

std::string ZavVector2::ToString() const { return lumo::Format("({0}, {1})", x, y); }

}  // namespace LumoGame
