#pragma once

// The handler tests' fixture under the name most of them use (HandlerFixture.h): the veteran's stored role behind a
// connection that is never open, so that handlers answer into nothing and a test reads what they stored.

#include "BattleCore/kernel/BattleContext.h"
#include "HandlerFixture.h"

namespace devserver::testing {

using VeteranHandlerFixture = HandlerTest;

}  // namespace devserver::testing
