/*
 * Keeps one table of content paths for the whole program and answers lookups, reads and label
 * searches from it. Mounting a folder scans it into the table, and reads find their folder there,
 * so a file that no scan has listed does not exist for the rest of the code. Parsed sources,
 * expanded documents and labels are each cached when first asked for. The caches do not watch the
 * disk: after files change, Rescan must be called to drop them and scan again.
 */
#include "engine/assets/content.h"

#include <fmt/format.h>
#include <fnmatch.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "engine/assets/expansion.h"
#include "engine/core/static.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kLargestFile = 64 << 20;
// Bounds the search for labels, so that templates naming each other in a circle end it with no
// labels instead of recursing for ever.
constexpr int kLongestTemplateChain = 32;

using Documents = std::map<std::string, std::shared_ptr<const Value>>;

struct State {
  // The two lists run in parallel, one admission for each folder, and the numbers in `files` index
  // both. Folders are only ever added, so those numbers stay valid.
  std::vector<fs::path> folders;
  std::vector<Content::Admission> admissions;
  /// Each path with the folder that holds it. Only plain files are listed, so no link leads outside.
  std::map<std::string, size_t, std::less<>> files;
  // Held by shared pointers, so a caller's document outlives its removal from these maps.
  Documents sources, documents;
  /// The labels that templates give, kept in place of the sources, as most files are read only for their labels.
  std::map<std::string, std::vector<std::string>, std::less<>> givenByTemplate;
  /// Each file's own labels once asked for: a level's files are asked for them several times as it loads.
  std::map<std::string, std::vector<std::string>, std::less<>> labelsOf;
  /// The files by label, made when a union is first asked for.
  std::map<std::string, std::vector<std::string>> byLabel;
  bool checking = false;
};
Static<State> state;

void Scan(size_t folderIndex) {
  // The index covers all files, so any change to the listing voids it. WithAnyLabel makes it again
  // when it finds it empty.
  state.byLabel.clear();
  const fs::path& folder = state.folders[folderIndex];
  // Joining with an empty name adds the closing slash if it is missing. For "/data/content" the
  // prefix is 14 long, and "/data/content/levels/a.json" is listed as "levels/a.json".
  const size_t prefix = (folder / "").native().size();
  std::vector<std::string> found;
  std::error_code error;
  // A folder that is missing or cannot be opened sets the error at once and lists nothing, without
  // throwing.
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->is_regular_file(error) && !entry->is_symlink(error))
      found.push_back(entry->path().native().substr(prefix));
    // Trouble with a single entry only skips that entry; it must not count as a failure of the
    // walk.
    error.clear();
  }
  // Asked once the folder has been walked, so that an admission may move what it refuses, and before any file of
  // it is listed, so that it sees only the folders before.
  const Content::Admission& admits = state.admissions[folderIndex];
  // A path that an earlier folder holds is dropped before the admission is asked about it. An
  // empty admission lets everything in.
  std::erase_if(found,
                [&](const std::string& path) { return state.files.contains(path) || (admits && !admits(path)); });
  for (const std::string& path : found) state.files.emplace(path, folderIndex);
}

// The names of the folders only, without the file: "levels/cave/level.json" gives "levels" and
// "cave", and a file at the top gives none.
std::vector<std::string> FoldersOf(const std::string& path) {
  std::vector<std::string> folders;
  for (size_t start = 0, slash = 0; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) {
    folders.push_back(path.substr(start, slash - start));
  }
  return folders;
}

bool Holds(const std::vector<std::string>& list, const std::string& item) { return std::ranges::count(list, item) > 0; }

void IndexLabels() {
  for (const std::string& path : Content::Files()) {
    std::vector<std::string> labels;
    try {
      labels = Content::LabelsOf(path);
    } catch (const ContentError&) {
      // A broken file is reported when it is loaded, and must not fail the search for any other.
      labels = FoldersOf(path);
    }
    // A label that occurs twice for a file, as folder and in its JSON, lists the path twice.
    // WithAnyLabel gathers the paths in a set, which removes the repeats.
    for (const std::string& label : labels) state.byLabel[label].push_back(path);
  }
}

