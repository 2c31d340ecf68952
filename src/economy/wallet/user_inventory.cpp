/*
 * Keeps the balances in memory and writes them to one `Prefs` key as JSON after each change of
 * balance. Methods that change or write the wallet first make sure that the stored one has been
 * read, tracked by `storedWasRead`, so defaults never overwrite a saved wallet.
 */
#include "economy/wallet/user_inventory.h"

#include "economy/remote/firebase_custom_controller.h"
#include "economy/wallet/amounts.h"
#include "engine/assets/describe.h"
#include "platform/storage/prefs.h"
#include "services/analytics/event_logging_controller.h"

REGISTER_CLASS(UserInventory, Asset);

namespace {

constexpr const char* kWalletKey = "LocalUserInventory";

/// Moves the stored text to the first free "LocalUserInventory.damaged-N", where nothing overwrites it.
void SetStoredWalletAside() {
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}.damaged-{}", kWalletKey, number);
    // `Claim` refuses a key already taken, so an earlier damaged copy stays and the next number is
    // tried.
    if (!Prefs::Claim(key, Prefs::GetString(kWalletKey))) continue;
    Log::Error("The stored wallet cannot be read; it is kept under {}", key);
    // Deleted only after the copy has been stored.
    return Prefs::Delete(kWalletKey);
  }
}

}  // namespace

void UserInventory::Describe(ClassInfo<UserInventory>& info) {
  info.Field("coinsBalance", &UserInventory::coinsBalance)
      .Field("hintsBalance", &UserInventory::hintsBalance)
      .Field("skipsBalance", &UserInventory::skipsBalance)
      .Field("adsAreRemoved", &UserInventory::adsAreRemoved)
      .Field("secondsInGame", &UserInventory::secondsInGame);
}

void UserInventory::LoadInventory() {
  if (Prefs::Has(kWalletKey)) return ReadStored();
  const Ref<FirebaseCustomController> remote = FirebaseCustomController::instance;
  // Remote defaults apply only to a player with no stored wallet.
  if (remote && !remote->userInventoryDefaultsJson.empty()) ReadJson(*this, remote->userInventoryDefaultsJson);
  SaveInventory();
}

void UserInventory::ReadStored() {
  // Set before anything else because `SaveInventory` below goes through `GetJson` and
  // `ReadStoredOnce`, which would otherwise enter this method again.
  storedWasRead = true;
  if (!Prefs::Has(kWalletKey) || ReadJson(*this, Prefs::GetString(kWalletKey))) return;
  SetStoredWalletAside();
  SaveInventory();
}

void UserInventory::ReadStoredOnce() {
  if (!storedWasRead) ReadStored();
}

void UserInventory::SaveInventory() { Prefs::SetString(kWalletKey, GetJson()); }

std::string UserInventory::GetJson() {
  ReadStoredOnce();
  return WriteJson(*this);
}

void UserInventory::LoadFromJson(const std::string& json) {
  // The stored wallet goes in first, so the given text is laid over it and not the reverse.
  ReadStoredOnce();
  ReadJson(*this, json);
}

void UserInventory::ReloadBalance() {
  // Without this, the two values kept below could be defaults that were never loaded.
  ReadStoredOnce();
  const bool keptAdsAreRemoved = adsAreRemoved;
  const float keptSeconds = secondsInGame;
  ReadStored();
  adsAreRemoved = keptAdsAreRemoved;
  secondsInGame = keptSeconds;
}

void UserInventory::Reset() {
  // Marks the wallet as read so that the next save does not load the old values over the reset
  // ones. Nothing is saved here.
  storedWasRead = true;
  coinsBalance = 0;
  hintsBalance = kFirstHints;
  skipsBalance = kFirstSkips;
  adsAreRemoved = false;
  secondsInGame = 0;
}

void UserInventory::AddCoins(int amount) {
  Log::Info("inventory coins added: {}", amount);
  Add(coinsBalance, amount);
}

void UserInventory::RemoveAds() {
  ReadStoredOnce();
  adsAreRemoved = true;
  SaveInventory();
}

bool UserInventory::TryToSpendCoins(int amount, const std::string& onWhat) {
  ReadStoredOnce();
  if (!HasCoins(amount)) return false;
  // Logged before the spend, with the balance still whole.
  if (EventLoggingController::instance) EventLoggingController::instance->CoinsSpent(onWhat, amount, coinsBalance);
  return TryToSpend(coinsBalance, amount);
}

bool UserInventory::TryToSpend(int& balance, int amount) {
  // `balance` refers to a member that this read may change, so it must come before the comparison.
  ReadStoredOnce();
  if (balance < amount) return false;
  // Widened before the minus, since the lowest int has no positive counterpart in an int.
  balance = SaturatedSum(balance, -int64_t{amount});
  SaveInventory();
  return true;
}

void UserInventory::Add(int& balance, int amount) {
  ReadStoredOnce();
  // At 2147483600, adding 100 stops at 2147483647 instead of wrapping to a negative balance.
  balance = SaturatedSum(balance, amount);
  SaveInventory();
}
