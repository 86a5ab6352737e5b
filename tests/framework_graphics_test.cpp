// Drawing: the recording backend, the QPainter backend through pictures, and pictures opened from files.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QTemporaryDir>

#include "framework/FolderItem.h"
#include "framework/Graphics.h"
#include "framework/Picture.h"
#include "framework/QtSupport.h"

namespace fw {
namespace {

// The colours the assertions compare against; a fresh Picture is expected to read as kWhite, which
// Ink treats as background.
constexpr Color kWhite = RGB(255, 255, 255);
constexpr Color kBlack = RGB(0, 0, 0);
constexpr Color kRed = RGB(255, 0, 0);
constexpr Color kBlue = RGB(0, 0, 255);

// Same colour, one step of tolerance per channel.
bool Near(QRgb pixel, Color c) {
    // Alpha is ignored and each channel may differ by one: (254, 0, 1) still counts as kRed, since
    // |254−255| = 1 and |1−0| = 1.
    return std::abs(qRed(pixel) - c.red) <= 1 && std::abs(qGreen(pixel) - c.green) <= 1 &&
           std::abs(qBlue(pixel) - c.blue) <= 1;
}

// The rectangle of every pixel that is not white.
QRect Ink(const QImage& image) {
    // A default QRect is null, and uniting a null rect with a pixel gives that pixel, so the first
    // non-white pixel starts the box; an all-white image returns an empty rect. Pixels at (20,20)
    // and (59,59) give QRect(20, 20, 40, 40).
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (!Near(image.pixel(x, y), kWhite)) ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// Whether some pixel in the rectangle has about this colour (glyph edges are blended with the white).
bool Contains(const QImage& image, const QRect& area, Color c) {
    // Both bounds are inclusive because QRect::bottom() is top + height − 1. The area must lie
    // inside the image. The tolerance of under 60 per channel is far looser than Near's.
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - c.red) < 60 && std::abs(qGreen(p) - c.green) < 60 &&
                std::abs(qBlue(p) - c.blue) < 60) {
                return true;
            }
        }
    }
    return false;
}

TEST(RecordingBackendTest, KeepsEachOperationWithItsState) {
    RecordingGraphics r(800, 700);
    Graphics& g = r.g;
    EXPECT_EQ(g.Width(), 800);
    EXPECT_EQ(g.Height(), 700);
    g.SetForeColor(kBlue);
    g.SetPenWidth(2);
    g.DrawLine(1, 2, 3, 4);
    g.SetTextSize(24);
    g.SetBold(true);
    g.DrawString("Title", 300, 40);
    StringShape shape;
    shape.SetText("Energy");
    shape.SetRotation(-1.57);
    shape.SetFillColor(kRed);
    shape.SetTextSize(14);
    g.DrawObject(shape, 20, 350);
    Picture picture(10, 10);
    g.DrawPicture(picture, 0, 0, 800, 700, 0, 0, 10, 10);
    g.FillRect(5, 6, 7, 8);

    const auto& ops = r.backend.Ops();
    // Only drawing calls produce entries, in order: Line, String, Object, Picture, FillRect. The
    // setters add none of their own.
    ASSERT_EQ(ops.size(), 5u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Line);
    EXPECT_EQ((std::array{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), (std::array{1.0, 2.0, 3.0, 4.0}));
    // Each op keeps a copy of the state from when it was drawn: ops[0] still has size 12 and no
    // bold after the later SetTextSize and SetBold. Unset fields read as Helvetica, 12, false.
    EXPECT_EQ(ops[0].state, (GraphicsState{kBlue, 2, "Helvetica", 12, false}));
    EXPECT_EQ(ops[1].state, (GraphicsState{kBlue, 2, "Helvetica", 24, true}));
    EXPECT_EQ(r.backend.FindText("Title"), &ops[1]);
    const DrawOp* object = r.backend.FindText("Energy");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->kind, DrawOp::Kind::Object);
    EXPECT_EQ(object->rotation, -1.57);
    EXPECT_EQ(object->fillColor, kRed);
    EXPECT_EQ(object->textSize, 14);
    // The shape never set a font, yet the op records Helvetica.
    EXPECT_EQ(object->textFont, "Helvetica");
    EXPECT_EQ(ops[3].kind, DrawOp::Kind::Picture);
    // With the destination at 0,0, its width and its right edge are both 800, so this holds
    // whichever of the two x2 stores.
    EXPECT_EQ(ops[3].x2, 800);
    EXPECT_EQ(r.backend.OpsOfKind(DrawOp::Kind::FillRect).size(), 1u);
    EXPECT_EQ(r.backend.FindText("Missing"), nullptr);
}

