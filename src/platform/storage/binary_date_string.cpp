/*
 * Packs a moment and its kind into one 64-bit number and unpacks it again, with Prefs holding the
 * decimal text. From takes the local offset off and Parse adds the one in force when it reads.
 */
#include "platform/storage/binary_date_string.h"

#include <charconv>

#include "engine/core/log.h"
#include "platform/storage/prefs.h"

namespace {

using namespace std::chrono;

constexpr Moment kYearOne = sys_days(year(1) / January / 1);
constexpr Moment kYearTenThousand = sys_days(year(10000) / January / 1);
constexpr std::uint64_t kUtcBit = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
// The low 62 bits reach about 4.6e18, and the ticks up to year 10000 need about 3.2e18, so they
// never touch the kind bits.
constexpr std::uint64_t kTickBits = kUtcBit - 1;

}  // namespace

// A local moment is stored by its UTC ticks, so that it stays the same instant when the time zone changes.
std::string BinaryDateString::From(Moment moment, DateKind kind) {
  const bool local = kind == DateKind::Local;
  const Ticks ticks = moment - (local ? Clock::LocalOffset() : seconds(0)) - kYearOne;
  // One second into year 1 in UTC is 10000000 ticks and gives 4611686018437387904. A local moment
  // sets the sign bit, so its text is negative.
  return std::to_string(static_cast<std::int64_t>((ticks.count() & kTickBits) | (local ? kLocalBit : kUtcBit)));
}

std::optional<Moment> BinaryDateString::Parse(std::string_view text) {
  std::int64_t bits = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), bits);
  // The number must fill the whole text; trailing characters make it unreadable.
  if (error != std::errc() || end != text.end()) return std::nullopt;
  const Moment moment = kYearOne + Ticks(bits & kTickBits);
  // The masked ticks cannot be negative, so only the upper end needs a check.
  if (moment >= kYearTenThousand) return std::nullopt;
  return (bits & kLocalBit) != 0 ? moment + Clock::LocalOffset() : moment;
}

void BinaryDateString::Store(std::string_view prefsKey, Moment moment, DateKind kind) {
  Prefs::SetString(prefsKey, From(moment, kind));
}

std::optional<Moment> BinaryDateString::Load(std::string_view prefsKey) {
  if (!Prefs::Has(prefsKey)) return std::nullopt;
  const std::optional<Moment> moment = Parse(Prefs::GetString(prefsKey));
  if (!moment) Log::Error("The preference {} does not hold a moment; it counts as absent", prefsKey);
  return moment;
}
