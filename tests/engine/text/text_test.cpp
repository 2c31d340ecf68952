/*
 * Checks how markup is stripped, how letters change case and split, and how text is wrapped,
 * shrunk and painted. No scene is needed: each test passes strings, a style and a box straight in
 * and reads the result.
 */
#include <gmock/gmock.h>

#include "engine/text/markup.h"
#include "engine/text/text_layout.h"
#include "engine/text/unicode.h"

namespace {

TEST(MarkupTest, OnlyKnownTagsAreTakenOut) {
  const std::pair<const char*, const char*> cases[] = {
      {"<#007B04><link=\"id\"><u>terms</u></link></color >.", "terms."},
      {"1 < 2 <b>& 3 > 2", "1 < 2 & 3 > 2"},
      {"<who>a<br/>b</b><", "<who>a\nb<"}};
  for (const auto& [source, plain] : cases) EXPECT_EQ(ParseMarkup(source).plain, plain);
}

TEST(UnicodeTest, CaseAndCharacters) {
  EXPECT_EQ(ToUpperCase("straße ñ"), "STRASSE Ñ");
  EXPECT_EQ(ToLowerCase("ПРИВЕТ"), "привет");
  EXPECT_THAT(SplitCharacters("a猫\xff"), testing::ElementsAre("a", "猫", "\uFFFD"));
}

TEST(TextLayoutTest, WrapsAlikeAtAnyScaleAndShrinksBeforeItCutsAWord) {
  for (const float scale : {1.0f, 0.01f}) {
    const TextLayout wrapped("<b>first</b> second third", {.size = 40 * scale}, {170 * scale, 0});
    // The starts count characters of the plain text, without the tags: "first " takes 6 and
    // "second " another 7, which gives 13.
    EXPECT_THAT(wrapped.LineStarts(), testing::ElementsAre(0, 6, 13));
  }
  const TextLayout shrunk("Congratulations", {.size = 40, .minSize = 10}, {170, 200});
  EXPECT_EQ(shrunk.LineStarts().size(), 1u);
  EXPECT_THAT(shrunk.Size().x, testing::AllOf(testing::Le(171), testing::Gt(150)));
  // The box is far too small even at 30, but the size stops at minSize and the text is left to
  // overflow.
  EXPECT_FLOAT_EQ(TextLayout("Congratulations", {.size = 40, .minSize = 30}, {50, 20}).FontSize(), 30);
}

TEST(TextLayoutTest, ShowsEveryScriptAndSurvivesOddInput) {
  EXPECT_TRUE(TextLayout("مرحبا สวัสดี 你好 こんにちは 안녕", {}, {}).HasAllGlyphs());
  EXPECT_FALSE(TextLayout("\U0010FFFD", {}, {}).HasAllGlyphs());
  EXPECT_GT(TextLayout("<b></b>", {.markup = false}, {}).Size().x, 0);
  EXPECT_FALSE(TextLayout(" ", {}, {}).Paint({}, 1).picture);
  EXPECT_LE(TextLayout("huge \xff", {.size = 1e5}, {}).Paint({}, 10).picture.Size().x, 4096);
}

}  // namespace
