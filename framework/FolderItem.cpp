#include "framework/FolderItem.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include "framework/QtSupport.h"
#include "framework/Services.h"

namespace fw {

namespace {
std::filesystem::path& ApplicationFolderOverride() {
    static std::filesystem::path folder;
    return folder;
}

#ifndef _WIN32
bool IsUtf8(const std::string& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    static_cast<void>(QString(utf8(QByteArrayView(bytes))));
    return !utf8.hasError();
}
#endif

}  // namespace

bool FolderItem::Exists() const {
    std::error_code error;
    return std::filesystem::exists(path_, error);
}

bool FolderItem::Directory() const {
    std::error_code error;
    return std::filesystem::is_directory(path_, error);
}

bool FolderItem::RegularFile() const {
    std::error_code error;
    return std::filesystem::is_regular_file(path_, error);
}

std::shared_ptr<FolderItem> FolderItem::Child(std::string_view name) const {
    if (name.empty() || !Directory()) return nullptr;
    auto child = std::make_shared<FolderItem>(path_ / std::filesystem::path(name));
    return child->Exists() ? child : nullptr;
}

std::string FolderItem::NativePath() const {
#ifndef _WIN32
    // A path whose bytes are not UTF-8 has no text of its own; as a file URL each such byte reads as %XX,
    // which a person can type into a browser or a viewer's open dialog.
    if (!IsUtf8(path_.native())) return ToStdString(FileUrl(path_).toString(QUrl::FullyEncoded));
#endif
    return ToStdString(PathToQString(path_));
}

bool FolderItem::Launch(bool /*activate*/, std::function<void()> failedLater) const {
    return LaunchDocument(path_, std::move(failedLater));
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
