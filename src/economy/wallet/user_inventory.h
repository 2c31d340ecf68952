// The wallet: the player's coins, hints and skips. Every change is stored at once.
#pragma once

#include <string>

#include "engine/assets/asset.h"

class UserInventory : public Asset {
 public:
  static void Describe(ClassInfo<UserInventory>& info);

  /// Reads the stored wallet, or on a first run starts one from the remote defaults.
  void LoadInventory();
  void SaveInventory();
  std::string GetJson();
  /// Does not store it.
  void LoadFromJson(const std::string& json);
  /// Makes the three balances equal to the stored ones.
  void ReloadBalance();
  /// Back to the defaults, in memory only.
  void Reset();
  void ResetInventory() { Reset(); }

  void AddCoins(int amount);
  void AddHints(int amount) { Add(hintsBalance, amount); }
  void AddSkips(int amount) { Add(skipsBalance, amount); }
  void RemoveAds();

  bool HasCoins(int amount) const { return coinsBalance >= amount; }
  bool HasHints(int amount) const { return hintsBalance >= amount; }
  bool HasSkips(int amount) const { return skipsBalance >= amount; }

  bool TryToSpendCoins(int amount, const std::string& onWhat);
  bool TryToSpendHints(int amount) { return TryToSpend(hintsBalance, amount); }
  bool TryToSpendSkips(int amount) { return TryToSpend(skipsBalance, amount); }

  int coinsBalance = 0;
  int hintsBalance = kFirstHints;
  int skipsBalance = kFirstSkips;
  bool adsAreRemoved = false;
  float secondsInGame = 0;

 private:
  static constexpr int kFirstHints = 2;
  static constexpr int kFirstSkips = 3;

  void Add(int& balance, int amount);
  bool TryToSpend(int& balance, int amount);
  void ReadStored();
  /// The load waits for the remote configuration; what comes before it must not start from the authored values.
  void ReadStoredOnce();

  bool storedWasRead = false;
};
