/*
 * Checks that references and callbacks notice when the object they watch ends. Window gets its
 * expiry from Tracked; the tests destroy, close or copy a Window and then ask a Ref or Callback
 * made for it what it reports.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Support/Callback.h"
#include "Support/Ref.h"

namespace lumo {
namespace {

struct Window : Tracked {
  int clicks = 0;
  void OnClick() { ++clicks; }
  void OnOther() {}
  void Close() { Expire(); }
};

TEST(Ref, TestsFalseAndThrowsOnceItsObjectIsGone) {
  auto window = std::make_unique<Window>();
  Ref<Window> ref = window.get();
  ASSERT_TRUE(ref);
  ref->OnClick();
  EXPECT_EQ(window->clicks, 1);
  window.reset();
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_THROW(ref->OnClick(), DeadRefError);
}

TEST(Ref, ExpiryComesBeforeTheMemoryIsFreed) {
  Window window;
  Ref<Window> ref = window;
  // Close expires the window while its storage still exists, so the Ref tests false although the
  // address can still be compared.
  window.Close();
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == Ref<Window>(&window)) << "identity survives for look-ups";
}

TEST(Ref, ACopiedObjectHasItsOwnLife) {
  auto original = std::make_unique<Window>();
  // The copy must not take over the original's expiry state, or destroying the original would turn
  // this Ref false.
  Window copy = *original;
  Ref<Window> ref = copy;
  original.reset();
  EXPECT_TRUE(ref);
}

TEST(Callback, IsSkippedOnceItsOwnerIsGone) {
  auto window = std::make_unique<Window>();
  Callback<void()> member(window.get(), &Window::OnClick);
  Window* raw = window.get();
  // The lambda holds a raw pointer, so only the owner passed beside it keeps the body from running
  // on freed memory after the reset.
  Callback<void()> lambda(window.get(), [raw] { ++raw->clicks; });
  EXPECT_TRUE(member.Invoke());
  lambda();
  EXPECT_EQ(window->clicks, 2);
  window.reset();
  EXPECT_FALSE(member.Invoke());
  EXPECT_FALSE(lambda.Invoke());
}

TEST(Callback, ComparesByOwnerAndMember) {
  Window a;
  Window b;
  EXPECT_EQ(Callback<void()>(&a, &Window::OnClick), Callback<void()>(&a, &Window::OnClick));
  EXPECT_FALSE(Callback<void()>(&a, &Window::OnClick) == Callback<void()>(&b, &Window::OnClick));
  EXPECT_FALSE(Callback<void()>(&a, &Window::OnClick) == Callback<void()>(&a, &Window::OnOther));
}

TEST(Callback, OwnerlessAndReturningCallbacks) {
  int calls = 0;
  Callback<int(int)> twice([&calls](int x) {
    ++calls;
    return 2 * x;
  });
  EXPECT_EQ(twice(21), 42);
  Callback<int(int)> empty;
  // An empty callback answers a call with 0 instead of throwing, and its Invoke returns false.
  EXPECT_EQ(empty(21), 0);
  EXPECT_FALSE(empty.Invoke(1));
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lumo
