#include "framework/Services.h"

#include <cctype>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QImageWriter>
#include <QMessageBox>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#ifdef __linux__
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
extern char** environ;
#endif

#include "framework/Picture.h"
#include "framework/QtSupport.h"
#include "framework/Types.h"

namespace fw {

namespace {

constexpr const char* kAppTitle = "Sableform Radiation";

class QtMessageBox : public MessageBoxService {
  public:
    void Show(std::string_view text, MessageIcon icon) override {
        if (icon == MessageIcon::Warning) {
            QMessageBox::warning(QApplication::activeWindow(), kAppTitle, ToQString(text));
        } else {
            QMessageBox::information(QApplication::activeWindow(), kAppTitle, ToQString(text));
        }
    }
};

struct FormatFilter {
    PictureFormat format;
    const char* filter;
    /// Lower case, with the dot; the first is given to a bare name.
    std::vector<std::string_view> extensions;
};
const FormatFilter kFormats[] = {
    {PictureFormat::Png, "PNG image (*.png)", {".png"}},
    {PictureFormat::Jpeg, "JPEG image (*.jpg *.jpeg)", {".jpg", ".jpeg"}},
    {PictureFormat::Bmp, "BMP image (*.bmp)", {".bmp"}},
};

std::string LowerCaseExtension(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

/// The toolkit's save dialog records its history, last folder and sidebar in the user's settings when it
/// closes; the program keeps nothing between runs. The toolkit's user settings go instead to a folder of
/// the run's own, removed when the program ends (or, when no temporary folder can be made, to a path that
/// cannot be created, so that nothing is written at all).
void KeepToolkitSettingsForThisRunOnly() {
    static QTemporaryDir folder;
    static bool redirected = false;
    if (redirected) return;
    const QString path = folder.isValid() ? folder.path() : QStringLiteral("/dev/null/settings");
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, path);
    redirected = true;
}

class QtPictureExport : public PictureExportService {
  public:
    std::optional<Choice> ChooseFile(const std::filesystem::path& proposed) override {
        KeepToolkitSettingsForThisRunOnly();
        QStringList filters;
        for (const auto& f : kFormats) filters << f.filter;
        const QString filterList = filters.join(";;");
        QString selected = filters.front();
        QString start = PathToQString(proposed);
        for (;;) {
            const QString path = QFileDialog::getSaveFileName(QApplication::activeWindow(), QString(), start,
                                                              filterList, &selected);
            if (path.isEmpty()) return std::nullopt;
            PictureFormat chosen = PictureFormat::Png;
            for (const auto& f : kFormats)
                if (selected == f.filter) chosen = f.format;
            const std::filesystem::path typed = QStringToPath(path);
            const Choice target = SaveTarget(typed, chosen);
            if (!ReplacesUnaskedFile(typed, target.path) || ConfirmReplace(target.path)) return target;
            start = PathToQString(target.path);  // not replaced: back to the dialog
        }
    }

