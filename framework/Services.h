#pragma once
// The desktop behind small services: message boxes, the picture-export dialog, the document launcher and
// the screen's size. The program uses the real Qt ones; tests install recording fakes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Picture;

class MessageBoxService {
public:
    virtual ~MessageBoxService() = default;
    virtual void Show(std::string_view text) = 0;
};

/// The picture formats the export offers.
enum class PictureFormat { Png, Jpeg, Bmp };

class PictureExportService {
public:
    virtual ~PictureExportService() = default;
    /// Asks the user where and in which format to save; nothing when the user cancels.
    struct Choice {
        std::filesystem::path path;
        PictureFormat format;
    };
    virtual std::optional<Choice> ChooseFile() = 0;
};

class DocumentLauncher {
public:
    virtual ~DocumentLauncher() = default;
    /// Opens a document with the desktop's default application; false when that failed.
    virtual bool Launch(const std::filesystem::path& document) = 0;
};

class ScreenService {
public:
    virtual ~ScreenService() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

/// Installs a service (nullptr restores the real one). The layer does not own what is installed.
void SetMessageBoxService(MessageBoxService* service);
void SetPictureExportService(PictureExportService* service);
void SetDocumentLauncher(DocumentLauncher* service);
void SetScreenService(ScreenService* service);

/// Shows a message to the user and waits until it is acknowledged.
void MsgBox(std::string_view text);
/// Lets the user choose where and in which format to save the picture and writes it there; True only when
/// the file was written completely (False when cancelled, or when the file could not be written).
bool ExportPicture(const Picture& picture);
/// Writes a picture in a format; True only when the whole file was written.
bool WritePicture(const Picture& picture, const std::filesystem::path& path, PictureFormat format);
bool LaunchDocument(const std::filesystem::path& document);

/// The display's size in points.
struct ScreenSize {
    int width = 0;
    int height = 0;
    int Width() const { return width; }
    int Height() const { return height; }
};
ScreenSize Screen(int index = 0);

// Recording fakes for tests.
class RecordingMessageBox : public MessageBoxService {
public:
    void Show(std::string_view text) override { shown.emplace_back(text); }
    std::vector<std::string> shown;
};
class FakePictureExport : public PictureExportService {
public:
    std::optional<Choice> ChooseFile() override {
        ++asked;
        return choice;
    }
    std::optional<Choice> choice;  ///< nothing: the user cancels
    int asked = 0;
};
class RecordingLauncher : public DocumentLauncher {
public:
    bool Launch(const std::filesystem::path& document) override {
        launched.push_back(document);
        return true;
    }
    std::vector<std::filesystem::path> launched;
};
class FixedScreen : public ScreenService {
public:
    FixedScreen(int w, int h) : width(w), height(h) {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    int width, height;
};

}  // namespace fw
