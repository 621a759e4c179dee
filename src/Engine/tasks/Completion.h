#pragma once

// A result that other code delivers later (a network reply, a loaded asset), awaitable by a task:
//
//   engine::Completion<std::string> reply;
//   client.Get(url, reply.Completer());
//   std::string body = co_await reply;
//
// Copies share one state. Completing twice keeps the first value. Completing after the waiting task has ended
// just stores the value: nothing is resumed.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "Engine/tasks/Task.h"

namespace engine {

template <class T = void>
class Completion {
 public:
  Completion() : state_(std::make_shared<std::optional<T>>()) {}

  void Complete(T value) const {
    if (!state_->has_value()) {
      state_->emplace(std::move(value));
    }
  }
  bool IsDone() const { return state_->has_value(); }
  const T& Value() const {
    if (!IsDone()) {
      throw std::logic_error("completion read before it completed");
    }
    return **state_;
  }
  // A function that completes this; it keeps the state alive, not the task.
  std::function<void(T)> Completer() const {
    return [state = state_](T value) {
      if (!state->has_value()) {
        state->emplace(std::move(value));
      }
    };
  }

  struct Awaiter {
    std::shared_ptr<std::optional<T>> state;
    bool await_ready() const { return state->has_value(); }
    void await_suspend(std::coroutine_handle<Task::promise_type> waiting) const {
      WaitUntilReady{[s = state] { return s->has_value(); }}.await_suspend(waiting);
    }
    T await_resume() const { return **state; }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<std::optional<T>> state_;
};

template <>
class Completion<void> {
 public:
  Completion() : state_(std::make_shared<bool>(false)) {}
  void Complete() const { *state_ = true; }
  bool IsDone() const { return *state_; }
  std::function<void()> Completer() const {
    return [state = state_] { *state = true; };
  }

  struct Awaiter {
    std::shared_ptr<bool> state;
    bool await_ready() const { return *state; }
    void await_suspend(std::coroutine_handle<Task::promise_type> waiting) const {
      WaitUntilReady{[s = state] { return *s; }}.await_suspend(waiting);
    }
    void await_resume() const {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<bool> state_;
};

}  // namespace engine
