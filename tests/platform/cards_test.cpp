// The services that show something, worked by pointer and keys.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "platform/platform.h"
#include "platform/storage/files.h"
#include "platform/storage/prefs.h"
#include "support/game_test.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

// The script given to Play acts on whatever ShowAd or a platform call has just put on screen, and
// events reach the tests through `heard`, which belongs to the fixture because they arrive during
// later Play calls.
class Cards : public GameTest {
 protected:
  void SetUp() override {
    game.options.firstScene.clear();
    game.Start();
  }

  /// Loads and shows one, notes its events in `heard`, and keeps nothing of it.
  void ShowAd(AdKind kind) {
    // The load's result is read only after a Step, which gives it a frame to finish. The handlers
    // are attached before Show, so even the opening is noted.
    const auto load = Platform::Get().defaultAds.Load({kind, "unit"});
    game.Step();
    Ad& ad = *load.Result();
    ad.opened.Add(nullptr, [this] { heard.push_back("opened"); });
    ad.paid.Add(nullptr, [this](const AdValue& /*value*/) { heard.push_back("paid"); });
    ad.rewarded.Add(nullptr, [this] { heard.push_back("rewarded"); });
    ad.closed.Add(nullptr, [this] { heard.push_back("closed"); });
    // A test may call ShowAd twice, so what the previous ad left in the list is dropped before the
    // next one opens.
    heard.clear();
    ad.Show();
    game.Step();
  }

  std::vector<std::string> heard;
};

TEST_F(Cards, ARewardedAdPaysOnlyAfterThreeSeconds) {
  ShowAd(AdKind::Rewarded);
  // Closing at 2.5 seconds falls short of the three. The further 2 seconds carry the clock to 4.5,
  // past the mark, to show that no reward arrives late for an ad already closed.
  Play("wait 2.5 \n tap CloseAd \n wait 2");
  EXPECT_THAT(heard, ElementsAre("opened", "paid", "closed"));
  ShowAd(AdKind::Rewarded);
  Play("wait 3.1 \n expect shown AdRewardEarned \n key back");
  EXPECT_THAT(heard, ElementsAre("opened", "paid", "rewarded", "closed"));
}

TEST_F(Cards, TheGameHearsNothingOfAGestureOnACard) {
  struct Listener : Component {
    void OnFrame() override { stirs += std::ssize(Input::Touches()) + Input::WentUp(Key::Back); }
    std::ptrdiff_t stirs = 0;
  };
  // The listener is in the scene before the first card comes up, so the tap and the key that close
  // the cards would both be counted if they leaked through.
  const Ref<Listener> listener = SceneObject::Create("Game")->Add<Listener>();
  ShowAd(AdKind::Interstitial);
  Play("tap CloseAd");
  ShowAd(AdKind::AppOpen);
  Play("key back \n expect not shown AppOpenAd");
  EXPECT_EQ(listener->stirs, 0);

  // This is the counter-check: with only a toast showing, the same key does reach the listener, so
  // the zero above is not due to a listener that hears nothing.
  Platform::Get().device.ShowToast("A toast is no cover");
  Play("key back");
  EXPECT_EQ(listener->stirs, 1);
}

TEST_F(Cards, ThePickerListsTheLatestGamesAndDeletesOnlyWhenConfirmed) {
  SavedGames& games = Platform::Get().savedGames;
  for (const char* name : {"first", "second", "third"}) {
    games.Commit({name, name}, name);
    // The wait sets the three saves apart in time, which gives "latest first" a definite order.
    Play("wait 1");
  }
  const auto escaping = games.Commit({"../outside"}, "x");
  const auto picked = games.Pick({.title = "Pick", .mostShown = 2, .allowDelete = true});
  Play(R"(expect text Row1/Pick/Detail third
          expect not shown Row3
          expect not shown NewSavedGame
          tap Row1/Delete KeepSavedGame Row2/Delete DeleteSavedGame Row2/Pick
          wait 0.1)");
  // Two rows show third and second. Keeping Row1 changes nothing; deleting Row2 removes second,
  // and first moves up into Row2, where it is picked. Of three games two remain.
  EXPECT_EQ(picked.Result(), "first");
  EXPECT_EQ(games.List().size(), 2U);
  EXPECT_FALSE(escaping.Succeeded());
}

TEST_F(Cards, TheProfileAsksOnceAndCountsStepsOnlyWhileSignedIn) {
  // Made before signing in, this step must not count. If it did, 1 + 2 would reach three and the
  // check for a locked achievement below would fail.
  Platform::Get().profile.Increment("hints_3", 1);
  Platform::Get().profile.SignIn();
  Play("tap SignIn \n restart");
  PlayerProfile& profile = Platform::Get().profile;
  // After the restart no button is tapped: one Step is enough, since the player has already
  // agreed.
  profile.SignIn();
  game.Step();
  profile.Increment("hints_3", 2);
  game.Step();
  EXPECT_FALSE(PlayerProfile::IsUnlocked("hints_3"));
  profile.Increment("hints_3", 1);
  // The lower score comes second, so a board that kept the latest score would show 400.
  for (const int score : {900, 400}) profile.ReportScore("points", score);
  Play("wait 0.1 \n expect text Toast 'Achievement unlocked: Use 3 hints'");
  profile.ShowLeaderboard("points");
  Play("expect text BestScore 900");
}

TEST_F(Cards, TheSignInCardTakesNoAnswerThatWasOnItsWayAsItCameUp) {
  PlayerProfile& profile = Platform::Get().profile;
  profile.SignIn();
  // A click, the key for the chosen button, and a press that begins at once but ends well after.
  Play(R"(press SignIn
          release
          key submit
          press SignIn
          wait 0.6
          release
          expect shown SignInSheet)");
  EXPECT_FALSE(profile.IsSignedIn());
  Play("tap SignIn \n expect not shown SignInSheet");
  EXPECT_TRUE(profile.IsSignedIn());
}

TEST_F(Cards, ADueNotificationHoldsTheResumeUntilItIsAnswered) {
  struct Listener : Component {
    void OnPause(bool pause) override { paused = pause; }
    bool paused = false;
  };
  Platform::Get().notifications.RegisterChannel({"news"});
  // Due in 3600 seconds: 3500 away leaves it pending, and the further 200 carry it past its time.
  Platform::Get().notifications.Send({.id = 7, .channel = "news", .text = "Soon", .fireTime = Clock::UtcNow() + 1h});
  Play("restart \n away 3500 \n expect not shown NotificationsSheet");

  const Ref<Listener> listener = SceneObject::Create("Game")->Add<Listener>();
  Play("away 200 \n wait 1 \n expect text Row1/Detail Soon");
  EXPECT_TRUE(listener->paused);
  Play("tap Row1/Open");
  EXPECT_FALSE(listener->paused);
  EXPECT_EQ(Platform::Get().notifications.OpenedWith().value().id, 7);
}

TEST_F(Cards, LinksAreEncodedAndOfKnownKinds) {
  Device& device = Platform::Get().device;
  EXPECT_FALSE(device.OpenStorePage("a.b")) << "no store is named";
  Play("setting storeAddress https://store.invalid");
  // Every reserved character must arrive percent-encoded; a bare & would start another query
  // parameter and cut the id short.
  EXPECT_TRUE(device.OpenStorePage("a b&c;$(d)"));
  Play("expect log 'https://store.invalid/store/apps/details?id=a%20b%26c%3B%24%28d%29'");
  for (const char* link : {"file:///etc/passwd", "--help", "about:../consent_form", ""}) {
    EXPECT_FALSE(device.OpenLink(link)) << link;
  }
}

}  // namespace
