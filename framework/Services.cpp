#include "framework/Services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QUrl>

#include "framework/Picture.h"
#include "framework/QtSupport.h"
#include "framework/Types.h"

namespace fw {

namespace {

constexpr const char* kAppTitle = "Sableform Radiation";

class QtMessageBox : public MessageBoxService {
  public:
    void Show(std::string_view text) override {
        QMessageBox::information(QApplication::activeWindow(), kAppTitle, ToQString(text));
    }
};

struct FormatFilter {
    PictureFormat format;
    const char* filter;
    const char* extension;
    const char* otherExtension;
};
constexpr FormatFilter kFormats[] = {
    {PictureFormat::Png, "PNG image (*.png)", "png", "png"},
    {PictureFormat::Jpeg, "JPEG image (*.jpg *.jpeg)", "jpg", "jpeg"},
    {PictureFormat::Bmp, "BMP image (*.bmp)", "bmp", "bmp"},
};

class QtPictureExport : public PictureExportService {
  public:
    std::optional<Choice> ChooseFile() override {
        QStringList filters;
        for (const auto& f : kFormats) filters << f.filter;
        QString selected = filters.front();
        const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), QString(),
                                                          filters.join(";;"), &selected);
        if (path.isEmpty()) return std::nullopt;
        for (const auto& f : kFormats) {
            if (selected != f.filter) continue;
            QString withExtension = path;
            const QString suffix = QFileInfo(path).suffix().toLower();
            if (suffix != f.extension && suffix != f.otherExtension) {
                withExtension += QString(".") + f.extension;
            }
            return Choice{QStringToPath(withExtension), f.format};
        }
        return Choice{QStringToPath(path), PictureFormat::Png};
    }
};

class QtDocumentLauncher : public DocumentLauncher {
  public:
    bool Launch(const std::filesystem::path& document) override {
        return QDesktopServices::openUrl(QUrl::fromLocalFile(PathToQString(document)));
    }
};

// The whole display, as the program centres its window on it.
class QtScreen : public ScreenService {
  public:
    int Width() const override { return Primary().geometry().width(); }
    int Height() const override { return Primary().geometry().height(); }

  private:
    static const QScreen& Primary() {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) throw NilObjectException("Screen: no display is available");
        return *screen;
    }
};

template <class Service, class Real>
struct Slot {
    Service* installed = nullptr;
    Real real;
    Service& Get() { return installed ? *installed : real; }
};

Slot<MessageBoxService, QtMessageBox> messageBox;
Slot<PictureExportService, QtPictureExport> pictureExport;
Slot<DocumentLauncher, QtDocumentLauncher> launcher;
Slot<ScreenService, QtScreen> screen;

const char* WriterFormat(PictureFormat format) {
    switch (format) {
        case PictureFormat::Png:
            return "png";
        case PictureFormat::Jpeg:
            return "jpg";
        case PictureFormat::Bmp:
            return "bmp";
    }
    return "png";
}

}  // namespace

void SetMessageBoxService(MessageBoxService* service) {
    messageBox.installed = service;
}
void SetPictureExportService(PictureExportService* service) {
    pictureExport.installed = service;
}
void SetDocumentLauncher(DocumentLauncher* service) {
    launcher.installed = service;
}
void SetScreenService(ScreenService* service) {
    screen.installed = service;
}

void MsgBox(std::string_view text) {
    messageBox.Get().Show(text);
}

bool ExportPicture(const Picture& picture) {
    const auto choice = pictureExport.Get().ChooseFile();
    if (!choice) return false;
    return WritePicture(picture, choice->path, choice->format);
}

bool WritePicture(const Picture& picture, const std::filesystem::path& path, PictureFormat format) {
    // The picture goes to a temporary file that replaces the target only once all of it is written, so a
    // failure (no such folder, no right to write, a full disk) leaves no partial file behind.
    QSaveFile file(PathToQString(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    QImageWriter writer(&file, WriterFormat(format));
    QImage image = picture.Image();
    if (format != PictureFormat::Png) image = image.convertToFormat(QImage::Format_RGB32);
    if (!writer.write(image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool LaunchDocument(const std::filesystem::path& document) {
    return launcher.Get().Launch(document);
}

ScreenSize Screen(int index) {
    if (index != 0) {
        const auto screens = QGuiApplication::screens();
        if (index < 0 || index >= screens.size()) {
            throw NilObjectException("Screen: there is no display " + std::to_string(index));
        }
        const QRect geometry = screens[index]->geometry();
        return ScreenSize{geometry.width(), geometry.height()};
    }
    return ScreenSize{screen.Get().Width(), screen.Get().Height()};
}

}  // namespace fw
