#pragma once

// Where the frame job runs. The host gives the executor: the client runs jobs inline, because its presentation
// reads transforms right after a step; a server or a test may hand them to a worker thread. The stepper keeps
// the job states and the wait rule whichever executor runs the job.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace BattleCore {

class IBattleJobExecutor {
 public:
  virtual ~IBattleJobExecutor() = default;
  virtual void Post(std::function<void()> job) = 0;
};

// Runs every job at once on the calling thread.
class InlineJobExecutor : public IBattleJobExecutor {
 public:
  void Post(std::function<void()> job) override { job(); }
};

// One worker thread that runs posted jobs in order; destroying it finishes the queued jobs first.
class ThreadJobExecutor : public IBattleJobExecutor {
 public:
  ThreadJobExecutor();
  ~ThreadJobExecutor() override;
  ThreadJobExecutor(const ThreadJobExecutor&) = delete;
  ThreadJobExecutor& operator=(const ThreadJobExecutor&) = delete;

  void Post(std::function<void()> job) override;

 private:
  void Run();

  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<std::function<void()>> m_jobs;
  bool m_stop = false;
  std::thread m_thread;
};

}  // namespace BattleCore
