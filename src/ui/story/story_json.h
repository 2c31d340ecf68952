// StoryJson: the whole story: its script, and the table of who says what. docs/story.md tells how to write both.
#pragma once

#include "engine/core/component.h"
#include "ui/story/story_dialog.h"

class StoryJson : public Component {
 public:
  struct Line {
    static void Describe(ClassInfo<Line>& info);

    /// Unique in its group.
    std::string lineTitle;
    /// The pictures that the cat and the girl show.
    std::vector<std::string> cat_delovi, devojcica_delovi;
    /// The speaker's animated figure; negative for none.
    int spineID = -1;
    /// Seconds after which the line goes on by itself; negative for never.
    float autoContinueBlockDelay = -1;
  };

  struct Story {
    static void Describe(ClassInfo<Story>& info);

    std::string storyTitle;
    std::vector<Line> lines;
  };

  struct ListOfStories {
    static void Describe(ClassInfo<ListOfStories>& info);

    std::string storyGroup;
    std::vector<Story> stories;
  };

  struct LineStructure {
    static void Describe(ClassInfo<LineStructure>& info);

    std::string groupId, lineId;
    StoryDialog::OneLine::Character character = StoryDialog::OneLine::Character::Cat;
    Ref<ScriptableText> localizedLineText;
    /// What the text reads, for a line that names none.
    std::string lineText;
    /// The script has no way to say these two, so a parsed line takes them from here.
    int spineID = -1;
    float autoContinueBlockDelay = -1;
  };

  static void Describe(ClassInfo<StoryJson>& info);
  /// Throws a `ContentError` that names the line of a malformed script.
  static std::vector<ListOfStories> ParseScript(std::string_view script);

  /// Reads the script, unless content has written the stories out.
  void Validate() override;
  void OnStart() override;

  /// Appends the stories of `textAsset`.
  void ParseText();
  /// Finds the texts that the table gives only by their wording.
  void GenerateLocalizedLines();
  /// Null when the table has no such line.
  const LineStructure* FindStructure(std::string_view group, std::string_view lineTitle) const;

  std::vector<ListOfStories> allStories;
  std::vector<LineStructure> lineStructures;

 private:
  /// The script's path in the content.
  std::string textAsset;
};
