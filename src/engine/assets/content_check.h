// Loads everything in the content folder, without waking it, to find what is broken.
#pragma once

#include <functional>
#include <string>
#include <vector>

/// Every error, each with its file, place and cause. Needs a running engine with an empty scene.
std::vector<std::string> CheckContent();

/// Has the files with that extension checked too; `check` throws what is wrong with one. Gives true, for a static.
bool AddContentCheck(std::string extension, std::function<void(const std::string& path)> check);
