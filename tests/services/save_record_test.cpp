/*
 * Holds the reader and writer of save records to a sample stream made by another serializer: the
 * fields must come out right, and writing them again must give the same bytes but for known
 * differences. Most other cases replace, cut or overwrite bytes of that sample and expect a good
 * record or an empty result, not an exception. Kept fuzzer streams go to Nrbf::Read directly,
 * because its error text is compared too.
 */
#include "engine/assets/content.h"
#include "services/gameservices/saves/android_cloud_save_load.h"
#include "services/gameservices/saves/desktop_cloud_saves.h"
#include "support/engine_test.h"

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::ElementsAre;

namespace {

using Record = AndroidCloudSaveLoad::GoogleCloudPrefs;

class SaveRecord : public EngineTest {
 protected:
  static std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    // Only the first match is replaced. If there is none, find gives npos and replace throws, so a
    // pattern that no longer fits the sample fails the test instead of leaving the bytes
    // unchanged.
    return bytes.replace(bytes.find(from), from.size(), to);
  }

  /// Written by another serializer.
  const std::string sample = Content::Read("saves/save_record_sample.dat");
};

TEST_F(SaveRecord, ReadsAnotherWritersStream) {
  const Record record = ReadSaveRecord<Record>(sample).value();
  EXPECT_EQ(record.deviceId, "Study laptop");
  EXPECT_THAT(record.levelsName, ElementsAre("20.1", "3.2", "15.5", "1.1", "1.2"));
  EXPECT_THAT(record.levelsState, ElementsAre("Completed", "Completed", "Completed", "Active", "Locked"));
  EXPECT_EQ(record.levelNumber, 5);
  EXPECT_TRUE(record.tutorialCompleted && record.soundOn && !record.musicOn);
  EXPECT_THAT(record.inventoryJson, testing::HasSubstr("\"coinsBalance\":250"));
}

TEST_F(SaveRecord, WritesThatStreamButForLibraryNameAndSpareCapacity) {
  // The byte in front is the length of the whole library name, which grows from 62 to 63 because
  // the new ending is one letter longer.
  std::string expected = Replaced(sample, "\x3estreams", "\x3fMarrowby");
  // Both arrays have 8 slots in the sample, 5 used and 3 covered by a run of nulls. The writer
  // stores just the 5, so the count changes and the run goes. Each pass removes the first run
  // still there.
  for (const char arrayId : {'\x0a', '\x0b'}) {
    expected = Replaced(expected, "\x11"s + arrayId + "\0\0\0\x08"s, "\x11"s + arrayId + "\0\0\0\x05"s);
    expected = Replaced(expected, "\x0d\x03", "");
  }
  EXPECT_EQ(WriteSaveRecord(ReadSaveRecord<Record>(sample).value()), expected);
}

