/*
 * Checks how submitted draws are sorted and grouped into batches, without needing a GL context.
 * Draws are added as opaque or blended, Build arranges them, and the batches then name ranges in
 * one shared record array. Each test numbers its draws through the red channel and reads those
 * numbers back through the batches, so the resulting order can be compared directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/GlDrawList.h"

namespace {

using namespace engine::render;

// Records told apart by the colour's red channel, which the tests use as the draw's number.
InstanceRecord Numbered(int number) {
  InstanceRecord record;
  record.color.r = static_cast<float>(number);
  return record;
}

// A batch holds no records itself, only a start and a count into the list's array. Its numbers are
// therefore valid only for the list it came from and until that list is rebuilt.
std::vector<int> Numbers(const GlDrawList& list, const DrawBatch& batch) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i < batch.count; ++i)
    numbers.push_back(static_cast<int>(list.Records()[batch.firstRecord + i].color.r));
  return numbers;
}

// The GL mesh is only a key here; distinct submeshes and textures make distinct keys.
class GlDrawListTest : public testing::Test {
 protected:
  DrawKey Key(int submesh, bool textured = false, bool mirrored = false) const {
    // The key holds addresses of fixture members, the texture one pointing at the shared_ptr and
    // not at the image, so the members must outlive the list's use of the key.
    return {nullptr, &submeshes[submesh], textured ? &texture : nullptr, mirrored};
  }

  Submesh submeshes[3];
  std::shared_ptr<Texture> texture = std::make_shared<Texture>(1, 1);
  GlDrawList list;
};

TEST_F(GlDrawListTest, OpaqueDrawsGroupByKeyInOrderOfFirstUse) {
  const DrawKey keys[] = {Key(0), Key(1), Key(0), Key(2), Key(1, true), Key(1), Key(0, false, true)};
  for (int i = 0; i < 7; ++i) list.AddOpaque(keys[i], Numbered(i));
  list.Build();
  // Draw 2 repeats the key of draw 0 and draw 5 that of draw 1, so seven draws give five batches,
  // ordered by draws 0, 1, 3, 4 and 6.
  const auto& batches = list.OpaqueBatches();
  ASSERT_EQ(batches.size(), 5u);
  EXPECT_EQ(Numbers(list, batches[0]), (std::vector{0, 2}));
  EXPECT_EQ(Numbers(list, batches[1]), (std::vector{1, 5}));
  EXPECT_EQ(Numbers(list, batches[2]), (std::vector{3}));
  EXPECT_EQ(Numbers(list, batches[3]), (std::vector{4})) << "textured is a batch of its own";
  EXPECT_EQ(Numbers(list, batches[4]), (std::vector{6})) << "mirrored is a batch of its own";
  EXPECT_EQ(list.Records().size(), 7u);
}

TEST_F(GlDrawListTest, TexturesAreTheSameWhenTheyAreTheSameImage) {
  // A second pointer object to the same image has a different address, so comparing the addresses
  // stored in the keys would wrongly split these two draws.
  const std::shared_ptr<Texture> sameImage = texture;
  list.AddOpaque(Key(0, true), Numbered(0));
  list.AddOpaque({nullptr, &submeshes[0], &sameImage, false}, Numbered(1));
  list.Build();
  ASSERT_EQ(list.OpaqueBatches().size(), 1u);
  EXPECT_EQ(list.OpaqueBatches()[0].count, 2u);
}

TEST_F(GlDrawListTest, BlendedDrawsGoFarthestFirstKeepingSubmissionOrderForEqualDistances) {
  // Many equal distances: an unstable sort would shuffle them.
  std::vector<int> expectedNear;
  for (int i = 0; i < 40; ++i) {
    // Draw 0 gets Key(1), so it cannot join the far draws, which use Key(0) and are sorted
    // directly before it.
    list.AddBlended(Key((i + 1) % 2), Numbered(i), 1);
    expectedNear.push_back(i);
  }
  // Submitted last but farther away, at 5 against 1, so these two must come out first and in their
  // own order.
  list.AddBlended(Key(0), Numbered(100), 5);
  list.AddBlended(Key(0), Numbered(101), 5);
  list.Build();
  std::vector<int> order;
  for (const DrawBatch& batch : list.BlendedBatches()) {
    for (const int number : Numbers(list, batch)) order.push_back(number);
  }
  std::vector<int> expected{100, 101};
  expected.insert(expected.end(), expectedNear.begin(), expectedNear.end());
  EXPECT_EQ(order, expected);
  // Neighbours of one key join; alternating keys cannot.
  ASSERT_EQ(list.BlendedBatches().size(), 41u);
  EXPECT_EQ(list.BlendedBatches()[0].count, 2u);
}

TEST_F(GlDrawListTest, OpaqueRecordsComeBeforeBlendedOnesAndClearStartsAfresh) {
  // The blended draw is submitted first, so the order of the records cannot simply follow
  // submission.
  list.AddBlended(Key(0), Numbered(1), 2);
  list.AddOpaque(Key(0), Numbered(0));
  list.Build();
  ASSERT_EQ(list.OpaqueBatches().size(), 1u);
  ASSERT_EQ(list.BlendedBatches().size(), 1u);
  EXPECT_EQ(Numbers(list, list.OpaqueBatches()[0]), (std::vector{0}));
  EXPECT_EQ(Numbers(list, list.BlendedBatches()[0]), (std::vector{1}));
  list.Clear();
  // Building after Clear must give empty results, with no batch left that points at removed
  // records.
  list.Build();
  EXPECT_TRUE(list.OpaqueBatches().empty());
  EXPECT_TRUE(list.BlendedBatches().empty());
  EXPECT_TRUE(list.Records().empty());
}

}  // namespace
