#include "build_image.h"

#include "calc_pll.h"
#include "convert.h"
#include "image_checksum.h"
#include "image_fields.h"
#include "image_layout.h"
#include "main_page.h"
#include "pager_characters.h"
#include "pager_image.h"
#include "pll_chip.h"
#include "programmer_state.h"

#include <algorithm>

namespace model {

using namespace image;

namespace {

constexpr int frequency_point = 3;

// A list's entry that the image stores as a 1 bit; no entry stores 0.
bool second_entry(const form::TComboBox& list) {
    return list.ItemIndex() == 1;
}

int low_byte_of(const form::TEdit& number) {
    return form::StrToInt(number.Text()) & 0xFF;
}

void store_baud_params(TMain_Page& w) {
    const auto fields = w.BaudValueFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        baud_params[i] = static_cast<std::uint8_t>(low_byte_of(*fields[i]));
}

void store_addresses(TMain_Page& w) {
    const auto rows = w.AddressRows();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        std::uint8_t* at = &pager_image[image::addresses + address_size * row];
        store_bcd_digits(at, take_field(rows[row].address->Text(), address_length));
        set_low_nibble(at[3], rows[row].enable->Checked() ? 0 : 1);
    }
}

// "T only", "V only" and "T+V" skip the codes 6 and 7; no entry (index -1, taken as unsigned)
// counts as above them too.
int alert_type_code(int index) {
    return static_cast<unsigned>(index) > 5 ? index + 2 : index;
}

int alert_reset_code(int index) {
    return index >= 0 && index < 5 ? alert_reset_codes[index] : 0x0F;
}

// "ALL" is 7; any other entry is its index.
int urgent_call_code(int index) {
    return index == 5 ? 7 : index;
}

void store_alerts(TMain_Page& w) {
    set_high_nibble(pager_image[alert], alert_type_code(w.Alert_type.ItemIndex()));
    set_low_nibble(pager_image[alert], alert_reset_code(w.Alert_reset.ItemIndex()));
    set_low_nibble(pager_image[vibrate], w.Vib_pattern.ItemIndex());
    set_high_nibble(pager_image[vibrate], form::StrToInt(w.Special_vib_time.Text()));
    const int duration = form::StrToInt(w.Alert_duration.Text()) & 0xFF;
    pager_image[alert_duration] = static_cast<std::uint8_t>(duration == 32 ? 31 : duration);
    set_low_nibble(pager_image[urgent_call], urgent_call_code(w.Urgent_call_addr.ItemIndex()));
    set_high_nibble(pager_image[urgent_call], urgent_call_code(w.Urgent_call_tone.ItemIndex()));
}

void store_frequency(TMain_Page& w) {
    // The digits without the point.
    std::string digits = take_field(w.Frequency.Text(), frequency_length);
    digits.erase(frequency_point, 1);
    store_bcd_digits(&pager_image[frequency], digits);
}

void store_message_and_range_options(TMain_Page& w) {
    std::uint8_t& message = pager_image[message_options];
    set_bit(message, 0, w.Full_msg.Checked());
    set_bit(message, 2, second_entry(w.Message_order));
    set_bit(message, 3, second_entry(w.LcdorderComb));
    set_bit(message, 4, second_entry(w.Date_format));
    set_bit(message, 5, second_entry(w.Time_format));
    set_bit(message, 6, second_entry(w.Char_set));
    std::uint8_t& range = pager_image[range_options];
    set_bit(range, 0, w.Out_range_func_checkbox.Checked());
    set_bit(range, 1, second_entry(w.In_out_range));
    set_bit(range, 2, w.No_service.Checked());
    set_bit(range, 3, w.Dup_msg_rejection_chekbox.Checked());
    set_bit(range, 4, second_entry(w.Repeat_msg_tone));
    set_bit(range, 5, w.Unread_reminder.Checked());
    set_bit(range, 6, second_entry(w.Uread_reminder_time));
}

void store_receiver(TMain_Page& w) {
    std::uint8_t& test = pager_image[receiver_test];
    set_bit(test, 2, w.ORCTChk.Checked());
    set_bit(test, 3, w.Re3Chk.Checked());
    set_bit(test, 4, w.Re2Chk.Checked());
    set_bit(test, 5, w.Re1Chk.Checked());
    set_bit(test, 7, second_entry(w.Date_polarity));
    std::uint8_t& mode = pager_image[receiver_mode];
    const int call_end = w.CtRadio.ItemIndex();
    const int baud_code = w.Baud_rate.ItemIndex() + 1;
    mode = static_cast<std::uint8_t>(0xC0 | (baud_code & 3) << 4 | (call_end & 3) << 2);
}

void store_chip_and_hand_coding(TMain_Page& w) {
    const int chip = pll_chip_code(w);
    set_bit(pager_image[band_and_step], 7, chip == pll_chip_without_entry);
    set_bit(pager_image[hand_coding], 2, chip != pll_chip_without_entry && (chip & 1));
    set_bit(pager_image[band_and_step], 3, w.Hand_code_pss_checkbox.Checked());
    set_bit(pager_image[band_and_step], 4, second_entry(w.lcdmannulCB));
}

void store_canned_msg_command(TMain_Page& w) {
    const int index = w.CannedMsg_command.ItemIndex();
    if (index >= 0 && index < static_cast<int>(canned_msg_command_codes.size()))
        pager_image[canned_msg_command] = canned_msg_command_codes[index];
}

void store_hand_coding_and_ota(TMain_Page& w) {
    std::uint8_t& byte = pager_image[hand_coding];
    set_bit(byte, 0, w.Addr_handcode_checkbox.Checked());
    set_bit(byte, 1, w.Freq_handcode_checkbox.Checked());
    set_bit(byte, 3, w.Baud_handcode_checkbox.Checked());
    set_bit(byte, 4, w.OTA_autotime_checkbox.Checked());
    set_bit(byte, 5, w.OTA_poweroff_checkbox.Checked());
    set_bit(byte, 6, w.OTA_msgdel_checkbox.Checked());
    set_bit(byte, 7, w.OTA_alertmode_checkbox.Checked());
}

void store_display_and_tone_options(TMain_Page& w) {
    std::uint8_t& display = pager_image[display_options];
    set_bit(display, 1, w.Unread_disp_checkbox.Checked());
    set_bit(display, 2, w.Daily_Alarm_checkbox.Checked());
    set_bit(display, 3, w.Pager_off_menu_checkbox.Checked());
    set_bit(display, 4, w.Protect_menu_checkbox.Checked());
    set_bit(display, model_bit, second_entry(w.ModelCB));
    set_bit(display, 6, w.Msg_time_stamp_checkbox.Checked());
    set_bit(display, 7, w.Date_time_disp_checkbox.Checked());
    std::uint8_t& tone = pager_image[tone_options];
    set_bit(tone, 0, w.CanMsg_checkbox.Checked());
    set_bit(tone, 1, w.Message_status_checkbox.Checked());
    set_bit(tone, 2, second_entry(w.Select_tone));
    set_bit(tone, 3, second_entry(w.LowbattComb));
    set_bit(tone, 4, second_entry(w.LowbattComb));
    set_bit(tone, 5, w.Sleep_timer_checkbox.Checked());
    set_bit(tone, 7, w.Error_eduction_checkbox.Checked());
}

void store_messages(TMain_Page& w) {
    const form::TEdit* tone_only[] = {&w.T_only_msg2, &w.T_only_msg3, &w.T_only_msg4};
    for (int i = 0; i < 3; ++i)
        text_to_codes(&pager_image[tone_only_messages_2_to_4 + tone_only_message_length * i],
                      tone_only_message_length, *tone_only[i]);
    const auto normal = w.NormalCannedMessages();
    for (std::size_t i = 0; i < normal.size(); ++i)
        text_to_codes(&pager_image[normal_messages + normal_message_length * i],
                      normal_message_length, *normal[i]);
    text_to_codes(&pager_image[hello_message], hello_message_length, w.Hello_msg);
}

} // namespace

