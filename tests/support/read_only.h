// For tests of a data folder that the game may read and not change.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

/// While it lives, nothing in the folder and below it can be changed, not even by root. With `filesToo` false the files
/// themselves stay writable, and only the folders are not.
class ReadOnly {
 public:
  explicit ReadOnly(std::filesystem::path folder, bool filesToo = true)
      : folder(std::move(folder)), filesToo(filesToo) {
    SetOverride(false);
    Chmod(std::filesystem::perm_options::remove);
  }
  ~ReadOnly() {
    Chmod(std::filesystem::perm_options::add);
    SetOverride(true);
  }
  ReadOnly(const ReadOnly&) = delete;
  ReadOnly& operator=(const ReadOnly&) = delete;

 private:
  /// Root writes anywhere while it holds this capability; threads started later inherit the change.
  static void SetOverride(bool on) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    syscall(SYS_capget, &header, data);
    const auto bit = 1U << CAP_DAC_OVERRIDE;
    data[0].effective = on ? data[0].effective | (data[0].permitted & bit) : data[0].effective & ~bit;
    syscall(SYS_capset, &header, data);
  }
  void Chmod(std::filesystem::perm_options how) const {
    namespace fs = std::filesystem;
    constexpr auto kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (filesToo || entry.is_directory()) fs::permissions(entry.path(), kWrite, how);
    }
    fs::permissions(folder, kWrite, how);
  }

  std::filesystem::path folder;
  bool filesToo;
};
