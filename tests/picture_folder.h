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

class PictureFolderTest : public AppTest {
  protected:
    void SetUp() override {
        AppTest::SetUp();
        const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
        folder = std::filesystem::temp_directory_path() /
                 (std::string(test.test_suite_name()) + "_" + test.name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        fw::SetApplicationFolder(folder);
        EmptyPictureSlots();
    }
    void TearDown() override {
        EmptyPictureSlots();
        std::filesystem::remove_all(folder);
        AppTest::TearDown();
    }
    /// Saves the image as a PNG file in the folder.
    void SavePng(const QImage& image, std::string_view file) {
        ASSERT_TRUE(image.save(QString::fromStdString((folder / file).string()), "PNG"));
    }

    std::filesystem::path folder;
};
