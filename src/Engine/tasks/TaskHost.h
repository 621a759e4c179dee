#pragma once

// The component that owns and resumes tasks. Its tasks end when it is destroyed or disabled, or its node is
// destroyed or deactivated.

#include <memory>
#include <string>
#include <vector>

#include "Engine/scene/Component.h"
#include "Engine/tasks/Task.h"

namespace engine {

struct TaskState {
  std::string name;
  std::string where;  // "task <name>", for the log
  Task::Handle coroutine;
  TaskHost* host = nullptr;
  WaitCondition ready;
  int64_t suspendedFrame = 0;
  bool resuming = false;
  bool finished = false;
  ~TaskState();
};

class TaskHost : public Component {
 public:
  TaskHost() = default;
  // Tasks are not copied with their node: a clone starts with none.
  TaskHost(const TaskHost& other) : Component(other) {}
  ~TaskHost() override;

  // Starts `task` and runs it up to its first wait. On a host that is inactive, nothing starts: a warning and
  // an empty handle.
  TaskHandle StartTask(std::string name, Task task);
  void StopTask(TaskHandle& handle) { handle.Stop(); }
  void StopAllTasks();
  size_t RunningCount() const;

  // For tasks: resumes those whose wait is over. Run by the frame loop's Update phase.
  void ResumeDue();
  void Stop(TaskState& state);

 protected:
  void Awake() override;
  void OnDisable() override { StopAllTasks(); }
  void OnDestroy() override { StopAllTasks(); }

 private:
  void Resume(const std::shared_ptr<TaskState>& state);
  void Sweep();

  std::vector<std::shared_ptr<TaskState>> tasks_;
  int hook_ = 0;
};

}  // namespace engine
