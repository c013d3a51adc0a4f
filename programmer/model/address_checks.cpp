// The four receive addresses: each must be a 21-bit POCSAG address that the pager can listen
// for, shown with the frame (its lowest three bits) in which the pager listens for it.
#include "application.h"
#include "convert.h"
#include "image_layout.h"
#include "main_page.h"

#include <cstddef>
#include <string>

namespace model {

using form::TMaskEdit;

namespace {

constexpr std::size_t address_digits = image::address_length;

// Below 8, the two blocks whose upper 18 bits match the idle and the synchronisation
// codewords, and the top eight 21-bit values can never be a pager's address.
bool IsReceivableAddress(int value) {
    return (value >= 8 && value <= 2007663) || (value >= 2007672 && value <= 2045055) ||
           (value >= 2045064 && value <= 2097143);
}

void CheckAddress(TMain_Page& page, TMaskEdit& address, TMaskEdit& frame, int row) {
    const std::string text = address.Text();
    if (text.size() < address_digits)
        return;
    const int value = form::StrToInt(text);
    if (IsReceivableAddress(value)) {
        frame.SetText(std::string(1, static_cast<char>('0' + value % 8)));
        return;
    }
    // Only code can set a longer text; the user cannot type past seven digits.
    if (text.size() != address_digits)
        return;
    form::Beep();
    page.Log("Address [" + std::to_string(row) +
             "] range out, should be within 8-2007663; 2007672-2045055; 2045064-2097143");
    address.SetFocus();
}

// One leading zero at a time: every step is a change of the field and runs its range check,
// the last one on the full seven digits.
void LeaveAddress(TMain_Page& page, TMaskEdit& address) {
    while (address.Text().size() < address_digits)
        address.SetText("0" + address.Text());
    if (page.check_address_diff())
        address.SetFocus();
}

} // namespace

void TMain_Page::sc_address1Change() {
    CheckAddress(*this, sc_address1, sc_framno1, 1);
}

void TMain_Page::sc_address2Change() {
    CheckAddress(*this, sc_address2, sc_framno2, 2);
}

void TMain_Page::sc_address3Change() {
    CheckAddress(*this, sc_address3, sc_framno3, 3);
}

void TMain_Page::sc_address4Change() {
    CheckAddress(*this, sc_address4, sc_framno4, 4);
}

void TMain_Page::sc_address1Exit() {
    LeaveAddress(*this, sc_address1);
}

void TMain_Page::sc_address2Exit() {
    LeaveAddress(*this, sc_address2);
}

void TMain_Page::sc_address3Exit() {
    LeaveAddress(*this, sc_address3);
}

void TMain_Page::sc_address4Exit() {
    LeaveAddress(*this, sc_address4);
}

// A pager answering two equal addresses would alert twice; disabled rows count too, since
// their addresses still go into the image.
bool TMain_Page::check_address_diff() {
    const auto rows = AddressRows();
    for (std::size_t first = 0; first < rows.size(); ++first) {
        for (std::size_t second = first + 1; second < rows.size(); ++second) {
            // The first address of the pair is read first, so its text names a conversion error.
            const int first_value = form::StrToInt(rows[first].address->Text());
            if (first_value == form::StrToInt(rows[second].address->Text()))
                return true;
        }
    }
    return false;
}

} // namespace model
