/*
 * Keeps a list of coroutines and moves them forward once a frame. StartTask wraps a coroutine in a
 * shared TaskState, adds it to `tasks_` and runs it at once; later ResumeDue, hooked to the Update
 * phase, tests the stored wait condition and calls Resume. Stopping marks a state finished and
 * frees its frame, and Sweep then drops finished entries. The `resuming` and `finished` flags are
 * what let a task stop itself safely while its own code is on the stack.
 */
#include "Engine/tasks/TaskHost.h"

#include <algorithm>

#include "Engine/core/Log.h"
#include "Engine/core/Time.h"
#include "Engine/scene/Node.h"
#include "Engine/scene/World.h"

namespace engine {

TaskState::~TaskState() {
  if (coroutine) {
    coroutine.destroy();
  }
}

TaskHost::~TaskHost() { StopAllTasks(); }

void TaskHost::Awake() {
  hook_ = GetWorld().AddHook(Phase::Update, lumo::Callback<void()>(this, &TaskHost::ResumeDue));
}

TaskHandle TaskHost::StartTask(std::string name, Task task) {
  if (!task.Valid()) {
    return {};
  }
  if (IsDestroyed() || !IsActiveAndEnabled()) {
    Log::Warningf("task {0} not started: its host on {1} is inactive", name, GetTransform().Path());
    return {};
  }
  auto state = std::make_shared<TaskState>();
  state->name = std::move(name);
  state->where = "task " + state->name;
  state->coroutine = task.Release();
  state->coroutine.promise().state = state.get();
  state->host = this;
  // Listed before its first run, so that a StopAllTasks called from inside the task reaches it
  // too.
  tasks_.push_back(state);
  TaskHandle handle(state, state->name);
  Resume(state);
  return handle;
}

void TaskHost::Resume(const std::shared_ptr<TaskState>& state) {
  // Cleared before resuming, because the task may store its next condition here while it runs.
  state->ready = nullptr;
  state->resuming = true;
  Task::Handle coroutine = state->coroutine;
  bool ok = Guarded(state->where, [&] {
    coroutine.resume();
    if (auto error = std::exchange(coroutine.promise().error, nullptr)) {
      std::rethrow_exception(error);
    }
  });
  state->resuming = false;
  if (!ok || coroutine.done()) {
    state->finished = true;
  }
  if (state->finished) {
    // Frees the frame now that it no longer runs; it may have stopped itself or destroyed its own node.
    state->coroutine = {};
    coroutine.destroy();
  }
}

// Walks by index and rereads the size, since a resumed task may start others and reallocate
// `tasks_`. A task with suspendedFrame 10 is skipped in frame 10 and considered in frame 11.
void TaskHost::ResumeDue() {
  int64_t frame = Time::FrameCount();
  for (size_t i = 0; i < tasks_.size(); ++i) {
    std::shared_ptr<TaskState> state = tasks_[i];
    if (state->finished || state->suspendedFrame >= frame) {
      continue;
    }
    bool due = true;
    if (state->ready) {
      bool ok = Guarded(state->where, [&] { due = state->ready(); });
      if (!ok) {
        Stop(*state);
        continue;
      }
    }
    if (due) {
      Resume(state);
    }
  }
  Sweep();
}

void TaskHost::Stop(TaskState& state) {
  if (state.finished) {
    return;
  }
  state.finished = true;
  state.ready = nullptr;
  // A running frame must not be destroyed; Resume does it once control returns.
  if (!state.resuming && state.coroutine) {
    std::exchange(state.coroutine, {}).destroy();
  }
}

void TaskHost::StopAllTasks() {
  // Stopping a task destroys its frame, whose locals may stop other tasks of this host: walk a copy.
  auto tasks = tasks_;
  for (auto& state : tasks) {
    Stop(*state);
  }
  Sweep();
}

size_t TaskHost::RunningCount() const {
  return std::count_if(tasks_.begin(), tasks_.end(), [](const auto& s) { return !s->finished; });
}

void TaskHost::Sweep() {
  std::erase_if(tasks_, [](const auto& s) { return s->finished; });
}

}  // namespace engine
