#pragma once

// The chat of a role named "Swift Crane": world messages from two sample players (one a voice message) and one of
// its own, a private conversation and the cross-server settings, as the chat windows and their tests show them.

namespace LumoGame::testing {

void FillChatSamples();

}  // namespace LumoGame::testing
