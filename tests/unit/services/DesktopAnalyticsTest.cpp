/*
 * Checks the analytics outbox, a file that takes one JSON object per line for each logged event.
 * The tests write through DesktopAnalytics and read the file back, comparing whole lines so that
 * field names, order and number format are all fixed. Numbering is kept by the file itself: a new
 * DesktopAnalytics on the same path goes on from the last line it can read, which is why several
 * tests end one writer's scope before starting another. Event times come from the fixture's scene
 * and move only when a test runs a frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/services/DesktopAnalytics.h"
#include "support/TempDir.h"
#include "unit/services/ServiceTestSupport.h"

using engine::services::AdAction;
using engine::services::AdType;
using engine::services::Analytics;
using engine::services::DesktopAnalytics;
using engine::services::ProgressionStatus;
using engine::services::ResourceFlow;
using servicetest::Lines;
using servicetest::ReadFile;
using servicetest::WriteFile;

namespace {

// Every test gets its own temporary directory and a scene whose clock starts at 0, so neither
// lines nor times carry over between tests.
class DesktopAnalyticsTest : public ::testing::Test {
 protected:
  std::filesystem::path Outbox() const { return directory.Path() / "analytics.jsonl"; }
  std::vector<std::string> OutboxLines() const { return Lines(ReadFile(Outbox())); }

  testsupport::TempDir directory;
  engine::Scene scene;
};

// One call to the logger and the exact line it must leave in the file.
struct LineCase {
  const char* name;
  std::function<void(Analytics&)> log;
  const char* expectedLine;
};

TEST_F(DesktopAnalyticsTest, EachEventIsOneLineWithTheOutboxFieldsInOrder) {
  const LineCase cases[] = {
      {"init", [](Analytics& a) { a.Initialize(); }, R"({"seq":1,"gameTime":0.25,"type":"init"})"},
      {"dimension 1", [](Analytics& a) { a.SetCustomDimension(1, "0010"); },
       R"({"seq":1,"gameTime":0.25,"type":"dimension","index":1,"value":"0010"})"},
      {"dimension 2", [](Analytics& a) { a.SetCustomDimension(2, "MasterDataN"); },
       R"({"seq":1,"gameTime":0.25,"type":"dimension","index":2,"value":"MasterDataN"})"},
      {"progression with score",
       [](Analytics& a) { a.AddProgressionEvent(ProgressionStatus::Complete, {"Stage_00000012"}, 150); },
       R"({"seq":1,"gameTime":0.25,"type":"progression","status":"complete","progression":["Stage_00000012"],"score":150})"},
      {"progression without score",
       [](Analytics& a) {
         // With no score given, the line has no score field at all. That differs from a score of
         // 0, which is written out, as the fail case below shows.
         a.AddProgressionEvent(ProgressionStatus::Start, {"InterstitialAd", "ResultToHome"});
       },
       R"({"seq":1,"gameTime":0.25,"type":"progression","status":"start","progression":["InterstitialAd","ResultToHome"]})"},
      {"progression fail with zero score",
       [](Analytics& a) { a.AddProgressionEvent(ProgressionStatus::Fail, {"ClaimMultiplying"}, 0); },
       R"({"seq":1,"gameTime":0.25,"type":"progression","status":"fail","progression":["ClaimMultiplying"],"score":0})"},
      {"resource source",
       [](Analytics& a) { a.AddResourceEvent(ResourceFlow::Source, "Coin", 750, "ByInGame", "Victory_VIP"); },
       R"({"seq":1,"gameTime":0.25,"type":"resource","flow":"source","currency":"Coin","amount":750,"itemType":"ByInGame","itemId":"Victory_VIP"})"},
      {"resource sink",
       [](Analytics& a) { a.AddResourceEvent(ResourceFlow::Sink, "Coin", 120, "Decor", "Decor_0003"); },
       R"({"seq":1,"gameTime":0.25,"type":"resource","flow":"sink","currency":"Coin","amount":120,"itemType":"Decor","itemId":"Decor_0003"})"},
      {"ad clicked banner",
       [](Analytics& a) { a.AddAdEvent(AdAction::Clicked, AdType::Banner, "HouseAds", "b1"); },
       R"({"seq":1,"gameTime":0.25,"type":"ad","action":"clicked","adType":"banner","network":"HouseAds","placement":"b1"})"},
      {"ad show interstitial",
       [](Analytics& a) { a.AddAdEvent(AdAction::Show, AdType::Interstitial, "HouseAds", "i1"); },
       R"({"seq":1,"gameTime":0.25,"type":"ad","action":"show","adType":"interstitial","network":"HouseAds","placement":"i1"})"},
      {"ad failed show rewarded",
       [](Analytics& a) { a.AddAdEvent(AdAction::FailedShow, AdType::RewardedVideo, "HouseAds", "r1"); },
       R"({"seq":1,"gameTime":0.25,"type":"ad","action":"failed_show","adType":"rewarded_video","network":"HouseAds","placement":"r1"})"},
      {"ad reward received",
       [](Analytics& a) { a.AddAdEvent(AdAction::RewardReceived, AdType::RewardedVideo, "HouseAds", "r1"); },
       R"({"seq":1,"gameTime":0.25,"type":"ad","action":"reward_received","adType":"rewarded_video","network":"HouseAds","placement":"r1"})"},
  };
  // 0.25 is exact in binary, so the time prints without rounding digits.
  scene.Frame(0.25f);
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Numbering goes on from what the file holds, so a leftover line would give the next case seq
    // 2 instead of the expected 1.
    std::filesystem::remove(Outbox());
    {
      // The inner scope ends this writer before the file is read, and before the next case removes
      // it.
      DesktopAnalytics analytics(Outbox(), scene.GetTime());
      c.log(analytics);
    }
    // Comparing the whole file also proves that there is just one line and that it ends in a
    // newline.
    EXPECT_EQ(ReadFile(Outbox()), std::string(c.expectedLine) + "\n");
  }
}

TEST_F(DesktopAnalyticsTest, EachLineIsOnDiskAsSoonAsItIsLoggedAndCarriesTheGameTime) {
  // This writer stays alive while the file is read, so a line held back in a buffer until
  // destruction would fail the test.
  DesktopAnalytics analytics(Outbox(), scene.GetTime());
  analytics.Initialize();
  EXPECT_THAT(OutboxLines(), testing::ElementsAre(R"({"seq":1,"gameTime":0.0,"type":"init"})"));
  // The two frames add up to 1.25 seconds. The second line must show that sum, so the clock is
  // read at each event and not once at construction.
  scene.Frame(0.5f);
  scene.Frame(0.75f);
  analytics.SetCustomDimension(1, "0010");
  EXPECT_THAT(OutboxLines(), testing::ElementsAre(
                                 R"({"seq":1,"gameTime":0.0,"type":"init"})",
                                 R"({"seq":2,"gameTime":1.25,"type":"dimension","index":1,"value":"0010"})"));
}

// Dimension indexes 0 and 3 lie just outside the accepted 1 and 2. A progression needs at least
// one part, and three are too many.
TEST_F(DesktopAnalyticsTest, BadArgumentsRaiseAndWriteNothing) {
  DesktopAnalytics analytics(Outbox(), scene.GetTime());
  EXPECT_THROW(analytics.SetCustomDimension(0, "x"), std::invalid_argument);
  EXPECT_THROW(analytics.SetCustomDimension(3, "x"), std::invalid_argument);
  EXPECT_THROW(analytics.AddProgressionEvent(ProgressionStatus::Start, {}), std::invalid_argument);
  EXPECT_THROW(analytics.AddProgressionEvent(ProgressionStatus::Start, {"a", "b", "c"}),
               std::invalid_argument);
  EXPECT_EQ(ReadFile(Outbox()), "");
  // A rejected call must not use up a number either, or the outbox would show a gap.
  EXPECT_EQ(analytics.NextSequenceNumber(), 1);
}

// The first launch writes seq 1 and 2, so the second must begin at 3 even though it is a new
// object with a clock still at 0.
TEST_F(DesktopAnalyticsTest, SeqContinuesAcrossLaunches) {
  {
    DesktopAnalytics first(Outbox(), scene.GetTime());
    first.Initialize();
    first.SetCustomDimension(1, "0010");
  }
  {
    DesktopAnalytics second(Outbox(), scene.GetTime());
    // The number is already known before anything is logged, so it was taken from the file during
    // construction.
    EXPECT_EQ(second.NextSequenceNumber(), 3);
    second.Initialize();
  }
  const auto lines = OutboxLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], R"({"seq":1,"gameTime":0.0,"type":"init"})");
  EXPECT_EQ(lines[2], R"({"seq":3,"gameTime":0.0,"type":"init"})");
}

// What the file holds at launch, the number the next event must get, and the whole file after one
// more event.
struct DamageCase {
  const char* name;
  const char* existing;
  std::int64_t expectedNextSeq;
  std::vector<std::string> expectedLines;
};

// A crash can cut the last line short; what came before must survive and numbering must not repeat.
TEST_F(DesktopAnalyticsTest, ADamagedTailIsKeptSkippedForNumberingAndNeverJoined) {
  const std::string one = R"({"seq":7,"gameTime":1.0,"type":"init"})";
  const std::string two = R"({"seq":8,"gameTime":2.0,"type":"init"})";
  const std::string next = R"({"seq":9,"gameTime":0.0,"type":"init"})";
  const DamageCase cases[] = {
      {"truncated last line",
       R"({"seq":7,"gameTime":1.0,"type":"init"}
{"seq":8,"gameTime":2.0,"ty)",
       8,
       {one, R"({"seq":8,"gameTime":2.0,"ty)", R"({"seq":8,"gameTime":0.0,"type":"init"})"}},
      {"garbage last line",
       R"({"seq":7,"gameTime":1.0,"type":"init"}
{"seq":8,"gameTime":2.0,"type":"init"}
@@@
)",
       9,
       {one, two, "@@@", next}},
      {"last line without newline but complete",
       R"({"seq":7,"gameTime":1.0,"type":"init"}
{"seq":8,"gameTime":2.0,"type":"init"})",
       9,
       {one, two, next}},
      {"only a fragment", R"({"se)", 1, {R"({"se)", R"({"seq":1,"gameTime":0.0,"type":"init"})"}},
      {"empty file", "", 1, {R"({"seq":1,"gameTime":0.0,"type":"init"})"}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts this case's damaged content in place before the writer opens the file.
    WriteFile(Outbox(), c.existing);
    {
      DesktopAnalytics analytics(Outbox(), scene.GetTime());
      EXPECT_EQ(analytics.NextSequenceNumber(), c.expectedNextSeq);
      analytics.Initialize();
    }
    // The old lines must still be there unchanged, fragments included, with the new event after
    // them.
    EXPECT_EQ(OutboxLines(), c.expectedLines);
  }
}

TEST_F(DesktopAnalyticsTest, AnOutboxThatCannotBeOpenedIsAnError) {
  // The parent directory does not exist and is not created for the caller. The failure shows at
  // construction, not at the first event.
  EXPECT_THROW(DesktopAnalytics(directory.Path() / "missing" / "analytics.jsonl", scene.GetTime()),
               std::runtime_error);
}

}  // namespace
