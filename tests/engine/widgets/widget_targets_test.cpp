/*
 * Has a script tap rows of a scrolled list by name and reads from a text which row answered, once
 * with the mouse and once with touch.
 */
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "support/game_test.h"

namespace {

class WidgetTargetsTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(WidgetTargetsTest, AScriptScrollsToWhatItTaps) {
  const TempFolder content;
  // Six rows of 300 need at least 1800 units in a list of 400. F starts 1500 or more down, so its
  // tap has to scroll there, and the tap on B then has to scroll back up.
  content.Write("list.json", R"json({"children": [
    {"name": "Eye", "tag": "MainCamera", "z": -10, "components": {"Camera": {}}},
    {"name": "Menu", "components": {"Canvas": {}}, "children": [
      {"name": "Choice", "components": {"Text": {"text": "none"}}},
      {"name": "List", "components": {"Box": {"size": 400}, "Mask": {}, "ScrollView": {"content": "Rows"}}, "children": [
        {"name": "Rows", "components": {"Box": {"anchor": "stretch-top", "pivot": "top"}, "Column": {"fit": true}},
         "children": [{"each": [["A"], ["B"], ["C"], ["D"], ["E"], ["F"]], "name": "Row$0", "components": {
           "Box": {"size": 300, "pivot": "top-left"}, "Button": {"onClick": "Choice.SetText(<b>$0)"}}}]}]}]}]})json");
  game.options.firstScene = "";
  game.options.touch = GetParam();
  game.Start();
  // The folder must be mounted before Load, which finds list.json by its bare name.
  Content::Mount(content.Path());
  Template::Load("list.json").Instantiate();
  Play("tap RowF \n expect text Choice F \n tap RowB \n expect text Choice B \n expect not text Choice F");
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndFinger, WidgetTargetsTest, testing::Bool());

}  // namespace
