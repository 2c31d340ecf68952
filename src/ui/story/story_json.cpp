/*
 * Turns a story script into nested groups, stories and lines, and completes the lines from the
 * component's table. `ParseText` loads the asset and hands its text to `ParseScript`, which feeds
 * a `ScriptReader` one text line at a time. The reader keeps its place in the script: a new record
 * goes into the last record of the level above. `ParseText` then looks each line up with
 * `FindStructure` and appends the finished groups to `allStories`. `Validate` starts this path
 * only while `allStories` is empty.
 */
#include "ui/story/story_json.h"

#include <sstream>

#include "engine/assets/content.h"
#include "engine/assets/describe.h"
#include "ui/localization/scriptable_text.h"
#include "ui/localization/scriptable_text_container.h"

namespace {

constexpr std::string_view charsToTrim = "* '\n\r";
constexpr std::string_view kGroupMark = "— ", kStoryMark = "—— ", kLineMark = "——— ", kOwnerMark = "———— ",
                           kPictureMark = "————— ";

bool Has(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// Drops every '\r' too, since getline leaves one at the end of a CRLF line. "——— 'Hello' *"
// becomes "Hello". If only trimmed characters are left, npos + 1 is 0 and the result is empty.
std::string Remainder(std::string text, std::string_view mark) {
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) text.erase(at, mark.size());
  std::erase(text, '\r');
  text.erase(text.find_last_not_of(charsToTrim) + 1);
  return text.erase(0, text.find_first_not_of(charsToTrim));
}

template <class Record>
Record& Last(std::vector<Record>& records, std::string_view kind) {
  // Without this check a misplaced script line would call back() on an empty vector, which is
  // undefined.
  if (records.empty()) throw ContentError(fmt::format("it belongs to no {}", kind));
  return records.back();
}

// The lines "— Intro", "—— Morning", "——— Hello", "———— cat_delovi" and "————— happy" give group
// Intro, story Morning and line Hello, with "happy" in its `cat_delovi`. Text without a mark is
// passed over.
class ScriptReader {
 public:
  // Every mark holds the shorter ones, so the longest is tried first.
  void Read(const std::string& text) {
    if (Has(text, kPictureMark)) {
      StoryJson::Line& line = Last(CurrentStory().lines, "line");
      (catOwnsPictures ? line.cat_delovi : line.devojcica_delovi).push_back(Remainder(text, kPictureMark));
    } else if (Has(text, kOwnerMark)) {
      // Any owner text without "cat_delovi" means the girl.
      catOwnsPictures = Has(text, "cat_delovi");
      Log::Debug("{} parts starting", catOwnsPictures ? "cat" : "girl");
    } else if (Has(text, kLineMark)) {
      Log::Debug("new line");
      CurrentStory().lines.emplace_back().lineTitle = Remainder(text, kLineMark);
    } else if (Has(text, kStoryMark)) {
      Last(groups, "group").stories.emplace_back().storyTitle = Remainder(text, kStoryMark);
      Log::Debug("new story {}", groups.size() - 1);
    } else if (Has(text, kGroupMark)) {
      Log::Debug("new group");
      groups.emplace_back().storyGroup = Remainder(text, kGroupMark);
    }
  }

  std::vector<StoryJson::ListOfStories> groups;

 private:
  // A new group has no stories yet, so a line directly after it throws instead of joining the
  // previous group's story.
  StoryJson::Story& CurrentStory() { return Last(Last(groups, "group").stories, "story"); }

  // Holds from one owner mark to the next, even across new lines and stories. Pictures before the
  // first owner mark go to the cat.
  bool catOwnsPictures = true;
};

}  // namespace

REGISTER_CLASS(StoryJson, Component);

