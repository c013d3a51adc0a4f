// After a verified write the window moves on to the next pager: each address by its
// auto-increment offset and, with "Auto" ticked, the serial number by one.
#include "application.h"
#include "convert.h"
#include "main_page.h"

namespace model {

namespace {

constexpr int highest_serial_number = 99999999;

void AddOffset(form::TMaskEdit& address, const form::TComboBox& offset) {
    address.SetText(form::IntToStr(form::StrToInt(address.Text()) + form::StrToInt(offset.Text())));
}

} // namespace

// Every address moves, enabled or not; one pushed out of its ranges is reported by its change
// rule and keeps its new value.
void TMain_Page::IncrementAddresses() {
    AddOffset(sc_address2, sc_autoinc2);
    AddOffset(sc_address1, sc_autoinc1);
    sc_address1Change();
    sc_address2Change();
    AddOffset(sc_address4, sc_autoinc4);
    AddOffset(sc_address3, sc_autoinc3);
    sc_address3Change();
    sc_address4Change();
    sc_address1Exit();
    sc_address2Exit();
    sc_address3Exit();
    sc_address4Exit();
}

// The image holds eight serial digits, so the count stops at the last eight-digit number.
void TMain_Page::IncrementSerialNumber() {
    if (!CheckBox1.Checked())
        return;
    const int serial = form::StrToInt(Serial_no.Text());
    if (serial >= highest_serial_number) {
        form::Beep();
        Log("The serial number cannot go higher than 99999999.");
        return;
    }
    Serial_no.SetText(form::IntToStr(serial + 1));
}

} // namespace model
