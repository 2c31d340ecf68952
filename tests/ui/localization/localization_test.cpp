/*
 * Follows words from the text tables and language files to the labels on screen. A switch through
 * LanguageManager refills the shared ScriptableText objects, and the labels bound to them by
 * LocalizeMe take over text, font and direction. The fixture writes a two-row table and a language
 * list, so each test has to call StartManager before it can switch. Other tests cover the device's
 * language, art that depends on the language, and the tools that check, import and export texts.
 */
#include "engine/widgets/text.h"
#include "support/platform_test.h"
#include "ui/localization/items_localization_controller.h"
#include "ui/localization/language_manager.h"
#include "ui/localization/localize_me.h"
#include "ui/localization/scriptable_text.h"
#include "ui/localization/scriptable_text_container.h"
#include "ui/localization/text_tables.h"
#include "ui/story/story_dialog.h"

namespace {

using testing::HasSubstr;

class LocalizationTest : public PlatformTest {
 protected:
  /// The table "a" sorts first, so its rows are the first lines of a language file.
  LocalizationTest() {
    // The columns stand for English, Spanish, Japanese and Arabic, in that order. German has none,
    // so its words can come only from a file under Localization.
    WriteContent("text/a.json", R"({"one": ["One", "Uno", "一", "واحد"], "two": ["Two", "Dos", "二", "اثنان"]})");
    WriteContent("languages.json", R"({"template": "assets/languages", "languagesSos+": [{"languageID": "German"}]})");
  }

  void StartManager() { Make(R"({"components": {"LanguageManager": {"sTextContainer": "languages"}}})"); }
  static void Switch(const std::string& language) { LanguageManager::instance->SwitchToLanguage(language); }
  static std::string Now(std::string_view key) { return ScriptableText::Named(key)->textData; }
  // The label template brings its own LocalizeMe, which the tests fetch from the label to work on
  // the binding.
  Ref<Text> MakeLabel(const std::string& key) {
    return Make(R"({"template": "ui/light_label", "with": {"text": ")" + key + R"("}})")->Get<Text>();
  }
};

TEST_F(LocalizationTest, ShownLabelsFollowASwitchAtOnceAndHiddenOnesWhenTheyReturn) {
  StartManager();
  const Ref<Text> shown = MakeLabel("a.one"), hidden = MakeLabel("a.two");
  // Kept to prove that leaving Arabic brings back the very font the label had before, not just
  // some Latin one.
  const Ref<Font> written = shown->font;
  hidden->object->SetActive(false);

  Switch("Arabic");
  EXPECT_EQ(shown->text, "واحد");
  EXPECT_TRUE(shown->rightToLeft);
  EXPECT_EQ(shown->font->name, "arabic");
  // A hidden label is not touched by the switch; it catches up when it is activated.
  EXPECT_EQ(hidden->text, "Two");
  hidden->object->SetActive(true);
  EXPECT_EQ(hidden->text, "اثنان");

  Switch("Spanish");
  EXPECT_FALSE(shown->rightToLeft);
  EXPECT_EQ(shown->font, written);
  EXPECT_EQ(Prefs::GetString("CurrentLanguage"), "Spanish");
}

TEST_F(LocalizationTest, ALanguageFileFillsTheTextsByPositionAndKeepsItsMarkup) {
  // The id of 9 must not matter: as the first line of the file, this one goes to the first text.
  WriteContent("Localization/German.xml", "<root>\n<line id=\"9\"><b>A</b> <i>B</i> &amp; &lt;</line>\n</root>");
  StartManager();
  const Ref<Text> label = MakeLabel("a.one");
  Switch("German");
  EXPECT_EQ(Now("a.one"), "<b>A</b> <i>B</i> &amp; &lt;");
  // The stored text keeps the markup as written. The label turns &amp; into a plain sign but
  // leaves &lt; alone, as a bare < could be taken for the start of a tag.
  EXPECT_EQ(label->text, "<b>A</b> <i>B</i> & &lt;");
  // The file has one line, so the second text has nothing to take and keeps its English.
  EXPECT_EQ(Now("a.two"), "Two");
  EXPECT_THAT(ScriptableTextContainer::instance->CreateXMLFromTexts(),
              HasSubstr("&lt;</line>\n<line size=\"1.0\" id=\"1\">Two</line>\n"));
}

TEST_F(LocalizationTest, ABadLanguageFileChangesNothingAndMayBeTriedAgain) {
  StartManager();
  Switch("Japanese");
  Switch("German");
  // The first line is whole and the file breaks off in the second. The switch must fail as a
  // whole, so "Eins" may not appear and Japanese stays both current and stored.
  WriteContent("Localization/German.xml", "<root><line>Eins</line><line>Zw");
  Switch("German");
  EXPECT_EQ(Now("a.one"), "一");
  EXPECT_EQ(ScriptableTextContainer::instance->currentLanguage, "Japanese");
  EXPECT_EQ(LanguageManager::StoredLanguage(), "Japanese");

  WriteContent("Localization/German.xml", "<root><line>Eins</line></root>");
  // The earlier failures are not remembered: the same call works once the file can be read.
  Switch("German");
  EXPECT_EQ(Now("a.one"), "Eins");
}

TEST_F(LocalizationTest, PlaceholdersAreFilledBeforeTheCaseChanges) {
  using enum LocalizeMe::CaseChange;
  const Ref<LocalizeMe> binding = MakeLabel("a.one")->Get<LocalizeMe>();
  binding->textContainer->LocalizeAsset("éCOLE  ###");
  binding->replaceTexts = {{"###", ""}};
  // The inserted "wORLD" changes case with the rest, which shows that it is put in first. The
  // accented first letter and the double space are there to catch code that handles ASCII only or
  // rebuilds the text from its words.
  const std::pair<LocalizeMe::CaseChange, const char*> cases[] = {{NO_CHANGE, "éCOLE  wORLD"},
                                                                  {TO_UPPERCASE, "ÉCOLE  WORLD"},
                                                                  {TO_LOWERCASE, "école  world"},
                                                                  {CAPITAL_FIRST_WORD, "École  world"},
                                                                  {CAPITAL_EVERY_WORD, "École  World"}};
  for (const auto& [change, expected] : cases) {
    binding->changeCaseType = change;
    binding->SetReplaceText(0, "wORLD");
    EXPECT_EQ(binding->GetCurrentText(), expected);
  }
}

TEST_F(LocalizationTest, AFirstRunTakesTheDevicesLanguageEvenIfItIsNotOnOffer) {
  // The region counts for Chinese, Bosnian is served by Serbian, and a language without a match,
  // here Finnish, falls back to English.
  const std::pair<const char*, const char*> cases[] = {{"es", "Spanish"},  {"zh_TW", "Taiwan"}, {"zh", "Chinese"},
                                                       {"hr", "Croatian"}, {"bs", "Serbian"},   {"ms", "Malay"},
                                                       {"fi", "English"}};
  for (const auto& [locale, expected] : cases) {
    platform.settings.language = locale;
    EXPECT_EQ(LanguageManager::GetLanguageFromDevice(SystemLanguageOf(locale)), expected);
  }
  platform.settings.language = "fr";
  StartManager();
  EXPECT_EQ(Prefs::GetString("CurrentLanguage"), "French");
  // French is stored as the choice although the list does not offer it, and the texts stay in
  // English.
  EXPECT_EQ(Now("a.one"), "One");
}

TEST_F(LocalizationTest, ArtFollowsTheLanguageWheneverItIsShown) {
  StartManager();
  const Ref<SceneObject> art = Make(R"({
      "components": {"LogoBasedOnLanguage": {"logos": ["English", "Spanish", "Japanese"]},
                     "GirlVersionBasedOnLanguage": {"normal": "Plain", "manga": "Manga", "korean": "Korea"}},
      "children": [{"each": ["English", "Spanish", "Japanese", "Plain", "Manga", "Korea"], "name": "$0"}]})");
  // Korean has no logo in the list, so no logo is shown and the Korean girl stands alone.
  const std::pair<std::string, std::string> cases[] = {
      {"Japanese", "Japanese Manga "}, {"Spanish", "Spanish Plain "}, {"Korean", "Korea "}};
  for (const auto& [language, expected] : cases) {
    // The switch is made while the art is hidden, so the right children must be picked when it is
    // shown again.
    art->SetActive(false);
    Switch(language);
    art->SetActive(true);
    std::string shown;
    for (int i = 0; i < art->ChildCount(); ++i) {
      if (art->Child(i)->IsActive()) shown += art->Child(i)->name + " ";
    }
    EXPECT_EQ(shown, expected);
  }
}

