/*
 * Gives typed access to the platform's preference store, and builds counters, presence flags and
 * lists on plain integers and texts. Typed reads go through Find, which treats a value of another
 * type as absent and logs it once per key; writes replace a value whatever its type was. Values
 * change in memory here, and Save only asks the store to sync at its next commit.
 */
#include "platform/storage/prefs.h"

#include <glib.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "platform/platform.h"

namespace {

// An array is stored as Base64 of (tag, one length for each element), the separator, and the elements joined.
constexpr guchar kStringArrayTag = 3;
constexpr char kArraySeparator = '|';

/// Some keys are read in every frame.
Static<std::set<std::string>> reportedKeys;

PreferenceStore& Store() { return Platform::Get().preferences; }

// get_if gives null for a null entry too, so testing `entry` is what tells a wrong type from a
// missing key.
template <class T>
const T* Find(std::string_view key) {
  const PreferenceStore::Entry* entry = Store().Find(key);
  const T* value = std::get_if<T>(entry);
  if (entry && !value && reportedKeys.emplace(key).second) {
    Log::Error("The preference {} holds a value of another type; it is ignored", key);
  }
  return value;
}

}  // namespace

int Prefs::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

void Prefs::SetInt(std::string_view key, int value) { Store().Set(key, value); }

void Prefs::SetFloat(std::string_view key, float value) { Store().Set(key, value); }

void Prefs::SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

int Prefs::Add(std::string_view key, std::int64_t amount) {
  using Range = std::numeric_limits<int>;
  // The sum is formed in 64 bits and then clamped: 2147483640 plus 10 stores 2147483647.
  SetInt(key, static_cast<int>(std::clamp<std::int64_t>(GetInt(key) + amount, Range::min(), Range::max())));
  return GetInt(key);
}

bool Prefs::Has(std::string_view key) { return Store().Find(key) != nullptr; }

void Prefs::Delete(std::string_view key) { Store().Delete(key); }

void Prefs::SetFlag(std::string_view key, bool on, std::string_view mark) { on ? SetString(key, mark) : Delete(key); }

bool Prefs::Claim(std::string_view key, std::string_view mark) {
  if (Has(key)) return false;
  SetString(key, mark);
  return true;
}

std::vector<std::string> Prefs::GetStringArray(std::string_view key) {
  const std::string stored = GetString(key);
  const auto refuse = [&]() -> std::vector<std::string> {
    if (!stored.empty() && reportedKeys.emplace(key).second) {
      Log::Error("The preference {} holds no list of texts; it counts as empty", key);
    }
    return {};
  };
  // Base64 has no such character, so the first one ends the header even when elements contain
  // more. The shortest header, the tag alone, takes four characters.
  const std::size_t separator = stored.find(kArraySeparator);
  if (separator == std::string::npos || separator < 4) return refuse();

  std::string header = stored.substr(0, separator);
  gsize headerSize = 0;
  // The decoder stops at a null character and would take a header containing one for a shorter
  // header. Such a header leaves headerSize at 0 and is refused.
  if (header.find('\0') == std::string::npos) g_base64_decode_inplace(header.data(), &headerSize);
  if (headerSize == 0 || header[0] != kStringArrayTag) return refuse();

  std::vector<std::string> values;
  std::string_view rest = std::string_view(stored).substr(separator + 1);
  // As guchar, lengths of 128 to 255 stay positive where char is signed.
  for (const guchar length : header.substr(1, headerSize - 1)) {
    if (length > rest.size()) return refuse();
    values.emplace_back(rest.substr(0, length));
    rest.remove_prefix(length);
  }
  return values;
}

bool Prefs::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  std::vector<guchar> header = {kStringArrayTag};
  std::string joined;
  for (const std::string& value : values) {
    if (value.size() > std::numeric_limits<guchar>::max()) return false;
    header.push_back(static_cast<guchar>(value.size()));
    joined += value;
  }
  const std::unique_ptr<gchar, void (*)(void*)> encoded(g_base64_encode(header.data(), header.size()), g_free);
  // The brackets matter: pointer plus character would only move the pointer. For "ab" and "c" the
  // header bytes 3, 2, 1 encode as AwIB, and AwIB|abc is stored.
  SetString(key, encoded.get() + (kArraySeparator + joined));
  return true;
}

void Prefs::Save() { Store().RequestSync(); }