void StoryJson::Line::Describe(ClassInfo<Line>& info) {
  info.Field("lineTitle", &Line::lineTitle)
      .Field("cat_delovi", &Line::cat_delovi)
      .Field("devojcica_delovi", &Line::devojcica_delovi)
      .Field("spineID", &Line::spineID)
      .Field("autoContinueBlockDelay", &Line::autoContinueBlockDelay);
}

void StoryJson::Story::Describe(ClassInfo<Story>& info) {
  info.Field("storyTitle", &Story::storyTitle).Field("lines", &Story::lines);
}

void StoryJson::ListOfStories::Describe(ClassInfo<ListOfStories>& info) {
  info.Field("storyGroup", &ListOfStories::storyGroup).Field("stories", &ListOfStories::stories);
}

void StoryJson::LineStructure::Describe(ClassInfo<LineStructure>& info) {
  info.Field("groupId", &LineStructure::groupId)
      .Field("lineId", &LineStructure::lineId)
      .Field("character", &LineStructure::character)
      .Field("localizedLineText", &LineStructure::localizedLineText)
      .Field("spineID", &LineStructure::spineID)
      .Field("autoContinueBlockDelay", &LineStructure::autoContinueBlockDelay)
      .Field("lineText", &LineStructure::lineText);
}

void StoryJson::Describe(ClassInfo<StoryJson>& info) {
  info.Field("textAsset", &StoryJson::textAsset)
      .Field("allStories", &StoryJson::allStories)
      .Field("lineStructures", &StoryJson::lineStructures);
  info.Operation("ParseText", &StoryJson::ParseText)
      .Operation("GenerateLocalizedLines", &StoryJson::GenerateLocalizedLines);
}

std::vector<StoryJson::ListOfStories> StoryJson::ParseScript(std::string_view script) {
  ScriptReader reader;
  std::istringstream lines{std::string(script)};
  int number = 0;
  for (std::string text; std::getline(lines, text);) {
    // Blank and unmarked lines are counted too, so the number matches the script.
    ContentError::At(fmt::format("line {}", ++number), [&] { reader.Read(text); });
  }
  // A plain return would copy, because `groups` is a member of the local object and not the object
  // itself.
  return std::move(reader.groups);
}

void StoryJson::Validate() {
  if (allStories.empty() && !textAsset.empty()) ContentError::At(textAsset, [&] { ParseText(); });
}

void StoryJson::OnStart() { Log::Info("JSON FILE:{}", WriteJson(*this)); }

void StoryJson::ParseText() {
  // The whole script is parsed before the first group is appended, so a malformed one leaves
  // `allStories` as it was.
  for (ListOfStories& group : ParseScript(Content::Read(Content::Locate(textAsset)))) {
    for (Story& story : group.stories) {
      for (Line& line : story.lines) {
        const LineStructure* structure = FindStructure(group.storyGroup, line.lineTitle);
        if (!structure) continue;
        line.spineID = structure->spineID;
        line.autoContinueBlockDelay = structure->autoContinueBlockDelay;
      }
    }
    // The move comes last because the loops above still read `group.storyGroup`.
    allStories.push_back(std::move(group));
  }
}

void StoryJson::GenerateLocalizedLines() {
  for (LineStructure& structure : lineStructures) {
    // Rows that have a text are skipped, so a second run does not replace what the first one made.
    if (structure.localizedLineText || structure.lineText.empty()) continue;
    structure.localizedLineText = ScriptableTextContainer::instance->CreateNewScriptableText(structure.lineText);
  }
}

// The match is exact, while parsed titles are trimmed, so an id with outer spaces, stars or single
// quotes fits no parsed line. Of duplicates the first wins. The pointer leads into
// `lineStructures` and lasts only until that vector changes.
const StoryJson::LineStructure* StoryJson::FindStructure(std::string_view group, std::string_view lineTitle) const {
  const auto found = std::ranges::find_if(lineStructures, [&](const LineStructure& structure) {
    return structure.groupId == group && structure.lineId == lineTitle;
  });
  return found == lineStructures.end() ? nullptr : &*found;
}
