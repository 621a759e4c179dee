#pragma once

// The steps the lottery events' game tests share: the veteran at home, a feature's home icon and the logout.

#include "GameLogic/framework/testing/GameFixture.h"
#include "GameLogic/framework/ui/UISys.h"

namespace engine {
class Node;
}  // namespace engine

namespace LumoGame::testing {

template <class T>
T* Window() {
  return UISys::Mgr().GetWindow<T>();
}

void EnterHome(Game& game);
// The level page's icon of a feature, by the name its root takes.
engine::Node* HomeIcon(const char* name);
void Logout(Game& game);

}  // namespace LumoGame::testing
