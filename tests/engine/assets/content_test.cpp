/*
 * Checks how JSON content becomes objects, components and assets, and how mistakes in it are
 * reported. Small classes describe their fields and operations to the reader, and the tests then
 * name these in the JSON they write. Between them the tests cover templates, copies, error
 * messages, shared assets and labels. Names in the content are resolved to objects in the same
 * tree or file, and circles are allowed between assets but not between templates.
 */
#include "engine/assets/content.h"

#include "engine/assets/actions.h"
#include "engine/assets/template.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

namespace {

// The gap before Cross tells a name from a number: content says "Cross", and written JSON says 7.
enum class Mood { Calm, Cross = 7 };

struct Prize {
  static void Describe(ClassInfo<Prize>& info) {
    // The sequence of these calls is part of the format, since a value may also be given as a bare
    // row, such as [3, "Cross", [0.1]], which fills the fields in this order.
    info.Field("amount", &Prize::amount).Field("mood", &Prize::mood).Field("odds", &Prize::odds);
  }
  int amount = 1;
  Mood mood = Mood::Calm;
  std::vector<float> odds;
};

// An asset that refers to others of its own kind, which allows both sharing and circles.
class Recipe : public Asset {
 public:
  static void Describe(ClassInfo<Recipe>& info) { info.Field("prize", &Recipe::prize).Field("needs", &Recipe::needs); }
  Prize prize;
  std::vector<Ref<Recipe>> needs;
};
REGISTER_CLASS(Recipe, Asset);

class Gadget : public Component {
 public:
  static void Describe(ClassInfo<Gadget>& info) {
    info.Field("id", &Gadget::id)
        .Field("parts", &Gadget::parts)
        .Field("mood", &Gadget::mood)
        .Field("onUse", &Gadget::onUse);
    info.Operation("Tune", &Gadget::Tune);
  }
  // Called from content as Tune(5, Cross), so its arguments are read from text by the types
  // declared here.
  void Tune(int number, Mood newMood) {
    id = number;
    mood = newMood;
  }
  int id = 0;
  Mood mood = Mood::Calm;
  std::vector<Ref<Gadget>> parts;
  Actions onUse;
};
REGISTER_CLASS(Gadget, Component);

using ContentTest = EngineTest;

TEST_F(ContentTest, TemplatesRowsAndOverrides) {
  // The second parameter is worked out from the first after the caller's values are in, so id 2
  // gives 4.
  WriteContent("parts/cog.json", R"({"params": {"id": "?", "twice": "=$id * 2"}, "name": "Cog$id",
    "components": {"Gadget": {"id": "$twice"}, "BoxCollider": {}},
    "children": [{"name": "Hub", "children": [{"name": "Pin"}, {"name": "Rust"}]}]})");
  // The parent's field finds cogs that are only made further on in the same JSON, and takes one
  // Gadget from each. In the rows, $0 and $1 are the columns and $i is the row's index from 0.
  const auto top = Make(R"({"components": {"Gadget": {"parts": "Cog*"}}, "children": [
    {"each": [[1, -3], [2, 3]], "template": "parts/cog", "with": {"id": "$0"}, "position": ["$1", "=$i / 2"],
     "components": {"BoxCollider": null, "Gadget#2": {"id": 9, "before": "Gadget"}},
     "children": [{"name": "Hub/Pin", "scale": 2}, {"name": "Hub/Rust", "remove": true}, {"name": "Extra", "if": "$i"}]}]})");
  ASSERT_THAT(top->Get<Gadget>()->parts, SizeIs(2));
  const auto cog = top->Find("Cog2");
  // The row [2, 3] has index 1, and 1 / 2 is worked out as 0.5, not as a whole number.
  EXPECT_EQ(cog->LocalPosition(), Vec3(3, 0.5f, 0));
  // Null has taken the collider away and "Gadget#2" has added a second Gadget, placed before the
  // template's own.
  ASSERT_THAT(cog->Components(), SizeIs(2));
  EXPECT_EQ(cog->GetAll<Gadget>()[0]->id, 9);
  EXPECT_EQ(cog->GetAll<Gadget>()[1]->id, 4);
  EXPECT_EQ(cog->Find("Hub/Pin")->LocalScale().x, 2);
  EXPECT_FALSE(cog->Find("Hub/Rust"));
  EXPECT_TRUE(cog->Find("Extra"));
  // The condition is the index itself, so the first row, with 0, leaves the child out.
  EXPECT_FALSE(top->Find("Cog1/Extra"));
}

TEST_F(ContentTest, ACopyRefersToItsOwnParts) {
  const auto source = Make(
      R"json({"components": {"Gadget": {"parts": "Part", "onUse": ["Part.Tune(5, Cross)", "Part.SetActive(false)"]}},
                                   "children": [{"name": "Part", "components": {"Gadget": {}}}]})json");
  const auto copy = source->Copy();
  // Raised on the copy, the actions must reach the copy's Part and leave the source's untouched.
  copy->Get<Gadget>()->onUse.Raise();
  EXPECT_EQ(copy->Get<Gadget>()->parts[0]->mood, Mood::Cross);
  EXPECT_FALSE(copy->Find("Part")->IsActive());
  EXPECT_EQ(source->Get<Gadget>()->parts[0]->id, 0);
  Scene::DestroyLooseCopies();
  // The reference turns false when its object is destroyed, so it does not dangle.
  EXPECT_FALSE(copy);
}

