/*
 * Checks what is left on disk after runs that end normally, are killed, or meet a full disk, a
 * read-only folder or a damaged file. Most tests open a store in a temporary folder, let it go out
 * of scope, and open another on the same folder to see what a later run would find. The order in
 * which objects are destroyed is therefore often part of the test. The rest covers the formats of
 * stored values, the rules for file names and settings, and the limits on logs and reports.
 */
#include <sys/resource.h>

#include <csignal>

#include "platform/storage/binary_date_string.h"
#include "platform/storage/files.h"
#include "support/platform_test.h"
#include "support/read_only.h"

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;
using testing::Pointee;

namespace {

using Entry = PreferenceStore::Entry;
using Storage = PlatformTest;

/// While it lives, no file can grow: as good as a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops to zero. The hard limit is kept, because an unprivileged process
    // that lowers it cannot raise it again, and the destructor could not restore the old state.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    // The limit is lifted before the old handler returns, so that no write in between can raise
    // the signal under it.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
  }

 private:
  rlimit before{};
  // Member initialisers run before the constructor's body, so the signal is already ignored when
  // the limit falls. By default SIGXFSZ ends the process; ignored, it lets the write fail with an
  // error, as on a full disk.
  void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// Every file's name and a hash of its bytes.
std::map<std::string, size_t> Contents(const std::filesystem::path& folder) {
  std::map<std::string, size_t> contents;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    contents[file.path().filename()] = std::hash<std::string>()(Files::Read(file.path()).value_or("?"));
  }
  return contents;
}

TEST(PreferenceFile, KeepsValuesAndTheirTypesAcrossRuns) {
  const TempFolder folder;
  // The explicit length of 3 keeps the zero byte inside the string, which must survive storage
  // just as the empty string must.
  const std::vector<Entry> values = {-7, 2.0f, "12", std::string("a\0b", 3), ""};
  {
    PreferenceStore store(folder.Path());
    for (size_t i = 0; i < values.size(); ++i) store.Set(std::to_string(i), values[i]);
    store.Set("gone", 1);
    store.Commit();
    // This deletion comes after the last Commit, so it reaches the disk only through the end of
    // the store.
    store.Delete("gone");
  }
  const PreferenceStore store(folder.Path());
  for (size_t i = 0; i < values.size(); ++i) EXPECT_THAT(store.Find(std::to_string(i)), Pointee(values[i]));
  EXPECT_EQ(store.Find("gone"), nullptr);
}

TEST(PreferenceFile, AKilledRunLeavesItsLastWholeStep) {
  const TempFolder folder, afterKill;
  PreferenceStore store(folder.Path());
  store.Set("coins", 5);
  store.Commit();
  store.Set("coins", 0);
  store.RequestSync();
  store.Set("hints", 1);
  // The copy is taken while the store is still open, as a kill would leave the files. The changes
  // since the Commit are missing from it as a whole: coins is 5 and not 0, despite the requested
  // sync, and hints is absent.
  std::filesystem::copy(folder.Path(), afterKill.Path());

  const PreferenceStore found(afterKill.Path());
  EXPECT_THAT(found.Find("coins"), Pointee(Entry(5)));
  EXPECT_EQ(found.Find("hints"), nullptr);
}

TEST(PreferenceFile, ADamagedOneIsSetAside) {
  const TempFolder folder;
  const std::string rubbish(5000, 'x');
  folder.Write("preferences.db", rubbish);
  // The temporary store is destroyed at the end of this statement, so the value is on disk before
  // the last line opens the file again.
  PreferenceStore(folder.Path()).Set("coins", 1);
  EXPECT_THAT(Files::Read(folder.Path() / "preferences.db.damaged-1"), Optional(rubbish));
  EXPECT_THAT(PreferenceStore(folder.Path()).Find("coins"), Pointee(Entry(1)));
}

TEST(PreferenceFile, InAReadOnlyFolderIsReadAndLeftAlone) {
  for (const bool killed : {false, true}) {
    for (const bool filesToo : {false, true}) {
      const TempFolder folder, afterKill;
      std::optional<PreferenceStore> last(folder.Path());
      last->Set("coins", 5);
      last->Commit();
      // Copied before the store is closed, so the folder is in the state of a killed run; the
      // other case uses the folder after an orderly close.
      if (killed) std::filesystem::copy(folder.Path(), afterKill.Path());
      last.reset();
      const std::filesystem::path& played = killed ? afterKill.Path() : folder.Path();
      const auto before = Contents(played);
      {
        const ReadOnly readOnly(played, filesToo);
        PreferenceStore store(played);
        EXPECT_THAT(store.Find("coins"), Pointee(Entry(5))) << killed << filesToo;
        EXPECT_FALSE(store.CanStore()) << killed << filesToo;
        store.Set("coins", 6);
        store.Commit();
      }
      // Compared once the folder is writable again. Neither opening the store nor the Set and
      // Commit may have changed, added or removed a file.
      EXPECT_EQ(Contents(played), before) << killed << filesToo;
    }
  }
}

