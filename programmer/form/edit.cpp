/*
 * Keeps one line of text with a caret and selection, and turns the user's keys and whole-text
 * edits into SetText calls held to MaxLength, CharCase and ReadOnly. UserKeyPress hands the key to
 * OnKeyPress inside an application event, then backspaces or types through SetSelText. UserSetText
 * works out which span the user replaced and rewrites only that span.
 */
#include "edit.h"

#include "application.h"
#include "code_page.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace form {

namespace {

char UpperCase(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

// How many characters the two texts share at the start and, in what is left, at the end: the
// user's edit replaced what lies between.
std::pair<std::size_t, std::size_t> UnchangedEnds(const std::string& before,
                                                  const std::string& after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    // Tail is bounded by what head left over, so the two ends never overlap: "abc" to "abXc" gives
    // head 2 and tail 1, with the inserted "X" between them.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {head, tail};
}

// The control characters of Enter, Escape and the Ctrl shortcuts; backspace is typing.
bool IsCommandKey(char key) {
    const auto code = static_cast<unsigned char>(key);
    // Nul and backspace are excluded: nul is a discarded key, and backspace is handled as typing.
    return key != '\0' && key != backspace_key && (code < 0x20 || code == 0x7F);
}

std::size_t RoomFor(int max_length, std::size_t kept) {
    const auto limit = static_cast<std::size_t>(max_length);
    return limit > kept ? limit - kept : 0;
}

} // namespace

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
    // The caret is worked out before SetText, which drops the selection and may run an OnChange
    // that alters the text; the clamp after it covers that case.
    const int caret = sel_start_ + static_cast<int>(text.size());
    SetText(next);
    sel_start_ = std::min(caret, static_cast<int>(text_.size()));
    sel_length_ = 0;
    Changed();
}

bool TEdit::UserKeyPress(char key) {
    const char pressed = key;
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
    // Only a control key that OnKeyPress left unchanged is reported back for the desktop to carry
    // out.
    return key == pressed && IsCommandKey(key);
}

void TEdit::UserSetText(const std::string& text) {
    if (ReadOnly)
        return;
    const auto [head, tail] = UnchangedEnds(text_, text);
    std::string inserted = text.substr(head, text.size() - head - tail);
    if (MaxLength > 0)
        inserted.resize(std::min(inserted.size(), RoomFor(MaxLength, head + tail)));
    if (CharCase == TEditCharCase::UpperCase)
        std::transform(inserted.begin(), inserted.end(), inserted.begin(), UpperCase);
    const std::string next = text_.substr(0, head) + inserted + text_.substr(text_.size() - tail);
    Application().RunEvent([&] { SetText(next); });
    SetSelStart(static_cast<int>(head + inserted.size()));
}

void TEdit::TypeCharacter(char key) {
    if (code_page::IsControl(key))
        return;
    // The selection will be replaced, so it counts as free room: with MaxLength 3, "abc" with one
    // character selected still takes a key.
    if (MaxLength > 0 && static_cast<int>(text_.size()) - sel_length_ >= MaxLength)
        return;
    if (CharCase == TEditCharCase::UpperCase)
        key = UpperCase(key);
    SetSelText(std::string(1, key));
}

void TEdit::Backspace() {
    if (sel_length_ == 0) {
        if (sel_start_ == 0)
            return;
        // With no selection, the character before the caret is selected and then deleted like a
        // selection.
        sel_start_ -= 1;
        sel_length_ = 1;
    }
    SetSelText("");
}

} // namespace form
