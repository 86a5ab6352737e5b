#pragma once
// A fresh, empty folder of the test's own under the system's temporary folder, removed with its contents when
// the test ends; its name is unique, so suites running side by side never share one.

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

class TemporaryFolder {
  public:
    /// Removes what lies inside by the entries' own bytes: the toolkit's removal, which goes through text,
    /// leaves a name that is not UTF-8 (and so the folder) behind.
    ~TemporaryFolder() {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    QTemporaryDir dir_;
    std::filesystem::path path_{QFile::encodeName(dir_.path()).toStdString()};
};