TEST(PictureTest, IsWhiteAndShowsLinesWhereTheyAreDrawnInTheirOrder) {
    Picture picture(100, 60, 32);
    EXPECT_EQ(picture.Width(), 100);
    EXPECT_EQ(picture.Height(), 60);
    EXPECT_EQ(picture.Depth(), 32);
    Graphics& g = picture.Graphics();
    EXPECT_EQ(g.Width(), 100);
    // Lines in alternating colours and widths, a rectangle between them: each keeps its own state.
    g.SetForeColor(kRed);
    // A one-pixel line centred on y = 10.5 fills exactly row 10. The width-2 line at y = 20 covers
    // rows 19 and 20, as checked below.
    g.DrawLine(10, 10.5, 90, 10.5);
    g.SetForeColor(kBlue);
    g.SetPenWidth(2);
    g.DrawLine(10, 20, 90, 20);
    g.SetForeColor(kBlack);
    g.FillRect(40, 25, 20, 10);
    g.SetForeColor(kRed);
    g.SetPenWidth(1);
    // Column 50 crosses the black rectangle (x 40–59, y 25–34), so pixel (50,30) shows that the
    // later line is painted on top.
    g.DrawLine(50.5, 0, 50.5, 40);  // over the rectangle

    const QImage& image = picture.Image();
    EXPECT_TRUE(Near(image.pixel(0, 0), kWhite));
    EXPECT_TRUE(Near(image.pixel(99, 59), kWhite));
    EXPECT_TRUE(Near(image.pixel(30, 10), kRed));
    EXPECT_TRUE(Near(image.pixel(30, 19), kBlue));
    EXPECT_TRUE(Near(image.pixel(30, 20), kBlue));
    EXPECT_TRUE(Near(image.pixel(30, 15), kWhite));
    EXPECT_TRUE(Near(image.pixel(45, 30), kBlack));
    EXPECT_TRUE(Near(image.pixel(50, 30), kRed));
    EXPECT_TRUE(Near(image.pixel(30, 50), kWhite));

    // Drawing goes on after the pixels were read.
    g.SetForeColor(kBlue);
    g.DrawLine(10, 50.5, 90, 50.5);
    // Image() is read again here, and it shows the line drawn after the earlier read.
    EXPECT_TRUE(Near(picture.Image().pixel(30, 50), kBlue));
}

TEST(PictureTest, DrawsOnePictureScaledIntoAnother) {
    Picture red(10, 10);
    red.Graphics().SetForeColor(kRed);
    red.Graphics().FillRect(0, 0, 10, 10);
    Picture target(100, 100);
    // The 10×10 source is scaled into 40×40 at (20,20). The exact Ink rect shows no colour
    // bleeding past the destination.
    target.Graphics().DrawPicture(red, 20, 20, 40, 40, 0, 0, 10, 10);
    EXPECT_EQ(Ink(target.Image()), QRect(20, 20, 40, 40));
    EXPECT_TRUE(Near(target.Image().pixel(40, 40), kRed));
}

TEST(TextDrawingTest, HelveticaIsNimbusSansAndOnePointIsOnePixel) {
    const QFont font = MakeFont("Helvetica", 24, false);
    // A text size of 24 gives a pixel size of 24.
    EXPECT_EQ(font.pixelSize(), 24);
    EXPECT_TRUE(QFontInfo(font).family().contains("Nimbus Sans")) << QFontInfo(font).family().toStdString();
}

TEST(TextDrawingTest, DrawStringPutsTheBaselineAtY) {
    Picture picture(200, 80);
    Graphics& g = picture.Graphics();
    g.SetTextSize(24);
    g.DrawString("HHH", 10, 50);
    const QRect ink = Ink(picture.Image());
    ASSERT_FALSE(ink.isEmpty());
    // Capitals stand on the baseline and are about 0.72 of the size high.
    EXPECT_NEAR(ink.bottom(), 49, 1);
    EXPECT_NEAR(ink.height(), 0.72 * 24, 2);
    EXPECT_NEAR(ink.left(), 10, 3);
}

TEST(TextDrawingTest, DrawObjectTurnsTheTextAboutItsPointCentredOnIt) {
    Picture picture(120, 200);
    Graphics& g = picture.Graphics();
    StringShape shape;
    shape.SetText("HHHHHH");
    shape.SetTextSize(20);
    shape.SetFillColor(kBlue);
    shape.SetRotation(-1.57);
    g.SetForeColor(kRed);  // the shape's own colour counts
    g.DrawObject(shape, 60, 100);
    const QImage& image = picture.Image();
    const QRect ink = Ink(image);
    ASSERT_FALSE(ink.isEmpty());
    // Read bottom-up: tall and narrow, centred on y = 100, its baseline the line x = 60 with the letters
    // standing to the left of it.
    EXPECT_GT(ink.height(), 3 * ink.width());
    EXPECT_NEAR(ink.center().y(), 100, 2);
    EXPECT_NEAR(ink.right(), 59, 1);
    EXPECT_NEAR(ink.width(), 0.72 * 20, 3);  // the capitals' height
    EXPECT_TRUE(Contains(image, ink, kBlue));
    // No red near-match inside the ink shows that the graphics' foreground colour plays no part in
    // the shape's text.
    EXPECT_FALSE(Contains(image, ink, kRed));
}

TEST(PictureFileTest, OpensOnlyReadableImagesBesideTheProgram) {
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QDir folder(temporary.filePath("Zoë's programs"));  // a folder name outside ASCII
    ASSERT_TRUE(folder.mkpath("."));
    QImage logo(15, 5, QImage::Format_RGB32);
    logo.fill(Qt::green);
    ASSERT_TRUE(logo.save(folder.filePath("Logo.png")));
    QFile text(folder.filePath("NotAnImage.png"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("this is text, not pixels");
    text.close();
    SetApplicationFolder(QStringToPath(folder.path()));

    // The name is looked up in the folder set by SetApplicationFolder just above.
    const auto opened = Picture::_OpenFilesFromApp({"Logo.png"});
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->Width(), 15);
    EXPECT_EQ(opened->Height(), 5);
    EXPECT_TRUE(Near(opened->Image().pixel(7, 2), RGB(0, 255, 0)));
    // A missing file, a file that is not an image, and an empty name all give nullptr.
    for (const char* unreadable : {"Missing.png", "NotAnImage.png", ""}) {
        EXPECT_EQ(Picture::_OpenFilesFromApp({unreadable}), nullptr) << unreadable;
    }
    // The folder is reset because the temporary directory is deleted when `temporary` goes out of
    // scope.
    SetApplicationFolder({});
}

}  // namespace
}  // namespace fw
