/*
 * Passes jobs to one worker through a mutex-guarded queue, using a condition variable to wake it.
 */
#include "BattleCore/kernel/BattleJobExecutor.h"

namespace BattleCore {

// m_thread is declared last, so the mutex, queue and stop flag exist before Run uses them.
ThreadJobExecutor::ThreadJobExecutor() : m_thread([this] { Run(); }) {}

ThreadJobExecutor::~ThreadJobExecutor() {
  {
    std::lock_guard lock(m_mutex);
    m_stop = true;
  }
  m_wake.notify_one();
  m_thread.join();
}

void ThreadJobExecutor::Post(std::function<void()> job) {
  {
    std::lock_guard lock(m_mutex);
    m_jobs.push_back(std::move(job));
  }
  m_wake.notify_one();
}

void ThreadJobExecutor::Run() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(m_mutex);
      m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
      if (m_jobs.empty()) return;
      job = std::move(m_jobs.front());
      m_jobs.pop_front();
    }
    // Called without the lock, so a job may itself Post.
    job();
  }
}

}  // namespace BattleCore
