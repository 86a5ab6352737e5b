#pragma once
// Shared by the application shell's suites: recording fakes for the desktop, a fixed screen, and no
// window left over from one test to the next.

#include <gtest/gtest.h>

#include "app/EmitraWindow.h"
#include "framework/Framework.h"

class AppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fw::SetScreenService(&screen);
        fw::SetMessageBoxService(&messages);
        fw::SetDocumentLauncher(&launcher);
        fw::SetPictureExportService(&exports);
    }
    void TearDown() override {
        fw::DestroyImplicitWindows();
        fw::SetScreenService(nullptr);
        fw::SetMessageBoxService(nullptr);
        fw::SetDocumentLauncher(nullptr);
        fw::SetPictureExportService(nullptr);
        fw::SetApplicationFolder({});
    }

    fw::FixedScreen screen{1920, 1080};
    fw::RecordingMessageBox messages;
    fw::RecordingLauncher launcher;
    fw::FakePictureExport exports;
};
