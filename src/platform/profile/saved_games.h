// The player's saved games, under saved_games/ in the data folder, and the screen on which one is picked.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/service.h"

struct SavedGame {
  std::string name;
  std::string description;
  double playedSeconds = 0;
  /// UTC.
  Moment savedAt;
};

/// There is one copy of each, so two versions never conflict. A name that is not one plain file name fails the call.
class SavedGames : public Service {
 public:
  struct Picker {
    std::string title;
    /// The most recent ones are shown.
    int mostShown = 1;
    bool allowCreate = false;
    bool allowDelete = false;
  };

  SavedGames(const Settings& settings, const std::filesystem::path& dataFolder);

  /// The result is the chosen game's name, or empty for a new one. It fails when the player leaves without choosing.
  Request<std::string> Pick(const Picker& picker);
  /// Also succeeds for a game that has not been written yet.
  Request<SavedGame> Open(const std::string& name) const;
  /// The result is empty for a game that has not been written yet.
  Request<std::string> Read(const std::string& name) const;
  Request<> Commit(SavedGame game, std::string data, std::string coverPng = "");

  /// The most recent first.
  std::vector<SavedGame> List() const;

 private:
  void ShowPicker(const Picker& picker, const Request<std::string>& answer);
  void ConfirmDeletion(const std::string& name, std::function<void()> afterwards);
  SavedGame Describe(const std::string& name) const;
  std::filesystem::path FileOf(const std::string& name, const char* extension) const;

  std::filesystem::path folder;
};
