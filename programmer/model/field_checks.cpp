// The serial number, the password, the special vibrate time and the number of messages: the
// image takes them as fixed-length digit strings and small numbers the pager accepts.
#include "application.h"
#include "convert.h"
#include "image_layout.h"
#include "main_page.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace model {

namespace {

constexpr int max_special_vib_seconds = 12;
constexpr int max_messages = 12;

void FillWithLeadingZeros(form::TEdit& field, std::size_t digits) {
    const std::string text = field.Text();
    if (text.size() < digits)
        field.SetText(std::string(digits - text.size(), '0') + text);
}

// The reset text is within the limit, so the check it runs again passes quietly.
void ResetToLimit(TMain_Page& page, form::TEdit& field, const std::string& line,
                  const std::string& text) {
    form::Beep();
    page.Log(line);
    field.SetText(text);
}

} // namespace

void TMain_Page::Serial_noExit() {
    FillWithLeadingZeros(Serial_no, image::serial_length);
}

// Also leaving the special vibrate time runs this, and it still fills the password.
void TMain_Page::PasswordExit() {
    FillWithLeadingZeros(Password, image::password_length);
}

void TMain_Page::Special_vib_timeChange() {
    if (form::StrToInt(Special_vib_time.Text()) > max_special_vib_seconds)
        ResetToLimit(*this, Special_vib_time,
                     "The Special vibrate time value range out,the max is 12 seconds ", "12");
}

// While typing only the upper limit holds; the lower one is checked when the field is left.
void TMain_Page::MaxCannedmsgChange() {
    if (form::StrToInt(Num_message.Text()) > max_messages)
        ResetToLimit(*this, Num_message, "The number of message value range out,the max is 12  ",
                     "12");
}

// The image keeps the number of messages in one byte.
void TMain_Page::Num_messageChange() {
    const auto count = static_cast<std::uint8_t>(form::StrToInt(Num_message.Text()));
    const std::string line = "The number of message value range out ";
    if (count > max_messages)
        ResetToLimit(*this, Num_message, line, "12");
    else if (count == 0)
        ResetToLimit(*this, Num_message, line, "1");
}

} // namespace model