  private:
    /// The question the dialog itself asks before it replaces a file.
    static bool ConfirmReplace(const std::filesystem::path& file) {
        const QString text = QStringLiteral("%1 already exists.\nDo you want to replace it?")
                                 .arg(PathToQString(file.filename()));
        return QMessageBox::warning(QApplication::activeWindow(), kAppTitle, text,
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    }
};

#ifdef __linux__
/// What waiting for a process found: that it still runs (only when not waiting for it), its exit status, or
/// nothing when the wait failed, as when someone else reaped it.
struct Waited {
    bool running = false;
    std::optional<int> status;
};

/// Reaps the process, waiting for it unless `options` has WNOHANG, and waiting again when a signal
/// interrupted the wait.
Waited Reap(pid_t process, int options) {
    int status = 0;
    pid_t answer = 0;
    do {
        answer = ::waitpid(process, &status, options);
    } while (answer < 0 && errno == EINTR);
    if (answer == 0) return {.running = true, .status = std::nullopt};
    return {.running = false, .status = answer == process ? std::optional(status) : std::nullopt};
}

/// Calls `exited` with the process's exit status once it has ended, from the event loop, and reaps it; with
/// nothing when the wait failed, so a status never read is never taken for a success. The process is only
/// watched, never ended: a viewer it runs outlives the program.
void WatchExit(pid_t process, std::function<void(std::optional<int> status)> exited) {
    const int handle = static_cast<int>(::syscall(SYS_pidfd_open, process, 0));
    if (handle < 0) {
        // A system without process handles: look again every tenth of a second.
        auto* poll = new QTimer(QCoreApplication::instance());
        QObject::connect(poll, &QTimer::timeout, poll, [poll, process, exited] {
            const Waited waited = Reap(process, WNOHANG);
            if (waited.running) return;
            poll->deleteLater();
            exited(waited.status);
        });
        poll->start(100);
        return;
    }
    auto* notifier = new QSocketNotifier(handle, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, handle, process, exited] {
        notifier->setEnabled(false);
        notifier->deleteLater();
        ::close(handle);
        exited(Reap(process, 0).status);  // it has ended: this does not wait
    });
}

/// Starts the desktop's opener (xdg-open) on the document's URL and answers `failed` when it exits with
/// an error, as it does when no program opens documents of this kind; false when it cannot be started.
bool StartOpener(const QString& opener, const QUrl& document, std::function<void()> failed) {
    QByteArray program = QFile::encodeName(opener);
    QByteArray url = document.toEncoded();
    char* arguments[] = {program.data(), url.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The program ignores SIGPIPE (SetProcessSignals); the opener and the viewer it runs get the default.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t process = 0;
    const int error = ::posix_spawn(&process, program.constData(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) return false;
    WatchExit(process, [failed = std::move(failed)](std::optional<int> status) {
        const bool opened = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
        if (!opened && failed) Dispatch(failed);
    });
    return true;
}
#endif

class QtDocumentLauncher : public DocumentLauncher {
  public:
    // Where the desktop's own opening serves (no xdg-open), nothing answers later and `failed` never runs.
    bool Launch(const std::filesystem::path& document,
                [[maybe_unused]] std::function<void()> failed) override {
#ifdef __linux__
        const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
        if (!opener.isEmpty()) return StartOpener(opener, FileUrl(document), std::move(failed));
#endif
        return QDesktopServices::openUrl(FileUrl(document));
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

// The folder the export dialog starts in: the one last saved to during the run, at first none.
std::filesystem::path lastExportFolder;

std::filesystem::path FirstExportFolder() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QStringToPath(!pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath());
}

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

PictureExportService::Choice SaveTarget(const std::filesystem::path& typed, PictureFormat chosen) {
    const std::string typedExtension = LowerCaseExtension(typed);
    for (const auto& f : kFormats)
        for (std::string_view extension : f.extensions)
            if (typedExtension == extension) return {typed, f.format};
    std::filesystem::path withExtension = typed;
    for (const auto& f : kFormats)
        if (f.format == chosen) withExtension += f.extensions.front();
    return {withExtension, chosen};
}

bool ReplacesUnaskedFile(const std::filesystem::path& typed, const std::filesystem::path& target) {
    std::error_code error;
    return target != typed && std::filesystem::exists(target, error);
}

void MsgBox(std::string_view text, MessageIcon icon) {
    messageBox.Get().Show(text, icon);
}

bool ExportPicture(const Picture& picture, std::string_view proposedName) {
    const std::filesystem::path folder = lastExportFolder.empty() ? FirstExportFolder() : lastExportFolder;
    const auto choice = pictureExport.Get().ChooseFile(folder / (std::string(proposedName) + ".png"));
    if (!choice || !WritePicture(picture, choice->path, choice->format)) return false;
    lastExportFolder = choice->path.parent_path();
    return true;
}

void ForgetExportFolder() {
    lastExportFolder.clear();
}

bool WritePicture(const Picture& picture, const std::filesystem::path& path, PictureFormat format) {
    // Only a regular file (or a link to one) is replaced; a folder, a named pipe or a device is left alone.
    std::error_code error;
    const std::filesystem::file_status target = std::filesystem::status(path, error);
    if (std::filesystem::exists(target) && !std::filesystem::is_regular_file(target)) return false;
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

bool LaunchDocument(const std::filesystem::path& document, std::function<void()> failed) {
    return launcher.Get().Launch(document, std::move(failed));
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
