/*
 * Feeds short scripts held in strings to StoryJson::ParseScript, where the number of dashes sets
 * the depth: group, story, line, owner of pictures, picture.
 */
#include "ui/story/story_json.h"

#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using StoryJsonTest = EngineTest;

TEST_F(StoryJsonTest, ReadsGroupsStoriesLinesAndPictures) {
  // A line without dashes is dropped, and pictures go to cat_delovi until an owner is named. The
  // title 'it's * 1' * loses its outer quotes and last star, but keeps the inner ones.
  const auto groups = StoryJson::ParseScript(
      "a remark\n— Linear\r\n—— 1\n——— 'it's * 1' *\n————— calm\n———— the girl\n————— smile\n————— wave\n"
      "—— 2\nsee ——— here\n————— stern\n———— cat_delovi\n————— sly\n— Late");
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0].storyGroup, "Linear");
  const StoryJson::Line& first = groups[0].stories.at(0).lines.at(0);
  EXPECT_EQ(first.lineTitle, "it's * 1");
  EXPECT_THAT(first.cat_delovi, ElementsAre("calm"));
  EXPECT_THAT(first.devojcica_delovi, ElementsAre("smile", "wave"));
  // The pictures' owner outlasts a new story.
  const StoryJson::Line& second = groups[0].stories.at(1).lines.at(0);
  EXPECT_EQ(second.lineTitle, "see here");
  EXPECT_THAT(second.devojcica_delovi, ElementsAre("stern"));
  EXPECT_THAT(second.cat_delovi, ElementsAre("sly"));
}

TEST_F(StoryJsonTest, RefusesWhatBelongsNowhere) {
  // A new group forgets the open story, and a new story the open line, so nothing lands under an
  // earlier parent.
  const std::pair<const char*, const char*> cases[] = {
      {"—— 1", "line 1: it belongs to no group"},
      {"— A\n—— 1\n— B\n——— 1.1", "line 4: it belongs to no story"},
      {"— A\n—— 1\n——— 1.1\n—— 2\n————— calm", "line 5: it belongs to no line"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { StoryJson::ParseScript(bad.first); }, testing::ThrowsMessage<ContentError>(bad.second));
  }
}

}  // namespace
