/*
 * Shows an ad as a service card and raises its events. A full-screen ad raises opened, impression
 * and paid in that order, and kinds that reward then run a countdown on the card. A banner can be
 * hidden and shown again, but asks to report its impression only the first time.
 */
#include "platform/ads/ad.h"

#include <array>

#include "platform/cards/service_card.h"

namespace {

struct KindDetails {
  const char* card;
  std::int64_t micros;
  bool rewards;
};

/// By AdKind.
constexpr std::array<KindDetails, 5> kKinds = {{
    {"ads/interstitial", 8'000, false},
    {"ads/rewarded", 15'000, true},
    {"ads/rewarded_interstitial", 12'000, true},
    {"ads/banner", 500, false},
    {"ads/app_open", 6'000, false},
}};

/// By BannerPosition, as fractions of the screen from its bottom left corner.
const std::array<Vec2, 7> kBannerPlaces = {{{0.5f, 1}, {0.5f, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 0}, {0.5f, 0.5f}}};

// A kind outside the table throws here.
const KindDetails& DetailsOf(AdKind kind) { return kKinds.at(static_cast<std::size_t>(kind)); }

}  // namespace

Ad::Ad(const Settings& settings, AdRequest request, std::string networkName)
    : Service(settings), request(std::move(request)), networkName(std::move(networkName)) {}

Ad::~Ad() { Hide(); }

void Ad::Show() {
  if (request.kind == AdKind::Banner) return ShowBanner();
  // A refusal by the settings leaves `used` false, so the same ad can be tried again. Once a
  // full-screen show has been let through, each later one ends in `failedToShow`.
  const bool canShow = !used && !settings.Fails("ads.show");
  used = used || canShow;
  const Request<> showing = canShow ? Do("ads.show") : Refuse<Done>("ads.show");
  // The captured pointer keeps the ad alive until the answer comes, so a full-screen ad must be
  // owned by a shared pointer.
  showing.Then(nullptr, [self = shared_from_this()](const Request<>& answer) {
    answer.Succeeded() ? self->ShowFullScreen() : self->failedToShow.Raise();
  });
}

void Ad::Hide() {
  // Emptying `card` lets ShowBanner open a new one later. Full-screen cards are left alone.
  if (card && request.kind == AdKind::Banner) std::exchange(card, {})->Close();
}

void Ad::ShowBanner() {
  if (card) return;
  const auto place = static_cast<std::size_t>(request.position);
  card = ServiceCard::Open(DetailsOf(request.kind).card);
  // A position outside the table falls back to the first entry, the top centre.
  card->Pin("Banner", kBannerPlaces[place < kBannerPlaces.size() ? place : 0]);
  if (std::exchange(used, true)) return;
  Do("ads.show").Then(card.Pointer(), [this](const Request<>& answer) {
    if (answer.Succeeded()) ReportImpression();
  });
}

void Ad::ShowFullScreen() {
  card = ServiceCard::Open(DetailsOf(request.kind).card,
                           [self = shared_from_this()](const std::string& /*choice*/) { self->closed.Raise(); });
  opened.Raise();
  ReportImpression();
  if (DetailsOf(request.kind).rewards) card->Run(CountDown());
}

void Ad::ReportImpression() {
  impression.Raise();
  // Micros are millionths: 8'000 for an interstitial is 0.008 USD.
  paid.Raise({DetailsOf(request.kind).micros, "USD", AdPrecision::Estimated});
}

// The card hosts this routine and holds the ad, so closing the card early ends the count without a reward.
Routine Ad::CountDown() {
  for (int secondsLeft = kSecondsToReward; secondsLeft > 0; --secondsLeft) {
    card->SetText("AdSeconds", std::to_string(secondsLeft));
    co_await RealSeconds(1);
  }
  card->ShowPart("AdCountdown", false);
  card->ShowPart("AdRewardEarned", true);
  rewarded.Raise();
}
