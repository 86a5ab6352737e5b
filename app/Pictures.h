#pragma once
// The eight pictures shipped beside the program: the small logo and seven photographs for the Overview
// page. Each accessor opens its file "<name>.png" on first use and keeps the picture for the rest of the
// run; while the file cannot be opened it returns nullptr, keeps nothing, and tries again next time.

#include <memory>

#include "app/WindowSide.h"
#include "framework/Picture.h"

std::shared_ptr<fw::Picture> Brightnooksmall();    ///< the logo
std::shared_ptr<fw::Picture> OpeningPicVisOs();    ///< landscape in visible light
std::shared_ptr<fw::Picture> OpeningPicRedOs();    ///< landscape in red light
std::shared_ptr<fw::Picture> OpeningPicGreenOs();  ///< landscape in green light
std::shared_ptr<fw::Picture> OpeningPicBlueOs();   ///< landscape in blue light
std::shared_ptr<fw::Picture> OpeningPicNIRs();     ///< landscape in near infrared
std::shared_ptr<fw::Picture> BlackFabricsVISs();   ///< black fabrics in visible light
std::shared_ptr<fw::Picture> BlackFabricsNIRsm();  ///< black fabrics in near infrared

/// Empties every slot, so that the next request opens its file again. For tests only.
void EmptyPictureSlots();
