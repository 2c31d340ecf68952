/*
 * Keeps a table of currency rates in memory, built on first use from the text in Prefs, which
 * starts out as the shipped file. RefreshRates replaces that text but not the table already in
 * memory, so prices stay consistent within a run.
 */
#include "services/analytics/currency_conversation_helper.h"

#include "engine/core/log.h"
#include "platform/platform.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/prefs.h"

namespace {

using Rates = std::map<std::string, float>;

constexpr const char* kRatesKey = "json_currency_prefs_key";
constexpr const char* kFetchTimeKey = "currency_fetch_success_time_prefs_key";
constexpr const char* kShippedRates = "CurrencyRates/currency_rates.json";
constexpr std::chrono::hours kRefreshInterval{24};

Static<Rates> currencyConversationsDictionary;

/// Empty when the text is no table of rates.
Rates ParseRates(const std::string& json) {
  try {
    const Value listed = Value::Parse(json).At("rates");
    Rates rates;
    for (const std::string& code : listed.Keys()) rates[code] = listed.At(code).Float();
    return rates;
  } catch (const std::exception& error) {
    Log::Error("The currency rates cannot be read: {}", error.what());
    return {};
  }
}

const Rates& Table() {
  // An empty table counts as not built, so after a failed parse the next call tries again.
  if (!currencyConversationsDictionary.empty()) return currencyConversationsDictionary;
  if (!Prefs::Has(kRatesKey)) Prefs::SetString(kRatesKey, Content::Read(kShippedRates));
  return currencyConversationsDictionary = ParseRates(Prefs::GetString(kRatesKey));
}

}  // namespace

float CurrencyConversationHelper::ReturnPriceInUSDollars(const std::string& isoCode, float valueForConverting) {
  const Rates& rates = Table();
  if (!rates.contains(isoCode) || !rates.contains("USD") || rates.at(isoCode) == 0) return 0;
  // Goes through the table's base unit: with GBP at 0.8 and USD at 1.1, 8 GBP give 8 / 0.8 * 1.1 =
  // 11. A rate of 0 was turned away above, as it would divide by zero.
  return valueForConverting / rates.at(isoCode) * rates.at("USD");
}

void CurrencyConversationHelper::ListAllConversions(float /*valueForConvert*/) { Table(); }

Routine CurrencyConversationHelper::RefreshRates() {
  const std::string address = Platform::Get().settings.currencyRatesAddress;
  const std::optional<Moment> fetched = BinaryDateString::Load(kFetchTimeKey);
  if (address.empty() || (fetched && Clock::LocalNow() - *fetched <= kRefreshInterval)) co_return;

  const Request<std::string> rates = Platform::Get().network.Get(address);
  co_await rates;
  // Parsed before it is stored, so that an unreadable answer cannot replace working rates. The
  // fetch time stays as it was, and the next call tries again.
  if (!rates.Succeeded() || ParseRates(rates.Result()).empty()) co_return;
  Prefs::SetString(kRatesKey, rates.Result());
  Log::Info("Conversion CurrencyRefresher finished download");
  BinaryDateString::Store(kFetchTimeKey, Clock::LocalNow(), DateKind::Local);
  Prefs::Save();
}
