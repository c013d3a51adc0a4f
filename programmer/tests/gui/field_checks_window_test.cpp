#include "main_window_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <iostream>

TEST_F(MainWindowTest, Explore) {
    Focus(page->sc_address2);
    auto* a2 = Shown<QLineEdit>(page->sc_address2);
    a2->selectAll();
    QTest::keyClicks(a2, "2004000");
    std::cout << "text " << page->sc_address2.Text() << "\n";
    QTabBar* bar = window->Pages()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    std::cout << "page " << window->Pages()->currentIndex() << " model "
              << (page->PageControl1.ActivePage() == &page->TabSheet3) << "\n";
    for (auto& e : ui.exceptions)
        std::cout << "exc " << e << "\n";
    auto* fw = QApplication::focusWidget();
    std::cout << "focus " << (fw ? fw->objectName().toStdString() : "none") << " model "
              << (page->ActiveControl() ? page->ActiveControl()->Name : "none") << "\n";
}
TEST_F(MainWindowTest, Explore2) {
    Focus(page->sc_address2);
    auto* a2 = Shown<QLineEdit>(page->sc_address2);
    a2->selectAll();
    QTest::keyClicks(a2, "2004000");
    auto* box = Shown<QCheckBox>(page->sc_addractv2);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    std::cout << "checked " << page->sc_addractv2.Checked() << "\n";
    for (auto& e : ui.exceptions)
        std::cout << "exc " << e << "\n";
    auto* fw = QApplication::focusWidget();
    std::cout << "focus " << (fw ? fw->objectName().toStdString() : "none") << " model "
              << (page->ActiveControl() ? page->ActiveControl()->Name : "none") << "\n";
    QTest::keyClick(a2, Qt::Key_Tab);
    std::cout << "after tab focus "
              << (QApplication::focusWidget()
                      ? QApplication::focusWidget()->objectName().toStdString()
                      : "none")
              << "\n";
    for (auto& e : ui.exceptions)
        std::cout << "exc " << e << "\n";
}
