#include "parse_image.h"

#include "convert.h"
#include "frequency_steps.h"
#include "image_fields.h"
#include "image_layout.h"
#include "main_page.h"
#include "pager_characters.h"
#include "pager_image.h"
#include "pll_chip.h"
#include "programmer_state.h"

#include <algorithm>
#include <iterator>

namespace model {

using namespace image;

namespace {

char digit_character(int value) {
    return static_cast<char>(value | 0x30);
}

// Packed BCD digits, high nibble first, as characters; nibbles 10 to 15 give ":" to "?".
std::string bcd_digits(const std::uint8_t* source, int n) {
    std::string digits;
    for (int i = 0; i < n; ++i)
        digits +=
            digit_character(i % 2 == 0 ? high_nibble(source[i / 2]) : low_nibble(source[i / 2]));
    return digits;
}

// The position of a code in its table; a code not in it leaves the list as it was.
template <std::size_t size>
void select_by_code(form::TComboBox& list, const std::array<std::uint8_t, size>& codes, int code) {
    const auto found = std::find(codes.begin(), codes.end(), code);
    if (found != codes.end())
        list.SetItemIndex(static_cast<int>(std::distance(codes.begin(), found)));
}

void load_serial_number(TMain_Page& w) {
    std::string digits;
    for (int i = 0; i < serial_length; ++i)
        digits += digit_character(pager_image[serial_number + i]);
    load_field_text(w.Serial_no, digits);
}

void load_addresses(TMain_Page& w) {
    const auto rows = w.AddressRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::uint8_t* at = &pager_image[image::addresses + address_size * row];
        load_field_text(*rows[row].address, bcd_digits(at, address_length));
        rows[row].enable->SetChecked(low_nibble(at[3]) == 0);
    }
}

void load_baud_params(TMain_Page& w) {
    std::copy_n(&pager_image[image::baud_values], baud_params.size(), baud_params.begin());
    const auto fields = w.BaudValueFields();
    for (std::size_t i = 0; i < baud_params.size(); ++i)
        fields[i]->SetText(form::IntToStr(baud_params[i]));
}

void load_alerts(TMain_Page& w) {
    const int type = high_nibble(pager_image[alert]);
    w.Alert_type.SetItemIndex(type > 5 ? type - 2 : type);
    const int reset = low_nibble(pager_image[alert]);
    if (reset == 0x0F)
        w.Alert_reset.SetItemIndex(5);
    else
        select_by_code(w.Alert_reset, alert_reset_codes, reset);
    w.Vib_pattern.SetItemIndex(low_nibble(pager_image[vibrate]));
    w.Special_vib_time.SetText(form::IntToStr(high_nibble(pager_image[vibrate])));
    const int duration = pager_image[alert_duration];
    if (duration == 31 || duration == 32)
        w.Alert_duration.SetItemIndex(6);
    else
        select_by_code(w.Alert_duration, alert_duration_codes, duration);
    const auto urgent_call_index = [](int code) {
        return code == 7 ? 5 : code;
    };
    w.Urgent_call_addr.SetItemIndex(urgent_call_index(low_nibble(pager_image[urgent_call])));
    w.Urgent_call_tone.SetItemIndex(urgent_call_index(high_nibble(pager_image[urgent_call])));
}

void load_frequency(TMain_Page& w) {
    std::string text = bcd_digits(&pager_image[frequency], frequency_length - 1);
    text.insert(3, 1, '.');
    load_field_text(w.Frequency, text);
}

void load_step(TMain_Page& w) {
    const std::uint8_t byte = pager_image[band_and_step];
    const int code = bit(byte, 2) + 2 * bit(byte, 6);
    unlisted_step_code = code;
    w.Frequency_step.SetItemIndex(code - step_table_offset);
}

void load_message_and_range_options(TMain_Page& w) {
    const std::uint8_t message = pager_image[message_options];
    w.Full_msg.SetChecked(bit(message, 0));
    w.Message_order.SetItemIndex(bit(message, 2));
    w.LcdorderComb.SetItemIndex(bit(message, 3));
    w.Date_format.SetItemIndex(bit(message, 4));
    w.Time_format.SetItemIndex(bit(message, 5));
    w.Char_set.SetItemIndex(bit(message, 6));
    const std::uint8_t range = pager_image[range_options];
    w.Out_range_func_checkbox.SetChecked(bit(range, 0));
    w.In_out_range.SetItemIndex(bit(range, 1));
    w.No_service.SetChecked(bit(range, 2));
    w.Dup_msg_rejection_chekbox.SetChecked(bit(range, 3));
    w.Repeat_msg_tone.SetItemIndex(bit(range, 4));
    w.Unread_reminder.SetChecked(bit(range, 5));
    w.Uread_reminder_time.SetItemIndex(bit(range, 6));
}

void load_receiver(TMain_Page& w) {
    const std::uint8_t test = pager_image[receiver_test];
    const std::uint8_t mode = pager_image[receiver_mode];
    w.Date_polarity.SetItemIndex(bit(test, 7));
    w.Baud_rate.SetItemIndex(((mode >> 4) & 3) - 1);
    w.ORCTChk.SetChecked(bit(test, 2));
    w.Re3Chk.SetChecked(bit(test, 3));
    w.Re2Chk.SetChecked(bit(test, 4));
    w.Re1Chk.SetChecked(bit(test, 5));
    w.CtRadio.SetItemIndex(bit(mode, 2) + 2 * bit(mode, 3));
}

void load_chip_and_hand_coding(TMain_Page& w) {
    const std::uint8_t band = pager_image[band_and_step];
    const std::uint8_t hand = pager_image[hand_coding];
    set_pll_chip_code(w, bit(band, 7) ? pll_chip_without_entry : bit(hand, 2));
    w.Hand_code_pss_checkbox.SetChecked(bit(band, 3));
    w.lcdmannulCB.SetItemIndex(bit(band, 4));
    select_by_code(w.CannedMsg_command, canned_msg_command_codes, pager_image[canned_msg_command]);
    w.Addr_handcode_checkbox.SetChecked(bit(hand, 0));
    w.Freq_handcode_checkbox.SetChecked(bit(hand, 1));
    w.Baud_handcode_checkbox.SetChecked(bit(hand, 3));
    w.OTA_autotime_checkbox.SetChecked(bit(hand, 4));
    w.OTA_poweroff_checkbox.SetChecked(bit(hand, 5));
    w.OTA_msgdel_checkbox.SetChecked(bit(hand, 6));
    w.OTA_alertmode_checkbox.SetChecked(bit(hand, 7));
}

void load_display_and_tone_options(TMain_Page& w) {
    const std::uint8_t display = pager_image[display_options];
    w.Unread_disp_checkbox.SetChecked(bit(display, 1));
    w.Daily_Alarm_checkbox.SetChecked(bit(display, 2));
    w.Pager_off_menu_checkbox.SetChecked(bit(display, 3));
    w.Protect_menu_checkbox.SetChecked(bit(display, 4));
    w.Msg_time_stamp_checkbox.SetChecked(bit(display, 6));
    w.Date_time_disp_checkbox.SetChecked(bit(display, 7));
    w.ModelCB.SetItemIndex(bit(display, model_bit));
    model_variant = w.ModelCB.ItemIndex() == 0 ? 1 : 0;
    const std::uint8_t tone = pager_image[tone_options];
    w.CanMsg_checkbox.SetChecked(bit(tone, 0));
    w.Message_status_checkbox.SetChecked(bit(tone, 1));
    w.Select_tone.SetItemIndex(bit(tone, 2));
    w.LowbattComb.SetItemIndex(bit(tone, 3));
    w.Sleep_timer_checkbox.SetChecked(bit(tone, 5));
    w.Error_eduction_checkbox.SetChecked(bit(tone, 7));
}

void load_messages(TMain_Page& w) {
    form::TEdit* tone_only[] = {&w.T_only_msg2, &w.T_only_msg3, &w.T_only_msg4};
    for (int i = 0; i < 3; ++i)
        codes_to_text(&pager_image[tone_only_messages_2_to_4 + tone_only_message_length * i],
                      tone_only_message_length, *tone_only[i]);
    const auto normal = w.NormalCannedMessages();
    for (std::size_t i = 0; i < normal.size(); ++i)
        codes_to_text(&pager_image[normal_messages + normal_message_length * i],
                      normal_message_length, *normal[i]);
    codes_to_text(&pager_image[hello_message], hello_message_length, w.Hello_msg);
}

} // namespace

void parse_image(TMain_Page& w) {
    load_serial_number(w);
    load_addresses(w);
    codes_to_text(&pager_image[tone_only_message_1], tone_only_message_length, w.T_only_msg1);
    load_baud_params(w);
    load_alerts(w);
    w.Dup_msg_time.SetItemIndex(pager_image[dup_msg_time] - 1);
    w.Outrange_time.SetItemIndex(pager_image[outrange_time] - 1);
    load_frequency(w);
    w.FirmwareVer.SetItemIndex(pager_image[firmware] == 0 ? 0 : 1);
    w.FirmwareVerChange();
    load_step(w);
    load_field_text(w.Password, bcd_digits(&pager_image[password], password_length));
    load_message_and_range_options(w);
    load_receiver(w);
    load_chip_and_hand_coding(w);
    w.Num_message.SetText(form::IntToStr(pager_image[num_message]));
    load_display_and_tone_options(w);
    load_messages(w);
}

} // namespace model