TEST(FullDisks, LoseNothing) {
  const TempFolder folder;
  folder.Write("saves/slot", "old");
  {
    PreferenceStore store(folder.Path());
    store.Set("coins", 1);
    store.Commit();
    store.Set("hints", 2);
    // Declared after the store, so it is destroyed before it. The store's own end then finds room
    // again and can write hints, which the Commit below could not.
    const FullDisk full;
    store.Commit();
    EXPECT_FALSE(Files::Write(folder.Path() / "saves/slot", "new"));
  }
  EXPECT_THAT(Files::Read(folder.Path() / "saves/slot"), Optional(std::string("old")));
  // A single entry in the folder means that the failed write left no draft beside the old file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path() / "saves"), {}), 1);
  const PreferenceStore store(folder.Path());
  EXPECT_THAT(store.Find("coins"), Pointee(Entry(1)));
  EXPECT_THAT(store.Find("hints"), Pointee(Entry(2))) << "it is written once there is room";
}

TEST(FullDisks, TakeNoLogInTheRoomThatProgressNeeds) {
  const TempFolder folder;
  const std::filesystem::path log = folder.Path() / "log.txt";
  std::uintmax_t free = 100 * Log::kRoomForProgress;
  // The function reads `free` by reference, so the later assignments act like a disk filling up
  // and being cleared.
  Log::OpenFile(log, [&] { return std::optional(free); });
  const std::string line(100, 'x');
  const auto written = [&](int lines) {
    const std::uintmax_t before = std::filesystem::file_size(log);
    for (int i = 0; i < lines; ++i) Log::Error("{}", line);
    return std::filesystem::file_size(log) - before;
  };
  EXPECT_GE(written(100), 100 * line.size());

  free = Log::kRoomForProgress - 1;
  // The free space is not looked up for every line: up to 50 of the 1000 may still be written, and
  // after that none. When room returns, some lines may likewise be lost before it is noticed.
  EXPECT_LE(written(1000), 50 * line.size()) << "a little goes before the disk is looked at again";
  EXPECT_EQ(written(1000), 0U);

  free = 2 * Log::kRoomForProgress;
  EXPECT_GE(written(100), 50 * line.size());
  Log::CloseFile();
  EXPECT_THAT(Files::Read(log).value_or(""),
              testing::ContainsRegex("nearly full.*\n(.*\n)*.*[0-9]+ lines were left out"));
}

TEST(DataFolders, AreHeldByOneGameAtATime) {
  const TempFolder folder;
  std::optional<DataFolder> first(folder.Path());
  EXPECT_THROW(DataFolder{folder.Path()}, std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(DataFolder{folder.Path()});
}

TEST(DataFolders, LoseTheDraftsOfWritesThatWereCutShort) {
  const TempFolder folder;
  const char* drafts[] = {"playerInfo0.dat.a1B2c3", "catalogue.json.ZZ9zz9", "saved_games/save1.dat.QwErTy"};
  // A draft has exactly six letters or digits after a name that already has an extension. The near
  // misses have five, seven or a hyphen, and notes.backup has six but no extension before them.
  const char* kept[] = {"playerInfo0.dat", "notes.backup", "preferences.db-wal", "log.1.txt",
                        "a.dat.abc12",     "a.dat.ab-d12", "a.dat.abcdefg",      "saved_games/save1.json"};
  for (const char* file : drafts) folder.Write(file, "draft");
  for (const char* file : kept) folder.Write(file, "kept");
  {
    const DataFolder opened(folder.Path());
    const SavedGames games(Settings(), folder.Path());
  }
  for (const char* file : drafts) EXPECT_FALSE(Files::Exists(folder.Path() / file)) << file;
  for (const char* file : kept) EXPECT_TRUE(Files::Exists(folder.Path() / file)) << file;
}

TEST(FileNames, FromOutsideStayInTheirFolder) {
  // Paths are judged by their form, not by where they lead: a/../b stays in the folder and is
  // refused all the same.
  for (const char* path : {"", "..", "/etc/passwd", "a/../b", "a//b", "a/", "a\\b", "a\nb"}) {
    EXPECT_FALSE(Files::IsPlainPath(path)) << path;
  }
  EXPECT_TRUE(Files::IsPlainPath("levels/5.5/a b.json"));
  EXPECT_FALSE(Files::IsPlainName("a/b"));
}

TEST(SettingsFile, ABadValueSpoilsOnlyItself) {
  const TempFolder folder;
  folder.Write("settings.json", R"({"freeSpaceMb": "lots", "reachability": "carrier", "colour": 1, "fail.nothing": true,
                                    "fail.database": true, "fail.database.get": false, "lag.ads": 2})");
  const Settings settings = Settings::Load(folder.Path());
  EXPECT_EQ(settings.freeSpaceMb, -1);
  EXPECT_EQ(settings.reachability, Reachability::Carrier);
  // A setting for a whole service covers its calls, and one for a single call overrides it:
  // database.set fails, database.get does not. The lag for ads reaches ads.load in the same way.
  EXPECT_TRUE(settings.Fails("database.set"));
  EXPECT_FALSE(settings.Fails("database.get"));
  EXPECT_EQ(settings.LagSeconds("ads.load"), 2);

  folder.Write("settings.json", "{ \"reachability\": ");
  EXPECT_FALSE(Settings::Load(folder.Path()).reachability);
  // The file cannot be parsed, so storing one value would mean replacing everything else in it;
  // Store throws instead.
  EXPECT_THROW(Settings::Store(folder.Path(), "language", "es"), std::runtime_error) << "it would lose the file";
}

