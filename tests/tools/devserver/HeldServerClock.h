#pragma once

// For its life, the server's clock runs from a machine's second that the test holds still: the system's second at
// its start, until the test moves it. The console's offset is added to it as to the system's, so a test that moves
// the clock by so many seconds reads exactly that many, however long the machine takes between two reads. At its
// end the machine's clock is as the test found it: a clock held within another's life gives back the second it found.

#include <atomic>
#include <cstdint>

#include "devserver/frame/ServerClock.h"

namespace devserver::testing {

class HeldServerClock {
 public:
  HeldServerClock() : before_(s_second.load()) {
    s_second = MachineSeconds();
    if (s_holders++ == 0) SetMachineClock(&Second);
  }
  ~HeldServerClock() {
    s_second = before_;
    if (--s_holders == 0) SetMachineClock(nullptr);
  }
  HeldServerClock(const HeldServerClock&) = delete;
  HeldServerClock& operator=(const HeldServerClock&) = delete;

  // The machine's second the server's clock runs from, held there.
  static int64_t Second() { return s_second.load(); }
  // Holds the machine's clock at `second`, or `seconds` on from where it stands.
  static void At(int64_t second) { s_second = second; }
  static void Step(int64_t seconds) { s_second += seconds; }

 private:
  static inline std::atomic<int64_t> s_second{0};  // read on the server's threads too
  static inline int s_holders = 0;                 // a clock held within another's life holds it on after its end
  int64_t before_;
};

}  // namespace devserver::testing
