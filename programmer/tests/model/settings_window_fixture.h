#pragma once

#include "main_page_fixture.h"
#include "programmer_state.h"

#include <cstdint>
#include <string>
#include <vector>

using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// A freshly started window, with helpers to look at the image.
class SettingsWindow : public MainPageFixture {
protected:
    // Chooses the firmware as an image or the pager does: the index, then its step list.
    void SetFirmware(int index) {
        page->FirmwareVer.SetItemIndex(index);
        page->FirmwareVerChange();
    }

    static Bytes ImageBytes(int at, int n) {
        return Bytes(model::pager_image.begin() + at, model::pager_image.begin() + at + n);
    }

    // The log lines added since the given count.
    Lines LogSince(std::size_t count) const {
        return Lines(log().begin() + static_cast<std::ptrdiff_t>(count), log().end());
    }
};
