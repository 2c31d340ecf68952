#include "platform/storage/sql.h"
#include "support/platform_test.h"

using namespace std::string_literals;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

namespace {

class Documents : public PlatformTest {
 protected:
  DocumentDatabase& database = platform.database;
  const DocumentPath tables = DocumentPath("events") / "spring" / "tables";
};

TEST_F(Documents, WritesReplaceMergeOrUpdateInTheOrderMade) {
  const DocumentPath table = tables / "a";
  EXPECT_FALSE(Await(database.Update(table, {{"Full", true}})).Succeeded());
  EXPECT_FALSE(Await(database.Get(table)).Result().exists);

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
  for (const char* id : {"e", "d", "c"}) database.Set(tables / id, {{"Full", false}});
  database.Set(tables / "a" / "players" / "me", {{"Full", false}});

  EXPECT_THAT(Await(database.Where(tables, "Full", false, 2)).Result(),
              ElementsAre(Field(&Document::id, "c"), Field(&Document::id, "d")));
  EXPECT_TRUE(Await(database.Get(tables / "a")).Result().exists);
  EXPECT_EQ(Await(database.List(tables)).Result().size(), 5U);
}

TEST_F(Documents, MalformedPathsAndFailingCallsWriteNothing) {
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
  EXPECT_EQ(Await(other.List(tables)).Result().size(), 2 * kEach);
}

}  // namespace