TEST_F(LocalizationTest, AuthoringBindsWordsToTheTextThatReadsTheSame) {
  StartManager();
  const Ref<Text> label = MakeLabel("a.one");
  label->text = "Two";
  // The label was made for a.one but now reads "Two", so it is bound anew to a.two. That is why
  // the next language gives "Dos" and not "Uno".
  label->Get<LocalizeMe>()->Localize();
  StoryDialog::OneLine line{.lineText = "One"};
  line.Localize();

  ScriptableTextContainer::instance->NextLang();
  EXPECT_EQ(label->text, "Dos");
  EXPECT_EQ(line.text->textData, "Uno");
  EXPECT_THAT(ScriptableTextContainer::instance->CreateCSVFromTexts(), testing::StartsWith("Uno\nDos\n"));
}

TEST_F(LocalizationTest, EveryShippedTextHasItsGlyphs) {
  StartManager();
  const Ref<Text> label = MakeLabel("a.one");
  for (const std::string_view language : TextTables::kLanguages) {
    Switch(std::string(language));
    // The label is asked after each switch, because a language can bring its own font, as Arabic
    // does.
    for (const auto text : TextTables::Texts()) EXPECT_TRUE(label->HasCharacters(text->textData)) << text->name;
  }
}

TEST_F(LocalizationTest, TheCheckNamesWhatATranslationLacks) {
  // "short" stops after three of the four columns, and the Spanish "count" has lost its ###. Both
  // must be named in one message, so the check may not stop at the first.
  WriteContent("text/b.json", R"({"short": ["A", "B", "C"], "count": ["### left", "quedan", "###", "###"]})");
  EXPECT_THAT(
      [] { TextTables::Check("text/b.json"); },
      testing::ThrowsMessage<ContentError>(HasSubstr("b.short lacks Arabic; b.count lacks its ### in Spanish")));
}

TEST_F(LocalizationTest, ItemNamesAreImportedFromTheChosenRowsOfASheet) {
  const auto items =
      Make(R"({"components": {"ItemsLocalizationController": {"startIndex": 1}}})")->Get<ItemsLocalizationController>();
  // Rows are counted from zero below the heading, so a startIndex of 1 leaves out Key and takes
  // Saw.
  items->ImportSheet("English\tItemName\r\nKey\t1.1_Key\r\nSaw\t1.2_Saw\r\n");
  EXPECT_EQ(items->GetLocalizationForKey(items->GetItemName("1.2", "Saw")), "Saw");
  // An unknown key gives the word "Null", not an empty text.
  EXPECT_EQ(items->GetLocalizationForKey("1.1_Key"), "Null");
}

}  // namespace
