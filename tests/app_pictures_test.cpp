// The eight pictures beside the program: loaded once and kept; a file that cannot be opened gives no
// picture, no message and no error, and is tried again on the next request.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <QImage>

#include <fcntl.h>
#include <sys/stat.h>

#include "app/Pictures.h"
#include "picture_folder.h"

namespace {

namespace fs = std::filesystem;

struct PictureCase {
    const char* file;
    std::function<std::shared_ptr<fw::Picture>()> accessor;
};

const PictureCase kPictures[] = {
    {"Brightnooksmall.png", Brightnooksmall},   {"OpeningPicVisOs.png", OpeningPicVisOs},
    {"OpeningPicRedOs.png", OpeningPicRedOs},   {"OpeningPicGreenOs.png", OpeningPicGreenOs},
    {"OpeningPicBlueOs.png", OpeningPicBlueOs}, {"OpeningPicNIRs.png", OpeningPicNIRs},
    {"BlackFabricsVISs.png", BlackFabricsVISs}, {"BlackFabricsNIRsm.png", BlackFabricsNIRsm},
};

class PicturesTest : public PictureFolderTest {
  protected:
    void WritePng(const char* file, int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        SavePng(image, file);
    }
    void WriteGarbage(const char* file) { std::ofstream(folder / file) << "not a picture"; }
};

TEST_F(PicturesTest, EachPictureLoadsFromItsOwnFileOnceAndIsKept) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        WritePng(c.file, 150, 55);
        const auto first = c.accessor();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Width(), 150);
        EXPECT_EQ(first->Height(), 55);
        fs::remove(folder / c.file);  // kept: the file is not read again
        EXPECT_EQ(c.accessor(), first);
    }
}

TEST_F(PicturesTest, MissingOrUnreadableFileGivesNoPictureAndIsTriedAgain) {
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(c.accessor(), nullptr);  // missing
        ASSERT_EQ(mkfifo((folder / c.file).c_str(), 0600), 0);
        EXPECT_EQ(c.accessor(), nullptr);  // a named pipe: not opened, as reading it would block
        fs::remove(folder / c.file);
        fs::create_directory(folder / c.file);
        EXPECT_EQ(c.accessor(), nullptr);  // a folder
        fs::remove(folder / c.file);
        WriteGarbage(c.file);
        EXPECT_EQ(c.accessor(), nullptr);  // not an image
        WritePng(c.file, 20, 10);
        const auto loaded = c.accessor();  // present now: the next request loads it
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Width(), 20);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PicturesTest, AFileLargerThanAnyPictureIsUnreadable) {
    // A picture with 64 MiB of zeros after its end (a sparse file): a decoder would stop at the picture's
    // end, but a file this large is not read at all.
    for (const PictureCase& c : {kPictures[0], kPictures[6]}) {
        SCOPED_TRACE(c.file);
        WritePng(c.file, 20, 10);
        fs::resize_file(folder / c.file, (std::uintmax_t{64} << 20) + 1);
        EXPECT_EQ(c.accessor(), nullptr);
        fs::resize_file(folder / c.file, std::uintmax_t{64} << 20);  // up to the limit it still opens
        ASSERT_NE(c.accessor(), nullptr);
        EXPECT_EQ(c.accessor()->Width(), 20);
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(PicturesTest, ABrokenFileIsNotDecodedAgainUntilItChanges) {
    // A broken file made whole in place while keeping its size and modification time tells nothing of the
    // change: a picture that is decoded again would load from it, one that is only looked at does not.
    auto state = [&](const char* file) {
        struct stat status {};
        EXPECT_EQ(::stat((folder / file).c_str(), &status), 0);
        return status;
    };
    auto writeInPlace = [&](const char* file, const std::string& bytes) {
        std::ofstream(folder / file, std::ios::binary | std::ios::trunc) << bytes;
    };
    auto setModified = [&](const char* file, timespec modified) {
        const timespec times[] = {modified, modified};
        ASSERT_EQ(::utimensat(AT_FDCWD, (folder / file).c_str(), times, 0), 0);
    };
    for (const PictureCase& c : {kPictures[0], kPictures[6]}) {
        SCOPED_TRACE(c.file);
        WritePng(c.file, 20, 10);
        std::ifstream png(folder / c.file, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(png), {}};
        std::string broken = whole;
        std::fill(broken.begin() + 8, broken.end(), '\0');  // the PNG signature, then nothing to read
        writeInPlace(c.file, broken);
        EXPECT_EQ(c.accessor(), nullptr);
        const struct stat failed = state(c.file);

        writeInPlace(c.file, whole);
        setModified(c.file, failed.st_mtim);
        ASSERT_EQ(state(c.file).st_ino, failed.st_ino);
        EXPECT_EQ(c.accessor(), nullptr);  // unchanged, as far as the file tells: not decoded again

        setModified(c.file, {failed.st_mtim.tv_sec + 1, failed.st_mtim.tv_nsec});
        const auto loaded = c.accessor();  // changed: seen at its next use
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Width(), 20);
    }
}

TEST_F(PicturesTest, PicturesOpenBesideAProgramWhoseFolderNameIsNotUtf8) {
    const fs::path program = folder / "Zo\xeb";  // Latin-1, as an older system names it
    fs::create_directory(program);
    for (const PictureCase& c : kPictures) fs::copy_file(c.file, program / c.file);  // the shipped ones
    fw::SetApplicationFolder(program);
    for (const PictureCase& c : kPictures) EXPECT_NE(c.accessor(), nullptr) << c.file;
}

TEST_F(PicturesTest, AMissingPhotographDoesNotAffectAnotherPicture) {
    WritePng("Brightnooksmall.png", 150, 55);
    WritePng("OpeningPicRedOs.png", 40, 30);
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.file);
        const bool present = fs::exists(folder / c.file);
        EXPECT_EQ(c.accessor() != nullptr, present);
    }
    EXPECT_EQ(OpeningPicRedOs()->Width(), 40);
    EXPECT_EQ(Brightnooksmall()->Width(), 150);
}

TEST_F(PicturesTest, LogoCanvasesGetTheLogoAsBackdropOrNoneWhenItIsMissing) {
    const char* logoCanvases[] = {"BrightnookCanvas0", "BrightnookCanvasA", "BrightnookCanvasB",
                                  "BrightnookCanvasC"};
    {
        EmitraWindow& w = EmitraWindow::ImplicitInstance();  // no logo file: the canvases still exist
        for (const char* name : logoCanvases)
            EXPECT_EQ(w.ControlAs<fw::Canvas>(name).Backdrop(), nullptr) << name;
        fw::DestroyImplicitWindows();
    }
    WritePng("Brightnooksmall.png", 150, 55);
    EmitraWindow& w = EmitraWindow::ImplicitInstance();
    for (const char* name : logoCanvases)
        EXPECT_EQ(w.ControlAs<fw::Canvas>(name).Backdrop(), Brightnooksmall()) << name;
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