TEST_F(ContentTest, BadContentIsRefusedWithFilePlaceAndCause) {
  WriteContent("loop.json", R"({"children": [{"template": "loop"}]})");
  // The first case expects the name made1.json, so it has to stay the first thing this test makes.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"name": "A", "children": [{"name": "B", "components": {"Gadget": {"prats": []}}}]})",
       R"(made1.json: A/B: Gadget has no field "prats" (did you mean "parts"?))"},
      {R"({"components": {"Gadjet": {}}})", "did you mean \"Gadget\""},
      {R"({"components": {"Recipe": {}}})", "Recipe is no component"},
      {R"({"components": {"Gadget": {"id": 1.5}}})", "Gadget.id: expected a whole number, found 1.5"},
      {R"({"components": {"Gadget": {"mood": "Crass"}}})", "did you mean \"Cross\""},
      {R"({"components": {"Gadget": {"parts": "Nowhere"}}})", "there is no Gadget on \"Nowhere\""},
      {R"({"components": {"Gadget": {"onUse": "DestroyNow"}}})", "has no operation \"DestroyNow\""},
      {R"({"components": {"Gadget": {"onUse": "Tune"}}})", "does not take 0 arguments"},
      {R"({"name": "A", "name": "B"})", "stands twice"},
      {R"({"children": [{"na)", "parse error"},
      {std::string(100'000, '['), "nested too deeply"},
      {R"({"template": "loop"})", "includes itself"},
      {R"({"template": "../../etc/passwd"})", "outside the content folder"},
      {R"({"template": "/etc/passwd"})", "outside the content folder"},
      {R"({"children": [{"each": 2000, "children": [{"each": 2000}]}]})", "too large"},
      {R"({"scale": "=1/0"})", "cannot work out"},
      {R"({"name": "$who"})", "no parameter \"who\""},
  };
  for (const auto& [json, message] : cases) {
    // A plain reference for the lambda below to capture, since not every compiler lets a lambda
    // capture a structured binding.
    const std::string& text = json;
    EXPECT_THAT([&] { Make(text); }, testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    // A refused tree must leave nothing behind, even where some of its objects were already made.
    EXPECT_EQ(Scene::Top().ChildCount(), 0) << message;
  }
}

TEST_F(ContentTest, AssetsAreSharedAndReadOverAllOrNothing) {
  // "#Water" points to a part of the same file before that part is read, and "soup" points back to
  // the file itself.
  WriteContent("soup.json", R"({"class": "Recipe", "prize": [3, "Cross", [0.1]],
                                "needs": [{"name": "Stock", "needs": ["#Water"]}, {"name": "Water", "needs": ["soup"]}]})");
  const auto soup = Assets::Load<Recipe>("soup");
  EXPECT_EQ(soup->needs[0]->needs[0], soup->needs[1]);
  EXPECT_EQ(soup->needs[1]->needs[0], soup);
  // References to other assets are left out of the written text, which holds only the prize.
  EXPECT_EQ(WriteJson(*soup), R"({"prize":{"amount":3,"mood":7,"odds":[0.1]}})");

  // The amount could be read but the odds cannot, so neither is taken.
  EXPECT_FALSE(ReadJson(*soup, R"({"prize": {"amount": 9, "odds": "none"}})"));
  EXPECT_EQ(soup->prize.amount, 3);
  // Fields that are not named keep their values and unknown ones are passed over. The empty needs
  // change nothing, so both are still there afterwards.
  EXPECT_TRUE(ReadJson(*soup, R"({"prize": {"odds": [1, 2]}, "needs": [], "unknown": 1})"));
  EXPECT_EQ(WriteJson(soup->prize), R"({"amount":3,"mood":7,"odds":[1.0,2.0]})");
  EXPECT_THAT(soup->needs, SizeIs(2));
}

// A file has a label through its own list, its folder, or a template at any distance. By default
// all the labels asked for must fit, and the result is sorted by path.
TEST_F(ContentTest, LabelsComeFromFoldersAndTemplates) {
  WriteContent("moulds/jelly.json", R"({"params": {}, "labels": ["Wobbly"]})");
  WriteContent("pantry/red.json", R"({"template": "moulds/jelly"})");
  WriteContent("pantry/bread.json", "{}");
  WriteContent("cellar/green.json", R"({"labels": ["Wobbly"]})");
  // Two files of one template, and one two templates away.
  WriteContent("pantry/pink.json", R"({"template": "moulds/jelly"})");
  WriteContent("moulds/tall.json", R"({"params": {}, "template": "moulds/jelly"})");
  WriteContent("cellar/tower.json", R"({"template": "moulds/tall"})");
  EXPECT_THAT(Content::Labelled({"Wobbly", "pantry"}), ElementsAre("pantry/pink.json", "pantry/red.json"));
  EXPECT_THAT(Content::Labelled({"Wobbly", "cellar"}), ElementsAre("cellar/green.json", "cellar/tower.json"));
  // Red, pink, bread, green and tower make five. The two moulds carry params and are not listed,
  // although jelly names the label itself.
  EXPECT_THAT(Content::Labelled({"Wobbly", "pantry"}, Content::Join::Union), SizeIs(5));
}

}  // namespace