TEST_F(SaveRecord, KeepsLongTextsAndEmptyListsAndItsKind) {
  Record record;
  // The text is 20,002 bytes in UTF-8, too long for a length in two groups of seven bits, which
  // end at 16,383.
  record.deviceId = std::string(20'000, 'x') + "ü";
  const std::string bytes = WriteSaveRecord(record);
  EXPECT_EQ(ReadSaveRecord<Record>(bytes).value().deviceId, record.deviceId);
  EXPECT_FALSE(ReadSaveRecord<SteamCloudSaveLoad::SteamCloudPrefs>(bytes));
}

TEST_F(SaveRecord, AcceptsEveryFormOfNull) {
  // Three single nulls, or one run with a four-byte count of 3, must mean the same as the short
  // run they replace. The s suffix keeps the zero bytes, where a plain literal would end.
  for (const std::string& nulls : {"\x0a\x0a\x0a"s, "\x0e\x03\0\0\0"s}) {
    EXPECT_EQ(ReadSaveRecord<Record>(Replaced(sample, "\x0d\x03", nulls)).value().levelsName.size(), 5U);
  }
  EXPECT_EQ(ReadSaveRecord<Record>(Replaced(sample, "\x06\x03\0\0\0\x0cStudy laptop"s, "\x0a")).value().deviceId, "");
}

TEST_F(SaveRecord, RefusesWhatIsCutShortOrLies) {
  for (size_t length = 0; length < sample.size(); ++length)
    EXPECT_FALSE(ReadSaveRecord<Record>(sample.substr(0, length)));

  // The end mark is taken off and 27 arrays of one slot follow, each lying in the slot of the one
  // before. The last entry of the list closes the innermost with a null and ends the stream.
  std::string nested = sample.substr(0, sample.size() - 1);
  for (int id = 100; id < 127; ++id) nested += "\x10"s + static_cast<char>(id) + "\0\0\0\x01\0\0\0"s;
  // Three of these claim 2,147,483,647 entries, nulls or bytes of text. Others have a run of no
  // nulls, a list of 9 on an array of 8 slots, and a reference turned to a different object.
  const std::string lies[] = {
      Replaced(sample, "\x11\x0a\0\0\0\x08\0\0\0"s, "\x11\x0a\0\0\0\xff\xff\xff\x7f"s),
      Replaced(sample, "\x0d\x03", "\x0e\xff\xff\xff\x7f"),
      Replaced(sample, "\x0d\x03", "\x0d\0"s),
      Replaced(sample, "\x0cStudy", "\xff\xff\xff\xff\x07Study"),
      Replaced(sample, "\x09\x0a\0\0\0\x05"s, "\x09\x0a\0\0\0\x09"s),
      Replaced(sample, "\x09\x0a\0\0\0"s, "\x09\x06\0\0\0"s),
      nested + "\x0a\x0b",
  };
  for (const std::string& lie : lies) EXPECT_FALSE(ReadSaveRecord<Record>(lie)) << &lie - lies;
}

TEST_F(SaveRecord, SurvivesAnyAlteredByte) {
  for (size_t place = 0; place < sample.size(); ++place) {
    // The answer itself is not checked, since a changed byte inside a text can still leave a good
    // record.
    for (const char byte : {'\0', '\x01', '\x03', '\x07', '\x09', '\x0e', '\x7f', '\xff'}) {
      std::string altered = sample;
      altered[place] = byte;
      EXPECT_NO_THROW(ReadSaveRecord<Record>(altered));
    }
  }
}

// The streams kept from fuzzing the reader (tools/fuzz/run.sh) are named after their answer: accepted, or why refused.
TEST_F(SaveRecord, AnswersWhatTheFuzzerFoundAsBefore) {
  const std::vector<std::string> found = Content::Matching("saves/found/*");
  // Without this, a pattern that matches no files would let the loop pass with nothing tested.
  ASSERT_GE(found.size(), 10U);
  for (const std::string& file : found) {
    Record record;
    std::string answer = "accepted";
    try {
      Nrbf::Read(Content::Read(file), record.Layout());
    } catch (const Nrbf::Error& error) {
      answer = "refused-"s + error.what();
      std::erase(answer, '\'');
      std::ranges::replace(answer, ' ', '-');
    }
    const std::string name = std::filesystem::path(file).stem().string();
    // Accepted files may have any ending after that word, but a refused one must match the whole
    // reason, with its quotes dropped and its spaces turned into dashes.
    EXPECT_EQ(name.starts_with("accepted") ? "accepted" : name, answer);
    if (answer == "accepted") {
      const std::string written = WriteSaveRecord(record);
      // The rewritten stream is compared with its own second writing and not with the file, which
      // may hold the same record in another form.
      EXPECT_EQ(WriteSaveRecord(ReadSaveRecord<Record>(written).value()), written) << name;
    }
  }
}

TEST_F(SaveRecord, TheTimeOfSaveHasOrdinalDays) {
  for (const auto& [day, text] : std::map<int, std::string>{{3, "3rd"}, {11, "11th"}, {22, "22nd"}, {31, "31st"}}) {
    // The time given is UTC and the local offset is one hour, so 13:05:09 must read 14:05:09. Day
    // 11 is the exception to the endings, as it takes th and not st.
    Clock::Replace(std::chrono::sys_days(2024y / 3 / day) + 13h + 5min + 9s, 1h);
    EXPECT_EQ(AndroidCloudSaveLoad::GetFormatedTime(), "March " + text + ", 2024 @ 14:05:09");
  }
}

}  // namespace
