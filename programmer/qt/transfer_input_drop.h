#pragma once

#include <QObject>

namespace qt_skin {

// Drops the keys and clicks the user makes while a transfer holds the windows. A transfer runs
// on the GUI thread, and Qt keeps such input waiting until the event loop runs again; acted on
// then, a second press of a menu key during a Write would start another command after it.
// Between Begin and End every key, mouse and wheel event and every shortcut goes nowhere, and
// End lets the waiting ones arrive so that they go nowhere too. A modal box open meanwhile
// still takes its input.
class TransferInputDrop : public QObject {
public:
    void Begin();
    void End();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace qt_skin