std::shared_ptr<const Value> Parse(const std::string& path) {
  const std::string json = Content::Read(path);
  return std::make_shared<Value>(ContentError::At(path, [&] { return Value::Parse(json, path); }));
}

// Uses a source that is already kept but, unlike Content::Source, does not keep one that it has to
// parse.
std::shared_ptr<const Value> SourceForLabels(const std::string& path) {
  const auto cached = state.sources.find(path);
  return cached != state.sources.end() ? cached->second : Parse(path);
}

std::vector<std::string> LabelsIn(const Value& source, int templatesLeft);

// The reference points into a std::map, whose entries do not move when others are added, so it
// holds until Rescan clears the map. The recursion fills an entry for each template on the way: if
// a leads to b, and only b gives labels, both get those of b.
const std::vector<std::string>& LabelsOfTemplate(const std::string& path, int templatesLeft) {
  if (const auto known = state.givenByTemplate.find(path); known != state.givenByTemplate.end()) return known->second;
  std::vector<std::string> labels = LabelsIn(*SourceForLabels(path), templatesLeft);
  return state.givenByTemplate[path] = std::move(labels);
}

// Its own, or else those of the nearest template that gives some.
std::vector<std::string> LabelsIn(const Value& source, int templatesLeft) {
  // An empty list counts as given and ends the search, so a file can refuse the labels of its
  // template.
  if (const Value* given = source.Find("labels")) {
    std::vector<std::string> labels;
    for (const Value& label : given->AsList()) labels.push_back(label.String());
    return labels;
  }
  const Value* next = source.Find("template");
  if (!next || templatesLeft == 0) return {};
  return LabelsOfTemplate(Content::LocateValue(*next, ".json"), templatesLeft - 1);
}

std::vector<std::string> WithAnyLabel(const std::vector<std::string>& labels) {
  if (state.byLabel.empty()) IndexLabels();
  std::set<std::string> paths;
  for (const std::string& label : labels) paths.insert(state.byLabel[label].begin(), state.byLabel[label].end());
  return {paths.begin(), paths.end()};
}

}  // namespace

void Content::Mount(const fs::path& folder, Admission admits) {
  state.folders.push_back(folder);
  state.admissions.push_back(std::move(admits));
  Scan(state.folders.size() - 1);
}

void Content::Rescan() {
  // The listing must be empty before the first scan, or old paths would count as already held and
  // block the new ones. Scanning in the order of mounting lets the earlier folder win again and
  // shows each admission only the folders before its own.
  state.files.clear();
  state.sources.clear();
  state.documents.clear();
  state.givenByTemplate.clear();
  state.labelsOf.clear();
  for (size_t i = 0; i < state.folders.size(); ++i) Scan(i);
}

bool Content::Exists(std::string_view path) { return state.files.contains(path); }

std::string Content::Locate(std::string_view name, std::string_view from, std::string_view extension) {
  std::string file(name);
  if (!file.ends_with(extension)) file += extension;
  // For "../shared/rope" asked from "levels/cave/level.json", with ".json" as extension, this
  // gives "levels/shared/rope.json". An absolute name replaces the folder altogether.
  std::string beside = (fs::path(from).parent_path() / file).lexically_normal();
  if (Exists(beside)) return beside;
  if (Exists(file)) return file;
  // Such paths are never listed, so the lookups above have already failed; this only picks the
  // clearer message.
  if (beside.starts_with("../") || beside.starts_with('/')) {
    throw ContentError(fmt::format("\"{}\" lies outside the content folder", name));
  }
  std::vector<std::string> neighbours;
  // The error carries the names of the files in the folder that was searched first.
  for (const std::string& other : Matching(fs::path(beside).parent_path() / "*"))
    neighbours.push_back(fs::path(other).filename());
  throw ContentError::Unknown("there is no file", file, neighbours);
}

fs::path Content::OnDisk(std::string_view path) {
  const auto file = state.files.find(path);
  if (file == state.files.end()) throw ContentError(fmt::format("there is no file \"{}\"", path));
  return state.folders[file->second] / path;
}

