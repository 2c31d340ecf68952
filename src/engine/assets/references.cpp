// How a name in content finds its object: see "References" in docs/content.md.
#include <fnmatch.h>

#include "engine/assets/class_data.h"
#include "engine/assets/content.h"
#include "engine/core/scene.h"

namespace {

// `depth` counts levels from where the scan began to the object that fitted the first step; later
// steps don't add to it.
struct Match {
  Entity* entity;
  int depth;
};

// Splits a reference into a path and an optional class, then collects what fits. It serves one
// call of `From`, which moves the matches out.
class Search {
 public:
  Search(std::string_view text, const std::type_info& wantedType) : wanted(&ClassData::Of(wantedType)) {
    if (const size_t colon = text.rfind(':'); colon != std::string_view::npos) {
      const std::string_view className = text.substr(colon + 1);
      const size_t hash = className.find('#');
      // In "Lamp:Light#2" the path is "Lamp", the class `Light` and the ordinal 2; without "#" it
      // is 1, the first such component.
      if (hash != std::string_view::npos) ordinal = Value::Parse(className.substr(hash + 1)).Int();
      const ClassData& named = ClassData::Named(className.substr(0, hash));
      // The class named may narrow the wanted type but not leave it, as the caller expects an
      // object of that type.
      if (!named.DerivesFrom(*wanted)) throw ContentError(fmt::format("{} is no {}", named.name, wanted->name));
      wanted = &named;
      text = text.substr(0, colon);
    }
    inWholeScene = text.starts_with('/');
    for (size_t start = inWholeScene ? 1 : 0; start < text.size();) {
      const size_t end = std::min(text.find('/', start), text.size());
      steps.emplace_back(text.substr(start, end - start));
      start = end + 1;
    }
  }

  std::vector<Match> From(SceneObject& object, SceneObject& top) {
    // An empty path, as in ":Light", also starts at the object itself, without a search by name.
    if (steps.empty() || steps[0] == "." || steps[0] == "..") {
      Follow(object, 0, 0);
    } else if (inWholeScene) {
      Scan(Scene::Top(), 0);
    } else {
      // The nearest surroundings that hold the name win.
      for (SceneObject* scope = &object; matches.empty() && scope;
           scope = scope == &top ? nullptr : scope->Parent().Pointer()) {
        // Each round scans a wider subtree, up to and including `top`, and the first with a match
        // ends the loop. An object near by thus hides one of the same name further out.
        Scan(*scope, 0);
      }
    }
    return std::move(matches);
  }

  const ClassData* wanted;
  bool inWholeScene = false;

 private:
  static bool Fits(const std::string& step, const std::string& name) {
    return step.find_first_of("*?[") == std::string::npos ? step == name : fnmatch(step.c_str(), name.c_str(), 0) == 0;
  }

  // Goes on below an object that fits, so deeper ones of the same name are found too and `FindOne`
  // can weigh them by depth.
  void Scan(SceneObject& object, int depth) {
    if (!steps.empty() && Fits(steps[0], object.name)) Follow(object, 1, depth);
    for (int i = 0; i < object.ChildCount(); ++i) Scan(*object.Child(i), depth + 1);
  }

  void Follow(SceneObject& object, size_t step, int depth) {
    if (step == steps.size()) return Take(object, depth);
    if (steps[step] == ".") return Follow(object, step + 1, depth);
    // Going above the root gives no match rather than an error here; `void()` gives both arms the
    // same type.
    if (steps[step] == "..") return object.Parent() ? Follow(*object.Parent(), step + 1, depth) : void();
    for (int i = 0; i < object.ChildCount(); ++i) {
      SceneObject& child = *object.Child(i);
      if (Fits(steps[step], child.name)) Follow(child, step + 1, depth);
    }
  }

  void Take(SceneObject& object, int depth) {
    // An object that is itself of the wanted class is taken as it is. Otherwise its components of
    // that class are counted from 1 up to `ordinal`, and if there are too few nothing is added.
    if (wanted->cast(&object)) return matches.push_back({&object, depth});
    int seen = 0;
    for (const auto& component : object.Components()) {
      if (wanted->cast(component.get()) && ++seen == ordinal) return matches.push_back({component.get(), depth});
    }
  }

  std::vector<std::string> steps;
  int ordinal = 1;
  std::vector<Match> matches;
};

std::vector<Match> Resolve(const ReadContext& context, const Value& path, const std::type_info& wanted) {
  if (!context.object) throw ContentError("an asset cannot refer to a scene object");
  Search search(path.String(), wanted);
  std::vector<Match> matches = search.From(*context.object, *context.top);
  // A template that is checked on its own has no scene round it.
  if (!matches.empty() || (search.inWholeScene && Content::IsChecking())) return matches;
  std::vector<std::string> known;
  for (const Ref<SceneObject> object : context.top->Tree()) {
    // Objects that bear the very name sought are left out: they were found but lack the class, so
    // suggesting them would not help.
    if (object->name != path.String()) known.push_back(object->name);
  }
  const bool wantsObject = search.wanted->cast(context.object) != nullptr;
  throw ContentError::Unknown(
      wantsObject ? "there is no object" : fmt::format("there is no {} on", search.wanted->name), path.String(), known);
}

}  // namespace

EntityId ReadContext::FindOne(const Value& path, const std::type_info& wanted) const {
  std::vector<Match> matches = Resolve(*this, path, wanted);
  // `Resolve` returns nothing found only for a path from the scene's root during a check; in other
  // cases it has thrown.
  if (matches.empty()) return {};
  std::ranges::stable_sort(matches, {}, &Match::depth);
  // The shallowest match wins. Depths 1, 2, 2 give the first, while 1, 1, 2 is ambiguous and
  // throws.
  if (matches.size() > 1 && matches[0].depth == matches[1].depth) {
    throw ContentError(fmt::format("\"{}\" could mean {} or {}", path.String(), matches[0].entity->Whereabouts(),
                                   matches[1].entity->Whereabouts()));
  }
  return matches[0].entity->Identity();
}

// Keeps all matches in the order of the search, parents before their children, and equal depths
// are no error.
std::vector<EntityId> ReadContext::FindMany(const Value& pattern, const std::type_info& wanted) const {
  std::vector<EntityId> found;
  for (const Match& match : Resolve(*this, pattern, wanted)) found.push_back(match.entity->Identity());
  return found;
}
