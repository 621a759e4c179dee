#pragma once

// The spring festival's sample state for the tests that need it.

namespace devserver {

// With the samples on, a role meeting the festival for the first time finds yesterday's wish due; a role otherwise
// starts with no wish made.
void SetSpringSamples(bool on);

}  // namespace devserver
