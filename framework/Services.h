#pragma once
// The desktop behind small services: message boxes, the picture-export dialog, the document launcher and
// the screen's size. The program uses the real Qt ones; tests install recording fakes.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class Picture;

/// How a message looks: a notice, or a warning that something the user asked for did not happen.
enum class MessageIcon { Information, Warning };

class MessageBoxService {
  public:
    virtual ~MessageBoxService() = default;
    virtual void Show(std::string_view text, MessageIcon icon) = 0;
};

/// The picture formats the export offers.
enum class PictureFormat { Png, Jpeg, Bmp };

class PictureExportService {
  public:
    virtual ~PictureExportService() = default;
    struct Choice {
        std::filesystem::path path;
        PictureFormat format;
        friend bool operator==(const Choice&, const Choice&) = default;
    };
    /// Asks the user where and in which format to save, the dialog starting at the proposed file (its folder
    /// and name); nothing when the user cancels.
    virtual std::optional<Choice> ChooseFile(const std::filesystem::path& proposed) = 0;
};

/// The file a picture is saved to and its format, from the name the user typed and the format of the
/// filter chosen: a typed extension of a format the export offers (png, jpg, jpeg, bmp, in any case)
/// decides the format and the name is kept as typed; any other name gets the chosen format's extension.
PictureExportService::Choice SaveTarget(const std::filesystem::path& typed, PictureFormat chosen);

/// Whether saving to `target` would replace a file the dialog did not ask about: the extension was added
/// to the typed name after the dialog closed, and a file of that name exists.
bool ReplacesUnaskedFile(const std::filesystem::path& typed, const std::filesystem::path& target);

class DocumentLauncher {
  public:
    virtual ~DocumentLauncher() = default;
    /// Hands a document to the desktop's opener, which opens it in the default application, and returns
    /// without waiting for it; false when no opener could be started. When the opener answers later that
    /// it could not open the document, `failed` runs from the event loop.
    virtual bool Launch(const std::filesystem::path& document, std::function<void()> failed) = 0;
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
void MsgBox(std::string_view text, MessageIcon icon = MessageIcon::Information);
/// Lets the user choose where and in which format to save the picture and writes it there; True only when
/// the file was written completely (False when cancelled, or when the file could not be written). The
/// dialog proposes the name (without extension) in the folder last saved to during the run, at first the
/// user's Pictures folder (the home folder when there is none).
bool ExportPicture(const Picture& picture, std::string_view proposedName = "Graph");
/// Forgets the folder last saved to, as at the start of a run (for tests).
void ForgetExportFolder();
/// Writes a picture in a format; True only when the whole file was written. An existing target that is not
/// a regular file (or a link to one), such as a folder, a named pipe or a device, is left alone: False.
bool WritePicture(const Picture& picture, const std::filesystem::path& path, PictureFormat format);
/// Opens a document with the desktop's default application, as DocumentLauncher::Launch.
bool LaunchDocument(const std::filesystem::path& document, std::function<void()> failed = {});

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
    void Show(std::string_view text, MessageIcon icon) override {
        shown.emplace_back(text);
        icons.push_back(icon);
    }
    std::vector<std::string> shown;
    std::vector<MessageIcon> icons;  ///< of each message shown
};
class FakePictureExport : public PictureExportService {
  public:
    std::optional<Choice> ChooseFile(const std::filesystem::path& proposedFile) override {
        ++asked;
        proposed = proposedFile;
        return choice;
    }
    std::optional<Choice> choice;  ///< nothing: the user cancels
    int asked = 0;
    std::filesystem::path proposed;  ///< where the dialog last started
};
class RecordingLauncher : public DocumentLauncher {
  public:
    bool Launch(const std::filesystem::path& document, std::function<void()> failed) override {
        launched.push_back(document);
        if (opens && failed) pending.push_back(std::move(failed));
        return opens;
    }
    /// The openers started so far answer that they could not open their documents.
    void OpenersFail() {
        auto answers = std::move(pending);
        pending.clear();
        for (auto& failed : answers) failed();
    }
    std::vector<std::filesystem::path> launched;
    bool opens = true;                           ///< false: no opener could be started
    std::vector<std::function<void()>> pending;  ///< of the openers that have not answered yet
};
class FixedScreen : public ScreenService {
  public:
    FixedScreen(int w, int h) : width(w), height(h) {}
    int Width() const override { return width; }
    int Height() const override { return height; }
    int width, height;
};

}  // namespace fw
