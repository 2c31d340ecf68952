/*
 * Stores each saved game as files that share its name and differ in extension, and lets the player
 * pick or delete one on a card. The data file decides whether a game is listed; the details file
 * only describes it and may be missing. Names become paths through FileOf, which throws for one
 * that is not a plain file name. Deleting leads from the picker to a confirmation card and back to
 * a new picker, with the same request still waiting for its answer.
 */
#include "platform/profile/saved_games.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/cards/service_card.h"
#include "platform/storage/binary_date_string.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr const char* kData = ".dat";
constexpr const char* kDetails = ".json";
constexpr const char* kCover = ".png";
// The prefix keeps the action apart from the name: "pick slot1" chooses the game "slot1", whatever
// words a name itself contains.
constexpr std::string_view kPickChoice = "pick ";
constexpr std::string_view kDeleteChoice = "delete ";

// Hours and minutes, with the seconds dropped: 3725 seconds are 62 whole minutes, shown as "1:02".
// Negative times count as zero.
std::string PlayedText(double seconds) {
  const double minutes = std::floor(std::max(seconds, 0.0) / 60);
  return fmt::format("{:.0f}:{:02.0f}", std::floor(minutes / 60), std::fmod(minutes, 60));
}

}  // namespace

SavedGames::SavedGames(const Settings& settings, const fs::path& dataFolder)
    : Service(settings), folder(dataFolder / "saved_games") {
  Files::RemoveDrafts(folder);
}

Request<std::string> SavedGames::Pick(const Picker& picker) {
  if (settings.Fails("gameServices.pick")) return Refuse<std::string>("gameServices.pick");
  Request<std::string> answer;
  ShowPicker(picker, answer);
  return answer;
}

// `answer` is handed on to each picker opened after a deletion, so it stays open until the player
// picks or leaves. The list is read again each time.
void SavedGames::ShowPicker(const Picker& picker, const Request<std::string>& answer) {
  const auto card = ServiceCard::Open("profile/saved_games", [=, this](const std::string& choice) {
    if (choice.starts_with(kDeleteChoice)) {
      ConfirmDeletion(choice.substr(kDeleteChoice.size()), [=, this] { ShowPicker(picker, answer); });
    } else if (choice.empty()) {
      answer.Fail("UserClosedUI");
    } else {
      // A choice without the pick prefix asks for a new game, which the caller sees as an empty
      // name.
      const std::string name = choice.starts_with(kPickChoice) ? choice.substr(kPickChoice.size()) : "";
      answer.Succeed(name, settings.LagSeconds("gameServices.pick"));
    }
  });
  std::vector<SavedGame> games = List();
  // List has sorted the games, so the cut drops the oldest. The minimum matters because resize
  // would otherwise append blank games when there are fewer than `mostShown`.
  games.resize(std::min<std::size_t>(games.size(), picker.mostShown));
  card->SetText("Title", ServiceCard::Translate(picker.title));
  card->ShowPart("NewSavedGame", picker.allowCreate);
  card->ShowPart("NoSavedGames", games.empty());
  for (const SavedGame& game : games) {
    const auto row = card->AddRow();
    row->SetText("Detail", game.description);
    row->SetText("Note", PlayedText(game.playedSeconds));
    row->Offer("Pick", std::string(kPickChoice) + game.name);
    row->Offer("Delete", std::string(kDeleteChoice) + game.name);
    row->ShowPart("Delete", picker.allowDelete);
  }
}

// `afterwards` runs whatever the choice was, so keeping the game also brings the picker back.
void SavedGames::ConfirmDeletion(const std::string& name, std::function<void()> afterwards) {
  const auto card = ServiceCard::Open("profile/delete_saved_game", [=, this](const std::string& choice) {
    std::error_code ignored;
    // The data file goes first, since a game without it is no longer listed even if its other
    // files remain. Errors are not thrown, so a failed removal still leads back to the picker.
    for (const char* extension : {kData, kDetails, kCover}) {
      if (choice == "delete") fs::remove(FileOf(name, extension), ignored);
    }
    afterwards();
  });
  card->SetText("Body", Describe(name).description);
}

Request<SavedGame> SavedGames::Open(const std::string& name) const {
  return Answer<SavedGame>("gameServices.open", [this, name] { return Describe(name); });
}

Request<std::string> SavedGames::Read(const std::string& name) const {
  return Answer<std::string>("gameServices.read", [this, name] {
    const fs::path file = FileOf(name, kData);
    // A missing file is an empty success, while one that exists but cannot be read fails the
    // request; otherwise a caller could take a damaged game for a new one.
    std::optional<std::string> data = Files::Exists(file) ? Files::Read(file) : "";
    if (!data) throw std::runtime_error(file.string() + " cannot be read");
    return *data;
  });
}

Request<> SavedGames::Commit(SavedGame game, std::string data, std::string coverPng) {
  return Do("gameServices.commit", [=, this] {
    const json details = {{"description", game.description},
                          {"playedSeconds", game.playedSeconds},
                          {"savedAt", BinaryDateString::From(Clock::UtcNow(), DateKind::Utc)}};
    // The data go first: with stale details beside them they still load.
    Files::WriteOrThrow(FileOf(game.name, kData), data);
    // The replace handler swaps invalid UTF-8 in the description for a substitute character; by
    // default dump would throw here, after the data had been written.
    Files::WriteOrThrow(FileOf(game.name, kDetails), details.dump(2, ' ', false, json::error_handler_t::replace));
    // Without a new cover, an earlier one stays in place.
    if (!coverPng.empty()) Files::WriteOrThrow(FileOf(game.name, kCover), coverPng);
  });
}

std::vector<SavedGame> SavedGames::List() const {
  std::vector<SavedGame> games;
  // With an error code, a folder that does not exist gives an empty list instead of an exception.
  std::error_code noFolderYet;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, noFolderYet)) {
    const fs::path& file = entry.path();
    // Describe throws for a name that is not plain, so without this test one stray file would make
    // the whole list fail.
    if (file.extension() == kData && Files::IsPlainName(file.stem().string())) games.push_back(Describe(file.stem()));
  }
  // The name settles equal times, which keeps the order the same from one listing to the next.
  std::ranges::sort(games, std::greater(), [](const SavedGame& game) { return std::tie(game.savedAt, game.name); });
  return games;
}

// A missing file becomes empty text, which fails to parse, so it takes the same path as broken
// JSON, an absent key or a wrong type: the name serves as the description. A `savedAt` text that
// cannot be parsed loses only the date.
SavedGame SavedGames::Describe(const std::string& name) const {
  const std::optional<std::string> text = Files::Read(FileOf(name, kDetails));
  try {
    const json details = json::parse(text.value_or(""));
    const auto savedAt = BinaryDateString::Parse(details.at("savedAt").get<std::string>());
    return {name, details.at("description"), details.at("playedSeconds"), savedAt.value_or(Moment())};
  } catch (const json::exception&) {
    return {name, name, 0, {}};
  }
}

fs::path SavedGames::FileOf(const std::string& name, const char* extension) const {
  if (!Files::IsPlainName(name)) throw std::runtime_error("a saved game's name must be one plain file name");
  return folder / (name + extension);
}