TEST_F(Storage, StringArraysHaveAHeaderOfLengths) {
  EXPECT_TRUE(Prefs::SetStringArray("list", {"ab", "", "c|d"}));
  // The elements follow the first bar without separators. The lengths in the header tell them
  // apart, so an element may itself contain a bar.
  EXPECT_EQ(Prefs::GetString("list"), "AwIAAw==|abc|d");
  // An element of 256 characters is refused, and the list stored before stays as it was.
  EXPECT_FALSE(Prefs::SetStringArray("list", {std::string(256, 'x')}));
  EXPECT_THAT(Prefs::GetStringArray("list"), ElementsAre("ab", "", "c|d"));

  for (const char* broken : {"AwIAAw==|abc", "AgIAAw==|abc|d", "AwIAAw==", "|", "!!!!|x"}) {
    // Every broken value has a key of its own, so the log line found belongs to this value and not
    // to an earlier one.
    const std::string key = fmt::format("list {}", broken);
    Prefs::SetString(key, broken);
    EXPECT_THAT(Prefs::GetStringArray(key), IsEmpty()) << broken;
    EXPECT_THAT(Files::Read(dataFolder.Path() / "log.txt").value_or(""), HasSubstr("The preference " + key)) << broken;
  }
}

TEST_F(Storage, StoredMomentsCarryTheirKind) {
  const Moment utc = std::chrono::sys_days(2000y / 1 / 1);
  Clock::Replace(utc, 2h);
  EXPECT_EQ(BinaryDateString::From(utc, DateKind::Utc), "5242508834427387904");
  const std::string local = BinaryDateString::From(utc + 2h, DateKind::Local);
  EXPECT_EQ(local, "-8592549220854775808");

  Clock::Replace(utc, -5h);
  // Written as 02:00 in a zone two hours ahead, read as 19:00 the day before in one five hours
  // behind. A local moment keeps its instant, not its clock time.
  EXPECT_THAT(BinaryDateString::Parse(local), Optional(utc - 5h)) << "the same instant in another zone";
  EXPECT_THAT(BinaryDateString::Parse("5242508834427387904"), Optional(utc));
  // The fourth is too large for 64 bits. The last does fit and is refused even so, so parsing as a
  // number is not enough.
  for (const char* broken : {"", "soon", "12x", "99999999999999999999", "4611686018427387903"}) {
    EXPECT_FALSE(BinaryDateString::Parse(broken)) << broken;
  }
}

TEST_F(Storage, ReportsStayBounded) {
  const std::string filler(1000, 'x');
  for (int i = 0; i < 2000; ++i) platform.analytics.Breadcrumb(filler);
  std::uintmax_t total = 0;
  for (const auto& file : std::filesystem::directory_iterator(dataFolder.Path() / "reports")) total += file.file_size();
  // The bound applies to the files of the folder taken together, so starting new ones does not get
  // round it.
  EXPECT_LE(total, 2 * ReportFile::kLargestSize);
}

}  // namespace