void build_image(TMain_Page& w) {
    clear_image();
    store_baud_params(w);
    store_digit_bytes(&pager_image[serial_number], take_field(w.Serial_no.Text(), serial_length));
    store_addresses(w);
    text_to_codes(&pager_image[tone_only_message_1], tone_only_message_length, w.T_only_msg1);
    store_alerts(w);
    std::copy(baud_params.begin(), baud_params.end(), &pager_image[image::baud_values]);
    pager_image[dup_msg_time] = static_cast<std::uint8_t>(w.Dup_msg_time.ItemIndex() + 1);
    pager_image[outrange_time] = static_cast<std::uint8_t>(w.Outrange_time.ItemIndex() + 1);
    pager_image[firmware] = static_cast<std::uint8_t>(w.FirmwareVer.ItemIndex());
    w.FrequencyExit();
    store_frequency(w);
    store_bcd_digits(&pager_image[password], take_field(w.Password.Text(), password_length));
    store_message_and_range_options(w);
    pager_image[fixed_8e] = 0x8E;
    pager_image[fixed_00] = 0x00;
    store_receiver(w);
    calc_pll(w);
    store_chip_and_hand_coding(w);
    store_canned_msg_command(w);
    store_hand_coding_and_ota(w);
    pager_image[num_message] = static_cast<std::uint8_t>(low_byte_of(w.Num_message));
    store_display_and_tone_options(w);
    store_messages(w);
    store_image_checksum(pager_image);
}

} // namespace model
