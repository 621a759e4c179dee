#pragma once

namespace LumoGame::testing {

// A role with its head information: two owned heads and a photo in review, the sect frame owned and worn, a bubble
// and two titles, one worn with days left; head frames, chat frames and titles open.
void FillHeadSamples();
// What a logout leaves of them: no head information, the features closed again.
void ClearHeadSamples();

}  // namespace LumoGame::testing
