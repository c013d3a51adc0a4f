/*
 * Binds the model's log to a read-only text box in red with no scroll bars. Each refresh appends
 * only the lines not yet shown, then scrolls to the newest one.
 */
#include "memo_binding.h"

#include <QScrollBar>

namespace qt_skin {

MemoBinding::MemoBinding(form::TMemo& memo, QPlainTextEdit& box)
    : ControlBinding(memo, box), memo_(memo), box_(box) {
    box_.setFocusPolicy(Qt::StrongFocus);
    box_.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette palette = box_.palette();
    palette.setColor(QPalette::Text, Qt::red);
    box_.setPalette(palette);
    Refresh();
}

void MemoBinding::RefreshKind() {
    box_.setReadOnly(memo_.ReadOnly);
    box_.setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    const auto& lines = memo_.Lines();
    for (; lines_shown_ < lines.size(); ++lines_shown_)
        box_.appendPlainText(QString::fromLatin1(lines[lines_shown_]));
    box_.verticalScrollBar()->setValue(box_.verticalScrollBar()->maximum());
}

} // namespace qt_skin
