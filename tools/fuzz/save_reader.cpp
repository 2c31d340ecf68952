// Feeds arbitrary bytes to the save reader, as both kinds of save record. Build and run it with tools/fuzz/run.sh.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "services/gameservices/saves/save_records.h"

namespace {

/// A stream that reads must write back to one that reads the same.
template <class Record>
void ReadAndRewrite(std::string_view bytes) {
  Record record;
  try {
    Nrbf::Read(bytes, record.Layout());
  } catch (const Nrbf::Error&) {
    return;
  }
  const std::string rewritten = Nrbf::Write(record.Layout());
  Record again;
  Nrbf::Read(rewritten, again.Layout());
  if (Nrbf::Write(again.Layout()) != rewritten) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  ReadAndRewrite<GoogleCloudPrefs>(bytes);
  ReadAndRewrite<SteamCloudPrefs>(bytes);
  return 0;
}
