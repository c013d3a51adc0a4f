#pragma once

#include "main_page.h"

#include <vector>

// Every setting control of the window, page by page, so that a test can tell which of them
// an action touched.
inline std::vector<form::TControl*> SettingControls(TMain_Page& p) {
    return {&p.sc_addractv1, &p.sc_address1, &p.sc_framno1, &p.sc_autoinc1, &p.sc_addractv2,
            &p.sc_address2, &p.sc_framno2, &p.sc_autoinc2, &p.sc_addractv3, &p.sc_address3,
            &p.sc_framno3, &p.sc_autoinc3, &p.sc_addractv4, &p.sc_address4, &p.sc_framno4,
            &p.sc_autoinc4, &p.Daily_Alarm_checkbox, &p.Date_time_disp_checkbox,
            &p.Sleep_timer_checkbox, &p.Pager_off_menu_checkbox, &p.PLL_select, &p.Baud_rate,
            &p.Frequency, &p.Frequency_step, &p.Date_polarity, &p.Serial_no, &p.CheckBox1,
            &p.Hello_msg, &p.Alert_reset, &p.Urgent_call_addr, &p.Urgent_call_tone, &p.Select_tone,
            &p.Alert_duration, &p.Alert_type, &p.Vib_pattern, &p.Special_vib_time, &p.Time_format,
            &p.Date_format, &p.Char_set, &p.E2400bs1, &p.E2400bs3, &p.E512bs1, &p.E512bs3,
            &p.E1200bs1, &p.E1200bs3, &p.ModelCB, &p.FirmwareVer,
            // Page 2
            &p.CanMsg_checkbox, &p.CannedMsg_command, &p.T_only_msg1, &p.T_only_msg2,
            &p.T_only_msg3, &p.T_only_msg4, &p.N_canned_msg1, &p.N_canned_msg2, &p.N_canned_msg3,
            &p.N_canned_msg4, &p.N_canned_msg5, &p.N_canned_msg6, &p.N_canned_msg7,
            &p.N_canned_msg8, &p.N_canned_msg9, &p.N_canned_msg10, &p.N_canned_msg11,
            &p.N_canned_msg12, &p.N_canned_msg13, &p.N_canned_msg14, &p.N_canned_msg15,
            &p.N_canned_msg16, &p.N_canned_msg17, &p.N_canned_msg18, &p.N_canned_msg19,
            &p.N_canned_msg20,
            // Page 3
            &p.Dup_msg_rejection_chekbox, &p.Dup_msg_time, &p.Repeat_msg_tone,
            &p.Msg_time_stamp_checkbox, &p.Message_status_checkbox, &p.Unread_disp_checkbox,
            &p.Unread_reminder, &p.Uread_reminder_time, &p.Full_msg, &p.Error_eduction_checkbox,
            &p.Protect_menu_checkbox, &p.Message_order, &p.Num_message, &p.Hand_code_pss_checkbox,
            &p.Baud_handcode_checkbox, &p.Freq_handcode_checkbox, &p.Addr_handcode_checkbox,
            &p.Password, &p.OTA_autotime_checkbox, &p.OTA_poweroff_checkbox, &p.OTA_msgdel_checkbox,
            &p.OTA_alertmode_checkbox, &p.Out_range_func_checkbox, &p.In_out_range, &p.No_service,
            &p.Outrange_time, &p.LowbattComb, &p.LcdorderComb, &p.lcdmannulCB,
            // Test page
            &p.Re1Chk, &p.Re2Chk, &p.Re3Chk, &p.ORCTChk, &p.CtRadio};
}
