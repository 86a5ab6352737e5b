#pragma once
// A fresh, empty folder of the test's own under the system's temporary folder, removed with its contents when
// the test ends; its name is unique, so suites running side by side never share one.

#include <QFile>
#include <QTemporaryDir>
#include <filesystem>

class TemporaryFolder {
  public:
    const std::filesystem::path& Path() const { return path_; }

  private:
    QTemporaryDir dir_;
    std::filesystem::path path_{QFile::encodeName(dir_.path()).toStdString()};
};
