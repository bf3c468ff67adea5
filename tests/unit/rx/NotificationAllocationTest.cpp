#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/Subject.h"

// Counts every allocation of this test binary, so a notification that allocates is caught.
namespace {
std::size_t allocationCount = 0;
}  // namespace

void* operator new(std::size_t size) {
  ++allocationCount;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
// The replaced new above takes memory from malloc, so free is the match; GCC 12 at -O1 with the
// sanitizers sees only the operator delete around it and warns.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* memory) noexcept {
  std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}
#pragma GCC diagnostic pop

namespace {

constexpr int Notifications = 1000;

TEST(NotificationAllocationTest, SetValueWithOneSubscriberAllocatesNothing) {
  auto property = std::make_shared<engine::rx::ReactiveProperty<int>>();
  long sum = 0;
  property->Subscribe([&sum](int value) { sum += value; });
  const std::size_t before = allocationCount;
  for (int i = 1; i <= Notifications; ++i) property->SetValue(i);
  EXPECT_EQ(allocationCount, before);
  EXPECT_EQ(sum, static_cast<long>(Notifications) * (Notifications + 1) / 2);
}

TEST(NotificationAllocationTest, OperatorChainsAndFollowersAllocateNothingPerValue) {
  engine::rx::Subject<int> subject;
  long sum = 0;
  subject.AsObservable()
      .Where([](int v) { return v % 2 == 0; })
      .Select([](int v) { return v * 2; })
      .DistinctUntilChanged()
      .Subscribe([&sum](int value) { sum += value; });
  engine::rx::ReadOnlyReactiveProperty<int> follower(subject.AsObservable());
  follower.Subscribe([&sum](int value) { sum += value; });
  subject.OnNext(0);
  const std::size_t before = allocationCount;
  for (int i = 1; i <= Notifications; ++i) subject.OnNext(i);
  EXPECT_EQ(allocationCount, before);
  EXPECT_EQ(follower.Value(), Notifications);
}

TEST(NotificationAllocationTest, CountingCatchesAnAllocation) {
  const std::size_t before = allocationCount;
  auto allocated = std::make_unique<int>(1);
  EXPECT_EQ(allocationCount, before + 1);
}

}  // namespace
