#pragma once
// A folder beside the program for the picture suites: each test writes the pictures it needs (or none)
// into a fresh folder of its own, and the picture slots are emptied before and after it.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/Pictures.h"
#include "app_fixture.h"
#include "temporary_folder.h"

class PictureFolderTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        folder = temporary.Path();
        fw::SetApplicationFolder(folder);
        EmptyPictureSlots();
    }
    void TearDown() override {
        EmptyPictureSlots();
        AppTest::TearDown();
    }
    /// Saves the image as a PNG file in the folder.
    void SavePng(const QImage& image, std::string_view file) {
        ASSERT_TRUE(image.save(QString::fromStdString((folder / file).string()), "PNG"));
    }

    TemporaryFolder temporary;
    std::filesystem::path folder;
};
