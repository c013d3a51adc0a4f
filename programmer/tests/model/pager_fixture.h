#pragma once

#include "build_image.h"
#include "image_checksum.h"
#include "settings_window_fixture.h"

// A started window with a pager on the cable that holds the start-up window's image.
class PagerOnCable : public SettingsWindow {
protected:
    void SetUp() override {
        SettingsWindow::SetUp();
        PagerHolds(WindowImage());
    }

    image::PagerImage WindowImage() {
        model::build_image(*page);
        return model::pager_image;
    }

    void PagerHolds(const image::PagerImage& image) { rig.chip->LoadImage(image); }
    image::PagerImage PagerContents() const { return rig.chip->ReadImage(); }

    // The pager's image changed as the test says, with its checksum made right again.
    void PagerHoldsChanged(const std::function<void(image::PagerImage&)>& change) {
        image::PagerImage image = PagerContents();
        change(image);
        image::store_image_checksum(image);
        PagerHolds(image);
    }

    void Write() { page->WritetoPager1.UserClick(); }
    void Read() { page->ReadFromPager1.UserClick(); }
};
