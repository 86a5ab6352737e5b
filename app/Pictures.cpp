/*
 * Each picture is cached in one slot of a file-local array indexed by Slot. Every accessor passes
 * its slot and base name to Load, which opens the file only while the slot is empty.
 * EmptyPictureSlots clears all slots at once.
 */
#include "app/Pictures.h"

#include <string>

namespace {

// kSlotCount must stay last, because it sizes `loaded`; a new picture needs an entry before it and
// an accessor below.
enum Slot {
    kBrightnooksmall,
    kOpeningPicVisOs,
    kOpeningPicRedOs,
    kOpeningPicGreenOs,
    kOpeningPicBlueOs,
    kOpeningPicNIRs,
    kBlackFabricsVISs,
    kBlackFabricsNIRsm,
    kSlotCount
};

// Slots hold shared ownership. Resetting a slot does not free a picture a caller still holds; it
// only makes the next request open the file again.
std::shared_ptr<fw::Picture> loaded[kSlotCount];

/// The slot's picture, opening "<name>.png" while the slot is empty.
std::shared_ptr<fw::Picture> Load(Slot slot, const char* name) {
    // A null result leaves the slot empty, so the next call tries the file again.
    if (!loaded[slot]) loaded[slot] = fw::Picture::_OpenFilesFromApp({std::string(name) + ".png"});
    return loaded[slot];
}

}  // namespace

std::shared_ptr<fw::Picture> Brightnooksmall() {
    return Load(kBrightnooksmall, "Brightnooksmall");
}
std::shared_ptr<fw::Picture> OpeningPicVisOs() {
    return Load(kOpeningPicVisOs, "OpeningPicVisOs");
}
std::shared_ptr<fw::Picture> OpeningPicRedOs() {
    return Load(kOpeningPicRedOs, "OpeningPicRedOs");
}
std::shared_ptr<fw::Picture> OpeningPicGreenOs() {
    return Load(kOpeningPicGreenOs, "OpeningPicGreenOs");
}
std::shared_ptr<fw::Picture> OpeningPicBlueOs() {
    return Load(kOpeningPicBlueOs, "OpeningPicBlueOs");
}
std::shared_ptr<fw::Picture> OpeningPicNIRs() {
    return Load(kOpeningPicNIRs, "OpeningPicNIRs");
}
std::shared_ptr<fw::Picture> BlackFabricsVISs() {
    return Load(kBlackFabricsVISs, "BlackFabricsVISs");
}
std::shared_ptr<fw::Picture> BlackFabricsNIRsm() {
    return Load(kBlackFabricsNIRsm, "BlackFabricsNIRsm");
}

void EmptyPictureSlots() {
    for (auto& slot : loaded) slot.reset();
}
