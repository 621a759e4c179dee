/*
 * Connects awaiting coroutines to the host that runs them: awaiting stores a readiness condition
 * in the waiting task's state, and nothing here resumes it later. Task owns its coroutine frame,
 * while TaskHandle watches the state weakly, so a state that is gone counts as finished.
 */
#include "Engine/tasks/Task.h"

#include "Engine/core/Time.h"
#include "Engine/tasks/TaskHost.h"

namespace engine {

Task& Task::operator=(Task&& other) noexcept {
  if (this != &other) {
    if (handle_) {
      handle_.destroy();
    }
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Task::~Task() {
  if (handle_) {
    handle_.destroy();
  }
}

bool TaskHandle::IsRunning() const {
  auto state = state_.lock();
  return state && !state->finished;
}

void TaskHandle::Stop() {
  if (auto state = state_.lock(); state && !state->finished && state->host != nullptr) {
    state->host->Stop(*state);
  }
  state_.reset();
}

void TaskHandle::await_suspend(std::coroutine_handle<Task::promise_type> waiting) const {
  // The weak copy lets the condition outlive this handle without keeping the awaited task's state
  // alive.
  WaitUntilReady{[state = state_] {
    auto s = state.lock();
    return !s || s->finished;
  }}.await_suspend(waiting);
}

void WaitUntilReady::await_suspend(std::coroutine_handle<Task::promise_type> waiting) {
  TaskState* state = waiting.promise().state;
  state->ready = std::move(ready);
  state->suspendedFrame = Time::FrameCount();
}

WaitUntilReady NextFrame() { return {nullptr}; }

WaitUntilReady WaitSeconds(float seconds) {
  // Fixed at the call, not at the await: WaitSeconds(2) called at 10 s is due at 12 s, even if
  // awaited at 11 s.
  double due = Time::TimeSinceStart() + seconds;
  return {[due] { return Time::TimeSinceStart() >= due; }};
}

WaitUntilReady WaitUnscaledSeconds(float seconds) {
  double due = Time::UnscaledTime() + seconds;
  return {[due] { return Time::UnscaledTime() >= due; }};
}

WaitUntilReady WaitRealSeconds(float seconds) {
  double due = Time::RealtimeSinceStartup() + seconds;
  return {[due] { return Time::RealtimeSinceStartup() >= due; }};
}

bool SubTask::await_suspend(std::coroutine_handle<Task::promise_type> waiting) {
  TaskState* outer = waiting.promise().state;
  started = outer->host->StartTask(outer->name, std::move(task));
  // The inner task may end while being started; returning false then resumes the outer one at
  // once.
  if (!started.IsRunning()) {
    return false;
  }
  started.await_suspend(waiting);
  return true;
}

}  // namespace engine