std::string Content::Read(std::string_view path) {
  const fs::path file = OnDisk(path);
  std::error_code error;
  const std::uintmax_t size = fs::file_size(file, error);
  // Checked before the buffer is made, so a huge file cannot claim the memory. Exactly 64 MiB
  // still passes.
  if (error || size > kLargestFile) throw ContentError(fmt::format("{}: unreadable or too large", path));
  std::string bytes(size, '\0');
  // A file that has become shorter since it was measured fails here, and no half-filled text is
  // returned.
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw ContentError(fmt::format("{}: unreadable", path));
  }
  return bytes;
}

std::shared_ptr<const Value> Content::Source(const std::string& path) {
  if (const auto known = state.sources.find(path); known != state.sources.end()) return known->second;
  // The right side is evaluated first, so when Parse throws, no empty entry is left in the map.
  // The other caches are filled in the same way.
  return state.sources[path] = Parse(path);
}

std::shared_ptr<const Value> Content::Document(const std::string& path) {
  if (const auto known = state.documents.find(path); known != state.documents.end()) return known->second;
  return state.documents[path] = std::make_shared<Value>(ExpandFile(path));
}

void Content::Forget(std::string_view folder) {
  // The slash keeps "levels/cave" from taking "levels/cave2" along. Labels stay cached, as the
  // files are still listed.
  const std::string prefix = std::string(folder) + "/";
  for (Documents* kept : {&state.sources, &state.documents}) {
    std::erase_if(*kept, [&](const auto& entry) { return entry.first.starts_with(prefix); });
  }
}

std::vector<std::string> Content::Files() {
  std::vector<std::string> paths;
  for (const auto& file : state.files) paths.push_back(file.first);
  return paths;
}

std::vector<std::string> Content::Matching(const std::string& pattern) {
  std::vector<std::string> paths;
  for (const auto& file : state.files) {
    if (fnmatch(pattern.c_str(), file.first.c_str(), FNM_PATHNAME) == 0) paths.push_back(file.first);
  }
  return paths;
}

// A file that fails to parse throws before anything is cached, so it is read again at the next
// call.
std::vector<std::string> Content::LabelsOf(const std::string& path) {
  if (const auto known = state.labelsOf.find(path); known != state.labelsOf.end()) return known->second;
  std::vector<std::string> labels = FoldersOf(path);
  if (path.ends_with(".json")) {
    const std::shared_ptr<const Value> source = SourceForLabels(path);
    // A file with parameters is only there to be included.
    if (!source->Find("params")) {
      ContentError::At(
          path, [&] { std::ranges::copy(LabelsIn(*source, kLongestTemplateChain), std::back_inserter(labels)); });
    }
  }
  return state.labelsOf[path] = std::move(labels);
}

std::vector<std::string> Content::Labelled(const std::vector<std::string>& labels, Join join) {
  if (join == Join::Union) return WithAnyLabel(labels);
  std::vector<std::string> candidates;
  // Narrows the search first, as LabelsOf may have to parse each candidate. For "cave" and "boss",
  // where only "cave" is a folder, just the files under it are examined. With no labels at all, an
  // intersection gives every file and a union none.
  for (const auto& file : state.files) {
    const auto liesIn = [&](const std::string& label) {
      // The plain search is a quick test that spares splitting most paths; Holds then makes sure
      // that it is a whole folder name.
      return file.first.find(label) != std::string::npos && Holds(FoldersOf(file.first), label);
    };
    if (std::ranges::any_of(labels, liesIn)) candidates.push_back(file.first);
  }
  if (candidates.empty()) candidates = Files();
  std::erase_if(candidates, [&](const std::string& path) {
    // A ContentError from a broken candidate goes on to the caller here, while IndexLabels falls
    // back to the folders.
    const std::vector<std::string> own = LabelsOf(path);
    return !std::ranges::all_of(labels, [&](const std::string& label) { return Holds(own, label); });
  });
  return candidates;
}

bool Content::IsChecking() { return state.checking; }

void Content::SetChecking(bool checking) { state.checking = checking; }
