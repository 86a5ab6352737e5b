#include "framework/FolderItem.h"

#include <QCoreApplication>

#include "framework/QtSupport.h"
#include "framework/Services.h"

namespace fw {

namespace {
std::filesystem::path& ApplicationFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}
}  // namespace

bool FolderItem::Exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

bool FolderItem::Directory() const {
    std::error_code error;
    return std::filesystem::is_directory(path_, error);
}

std::shared_ptr<FolderItem> FolderItem::Child(std::string_view name) const {
    if (name.empty() || !Directory()) return nullptr;
    auto child = std::make_shared<FolderItem>(path_ / std::filesystem::path(name));
    return child->Exists() ? child : nullptr;
}

std::string FolderItem::NativePath() const {
    return ToStdString(PathToQString(path_));
}

bool FolderItem::Launch(bool /*activate*/) const {
    return LaunchDocument(path_);
}

std::filesystem::path ApplicationFolder() {
    if (!ApplicationFolderOverride().empty()) return ApplicationFolderOverride();
#ifdef __linux__
    // The executable's folder as the bytes the system names it with; Qt's applicationDirPath() is text,
    // which loses a folder name that is not UTF-8.
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) return executable.parent_path();
#endif
    if (QCoreApplication::instance()) return QStringToPath(QCoreApplication::applicationDirPath());
    return std::filesystem::current_path();
}

void SetApplicationFolder(std::filesystem::path folder) {
    ApplicationFolderOverride() = std::move(folder);
}

std::shared_ptr<FolderItem> GetFolderItem(std::string_view name, int /*pathMode*/) {
    return FolderItem(ApplicationFolder()).Child(name);
}

}  // namespace fw
