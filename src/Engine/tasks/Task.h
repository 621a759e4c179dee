#pragma once

// Resumable tasks: C++20 coroutines that the engine resumes once a frame, or when what they wait for is done.
//
//   engine::Task FadeIn(lumo::Ref<Node> panel, float seconds) {  // arguments by value: the task outlives the call
//     co_await engine::WaitSeconds(seconds);
//     if (panel) panel->SetActive(true);
//   }
//   TaskHandle fade = node.GetOrAddComponent<TaskHost>().StartTask("FadeIn", FadeIn(panel, 0.3f));
//
// A task belongs to a `TaskHost` component and ends with it: when its node is destroyed or deactivated, or the
// host is disabled. It runs at once up to its first wait. Every wait lasts at least until the next frame, except
// awaiting something that is already done. An exception that leaves a task ends that task and is logged.

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace engine {

class TaskHost;
struct TaskState;

// What a suspended task waits for; checked once a frame by its host.
using WaitCondition = std::function<bool()>;

class Task {
 public:
  struct promise_type {
    TaskState* state = nullptr;
    std::exception_ptr error;

    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Task() = default;
  Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Task& operator=(Task&& other) noexcept;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  ~Task();

  bool Valid() const { return static_cast<bool>(handle_); }
  // Hands the coroutine over to a host.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Task(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// A weak handle to a running task. Stopping a finished or stopped task does nothing.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<TaskState> state, std::string name)
      : state_(std::move(state)), name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  bool IsRunning() const;
  void Stop();
  explicit operator bool() const { return IsRunning(); }

  // co_await a handle: resumes once that task has finished or stopped.
  bool await_ready() const { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<Task::promise_type> waiting) const;
  void await_resume() const {}

 private:
  std::weak_ptr<TaskState> state_;
  std::string name_;
};

// The suspension every wait goes through: the host resumes the task once `ready` holds in a later frame.
struct WaitUntilReady {
  WaitCondition ready;
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Task::promise_type> waiting);
  void await_resume() const {}
};

// One frame.
WaitUntilReady NextFrame();
// Seconds of scaled game time (stops at time scale 0).
WaitUntilReady WaitSeconds(float seconds);
// Seconds of unscaled game time (ignores the time scale).
WaitUntilReady WaitUnscaledSeconds(float seconds);
// Seconds of wall-clock time, even on a stepped clock.
WaitUntilReady WaitRealSeconds(float seconds);
// Until `condition` is true, checked once a frame. The condition is a named callable: g++ 12 destroys a lambda
// written inside an awaited expression twice (a captured shared_ptr then loses a count), so a temporary one does not
// compile. Name the lambda on the line before the co_await.
template <class F>
WaitUntilReady WaitUntil(const F& condition) {
  return {WaitCondition(condition)};
}
template <class F>
  requires(!std::is_lvalue_reference_v<F>)
WaitUntilReady WaitUntil(F&& condition) = delete;
// While `condition` is true, checked once a frame; named, as for WaitUntil.
template <class F>
WaitUntilReady WaitWhile(const F& condition) {
  return {[c = WaitCondition(condition)] { return !c(); }};
}
template <class F>
  requires(!std::is_lvalue_reference_v<F>)
WaitUntilReady WaitWhile(F&& condition) = delete;

// co_await a Task inside a task: the inner task starts on the same host and the outer one resumes when it ends.
struct SubTask {
  Task task;
  TaskHandle started;
  bool await_ready() const { return false; }
  bool await_suspend(std::coroutine_handle<Task::promise_type> waiting);
  void await_resume() const {}
};
inline SubTask operator co_await(Task&& task) { return SubTask{std::move(task), {}}; }

}  // namespace engine
