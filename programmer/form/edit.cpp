#include "edit.h"

#include "application.h"

#include <algorithm>
#include <cctype>

namespace form {

void TEdit::SetText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    sel_start_ = std::min(sel_start_, static_cast<int>(text_.size()));
    sel_length_ = 0;
    Changed();
    Fire(OnChange);
}

void TEdit::SetSelStart(int start) {
    sel_start_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    sel_length_ = 0;
}

void TEdit::SetSelLength(int length) {
    sel_length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_);
}

std::string TEdit::SelText() const {
    return text_.substr(sel_start_, sel_length_);
}

void TEdit::SetSelText(const std::string& text) {
    std::string next = text_;
    next.replace(sel_start_, sel_length_, text);
    const int caret = sel_start_ + static_cast<int>(text.size());
    SetText(next);
    sel_start_ = std::min(caret, static_cast<int>(text_.size()));
    sel_length_ = 0;
    Changed();
}

void TEdit::UserKeyPress(char key) {
    Application().RunEvent([&] {
        if (OnKeyPress)
            OnKeyPress(key);
        if (key == '\0' || ReadOnly)
            return;
        if (key == backspace_key)
            Backspace();
        else
            TypeCharacter(key);
    });
}

void TEdit::UserSetText(const std::string& text) {
    if (ReadOnly)
        return;
    Application().RunEvent([&] { SetText(text); });
}

void TEdit::TypeCharacter(char key) {
    if (static_cast<unsigned char>(key) < 0x20)
        return;
    if (MaxLength > 0 && static_cast<int>(text_.size()) - sel_length_ >= MaxLength)
        return;
    if (CharCase == TEditCharCase::UpperCase)
        key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
    SetSelText(std::string(1, key));
}

void TEdit::Backspace() {
    if (sel_length_ == 0) {
        if (sel_start_ == 0)
            return;
        sel_start_ -= 1;
        sel_length_ = 1;
    }
    SetSelText("");
}

} // namespace form
