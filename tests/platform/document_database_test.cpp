/*
 * Runs the document database against a real file in a temporary data folder and reads the outcome
 * back through its own calls, through the log, or by looking at the folder. Calls hand back
 * requests, and Await runs one to its end; several tests leave earlier writes unawaited and rely
 * on them being carried out before a later read. A second database or a raw SQL connection on the
 * same file plays the part of another game, or of whatever spoiled the file.
 */
#include "platform/storage/files.h"
#include "platform/storage/sql.h"
#include "support/platform_test.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

namespace {

class Documents : public PlatformTest {
 protected:
  std::filesystem::path File() const { return dataFolder.Path() / platform.settings.database; }
  std::string LogText() const { return Files::Read(dataFolder.Path() / "log.txt").value_or(""); }

  DocumentDatabase& database = platform.database;
  // Three parts name a collection; a fourth, as in tables / "a", names a document in it.
  // Subcollections such as players go on from there.
  const DocumentPath tables = DocumentPath("events") / "spring" / "tables";
};

TEST_F(Documents, WritesReplaceMergeOrUpdateInTheOrderMade) {
  const DocumentPath table = tables / "a";
  // Update needs an existing document: it fails here and, as the next line shows, does not create
  // one.
  EXPECT_FALSE(Await(database.Update(table, {{"Full", true}})).Succeeded());
  EXPECT_FALSE(Await(database.Get(table)).Result().exists);

  // None of these writes is awaited, so the result depends on their order. Set replaces the whole
  // document and Old disappears, Merge turns Score from 1 to 2 and keeps Name, and Update adds
  // Created.
  database.Set(table, {{"Old", true}});
  database.Set(table, {{"Name", "it's"s}, {"Score", 1}});
  database.Merge(table, {{"Score", 2}});
  database.Update(table, {{"Created", ServerTimestamp()}});
  const DocumentFields expected = {{"Name", "it's"s}, {"Score", 2}, {"Created", Clock::UtcNow()}};
  EXPECT_EQ(Await(database.Get(table)).Result().fields, expected);
}

TEST_F(Documents, AQueryMatchesOnlyThatFieldWithThatTypeUpToItsLimit) {
  database.Set(tables / "a");
  database.Set(tables / "b", {{"Full", 0}});
  // Stored as e, d, c but expected as c, d: results are sorted by id before the limit of 2 cuts
  // them. Document a lacks the field, b holds the number 0 and not false, and the one under
  // players belongs to another collection.
  for (const char* id : {"e", "d", "c"}) database.Set(tables / id, {{"Full", false}});
  database.Set(tables / "a" / "players" / "me", {{"Full", false}});

  EXPECT_THAT(Await(database.Where(tables, "Full", false, 2)).Result(),
              ElementsAre(Field(&Document::id, "c"), Field(&Document::id, "d")));
  EXPECT_TRUE(Await(database.Get(tables / "a")).Result().exists);
  EXPECT_EQ(Await(database.List(tables)).Result().size(), 5U);
}

TEST_F(Documents, MalformedPathsAndFailingCallsWriteNothing) {
  // A collection where a document is needed, an empty id, and an id with slashes inside it.
  for (const DocumentPath& path : {tables, tables / "", tables / "a/players/me"}) {
    EXPECT_FALSE(Await(database.Set(path)).Succeeded()) << path.Text();
  }
  platform.settings.failures["database.add"] = true;
  EXPECT_FALSE(Await(database.Add(tables)).Succeeded());
  EXPECT_THAT(Await(database.List(tables)).Result(), IsEmpty());
}

TEST_F(Documents, ACallReturnsWhileAnotherGameHoldsTheFileAndIsCarriedOutAfterwards) {
  Await(database.Set(tables / "a"));
  SqlConnection other(dataFolder.Path() / platform.settings.database);
  Request<> written;
  // The write is requested while the other connection's transaction is open. If Set waited for the
  // file here, the transaction could never end, because it ends only when this function returns.
  other.Transaction([&] { written = database.Set(tables / "b"); });
  EXPECT_TRUE(Await(written).Succeeded());
}

TEST_F(Documents, TwoGamesWriteIntoOneFileAtOnce) {
  constexpr size_t kEach = 10;
  DocumentDatabase other(platform.settings, dataFolder.Path());
  for (size_t i = 0; i < kEach; ++i) {
    database.Add(tables, {{"Bot", true}});
    other.Add(tables, {{"Bot", false}});
  }
  Step();
  // Ten documents from either side make twenty, so no generated id may collide and no write may be
  // lost to the other's lock.
  EXPECT_EQ(Await(other.List(tables)).Result().size(), 2 * kEach);
}

TEST_F(Documents, ARecordThatCannotBeReadIsPassedOverAndLogged) {
  const DocumentPath players = tables / "a" / "players";
  Await(database.Set(players / "me", {{"Score", 5}}));
  Await(database.Set(players / "you", {{"Score", 7}}));
  {
    SqlConnection other(File());
    // Three unreadable records: a null id, a blob as id, and a field marked as text whose value is
    // a blob. The last belongs to "you", which must still be listed with its readable Score.
    other.Run("INSERT INTO documents VALUES (?, NULL)", {players.Text()});
    other.Run("INSERT INTO documents VALUES (?, x'31')", {players.Text()});
    other.Run("INSERT INTO fields VALUES (?, 'you', 'Name', 'text', x'00')", {players.Text()});
  }
  const std::vector<Document> found = Await(database.List(players)).Result();
  EXPECT_THAT(found, ElementsAre(Field(&Document::id, "me"), Field(&Document::id, "you")));
  EXPECT_EQ(found.back().fields, (DocumentFields{{"Score", 7}}));
  EXPECT_THAT(LogText(), HasSubstr("3 records of " + players.Text() + " cannot be read"));
}

TEST_F(Documents, ADamagedFileIsSetAsideAndAFreshOneMade) {
  const std::string rubbish(5000, 'x');
  // The first spoiler is no database at all; the second is a valid one whose documents table has
  // the wrong columns, which shows only when the tables are used or checked.
  const std::function<void()> spoilers[] = {
      [&] { dataFolder.Write(File().filename(), rubbish); },
      [&] { SqlConnection(File()).Run("CREATE TABLE documents (name TEXT)"); },
  };
  for (size_t i = 0; i < std::size(spoilers); ++i) {
    std::filesystem::remove(File());
    spoilers[i]();
    DocumentDatabase fresh(platform.settings, dataFolder.Path());
    EXPECT_TRUE(Await(fresh.Set(tables / "a", {{"Full", false}})).Succeeded()) << i;
    EXPECT_TRUE(Await(fresh.Get(tables / "a")).Result().exists) << i;
    // The number goes up with each damaged file, so the second round does not overwrite the copy
    // kept by the first.
    EXPECT_TRUE(Files::Exists(File().string() + ".damaged-" + std::to_string(i + 1))) << i;
  }
  EXPECT_THAT(Files::Read(File().string() + ".damaged-1"), Optional(rubbish));
  EXPECT_THAT(LogText(), HasSubstr("kept as " + File().filename().string() + ".damaged-2"));
}

TEST_F(Documents, AnotherGameOnTheFileGoesOnWithTheFreshOne) {
  DocumentDatabase other(platform.settings, dataFolder.Path());
  // Both databases have to be at work on the file before it is spoiled; otherwise `other` would
  // simply open the fresh one and prove nothing.
  Await(database.Set(tables / "a"));
  Await(other.Get(tables / "a"));
  {
    SqlConnection spoiler(File());
    spoiler.Run("DROP TABLE fields");
    spoiler.Run("CREATE TABLE fields (x)");
  }
  EXPECT_TRUE(Await(database.Set(tables / "b")).Succeeded());
  // The old file has been set aside by now, with document a in it. `other` must move to the fresh
  // file and leave it in place, so b and c end up together.
  EXPECT_TRUE(Await(other.Set(tables / "c")).Succeeded());
  EXPECT_THAT(Await(database.List(tables)).Result(), ElementsAre(Field(&Document::id, "b"), Field(&Document::id, "c")));
  EXPECT_TRUE(Files::Exists(File().string() + ".damaged-1"));
  EXPECT_FALSE(Files::Exists(File().string() + ".damaged-2")) << "the fresh file was set aside too";
}

}  // namespace
