// What play scripts can ask about the wallet.
#include "economy/wallet/economy_manager.h"
#include "playtest/script.h"

PLAY_CONDITION(wallet) {
  if (!EconomyManager::instance) return false;
  const UserInventory& wallet = *EconomyManager::instance->inventory;
  found = fmt::format("{} {} {}", wallet.coinsBalance, wallet.hintsBalance, wallet.skipsBalance);
  return found == fmt::format("{} {} {}", words[0], words[1], words[2]);
}
