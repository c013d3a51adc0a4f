#pragma once

#include "control.h"

#include <string>

namespace form {

enum class TEditCharCase { Normal, UpperCase };

// One line of text. Code may set any text; the user's typing goes through OnKeyPress and, like
// the user's other edits, is held to MaxLength, the letter case and ReadOnly.
class TEdit : public TControl {
public:
    int MaxLength = 0; // 0: no limit
    TEditCharCase CharCase = TEditCharCase::Normal;
    bool ReadOnly = false;
    TNotifyEvent OnChange;
    TKeyPressEvent OnKeyPress;

    const std::string& Text() const { return text_; }
    // A new text runs OnChange; the same text runs nothing.
    void SetText(const std::string& text);
    void Clear() { SetText(""); }

    int SelStart() const { return sel_start_; }
    int SelLength() const { return sel_length_; }
    void SetSelStart(int start);
    void SetSelLength(int length);
    std::string SelText() const;
    // Replaces the selection (or inserts at the caret) and puts the caret after the new text.
    void SetSelText(const std::string& text);

    // One key of the user's that makes a character (see CharacterOf), at the caret: OnKeyPress
    // sees it first and may discard or replace it. Typed characters and backspace are done
    // here. True when the key is a control character that passed OnKeyPress unchanged: one of
    // the edit's own commands (copy, cut, paste, undo, select all...), which the desktop's edit
    // carries out.
    bool UserKeyPress(char key);
    // The user changed the text by other means than typing (pasting, cutting, deleting,
    // dropping): the inserted part is held to the letter case and cut to what fits within
    // MaxLength, and the caret goes just after it.
    void UserSetText(const std::string& text);

private:
    void TypeCharacter(char key);
    void Backspace();

    std::string text_;
    int sel_start_ = 0;
    int sel_length_ = 0;
};

// A masked edit without a mask behaves as an edit.
using TMaskEdit = TEdit;

} // namespace form
