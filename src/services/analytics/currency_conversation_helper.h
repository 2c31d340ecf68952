// Converts amounts to US dollars by a table of rates, which is downloaded at most once a day.
#pragma once

#include <string>

#include "engine/core/routine.h"

class CurrencyConversationHelper {
 public:
  /// 0 for a currency that the table does not list.
  static float ReturnPriceInUSDollars(const std::string& isoCode, float valueForConverting);
  /// Only makes sure that the table is built.
  static void ListAllConversions(float valueForConvert);

  /// Stores new rates for the next run, when they are due and the settings name an address.
  static Routine RefreshRates();
};
