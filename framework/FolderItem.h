#pragma once
// File references: files and folders beside the program.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fw {

class FolderItem {
  public:
    explicit FolderItem(std::filesystem::path path) : path_(std::move(path)) {}
    const std::filesystem::path& Path() const { return path_; }
    /// The full path as text, to show to the user.
    std::string NativePath() const;
    bool Exists() const;
    bool Directory() const;
    /// A regular file, or a link to one: not a folder, a named pipe, a device or a socket.
    bool RegularFile() const;
    /// The entry of that name in this folder, or nullptr when it does not exist.
    std::shared_ptr<FolderItem> Child(std::string_view name) const;
    /// Opens the document with the desktop's default application (through the document launcher) without
    /// waiting for it; false when no opener could be started. `failedLater` runs from the event loop when
    /// the opener answers that it could not open the document, as when the desktop has no program for it.
    bool Launch(bool activate = true, std::function<void()> failedLater = {}) const;

  private:
    std::filesystem::path path_;
};

/// The folder the program's files lie in: the executable's folder unless set (tests set it).
std::filesystem::path ApplicationFolder();
void SetApplicationFolder(std::filesystem::path folder);  ///< empty path: back to the executable's folder

/// The entry of that name beside the program, or nullptr when it does not exist.
std::shared_ptr<FolderItem> GetFolderItem(std::string_view name, int pathMode = 0);

}  // namespace fw
