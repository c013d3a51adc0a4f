#pragma once

#include "main_page_fixture.h"
#include "main_window.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>

// The settings window shown on the offscreen platform over fake port access, with recording
// desktop services so that no box waits for a click.
class MainWindowTest : public MainPageFixture {
protected:
    void SetUp() override { Start(); }

    void Start(bool port_opens = true) {
        // The window shows the page that a new start replaces, so it goes first.
        window.reset();
        MainPageFixture::Start(port_opens);
        window = std::make_unique<qt_skin::MainWindow>(*page);
        page->Show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    template <class Widget> Widget* Shown(form::TControl& control) const {
        auto* widget = qobject_cast<Widget*>(window->WidgetFor(control));
        EXPECT_NE(widget, nullptr) << control.Name;
        return widget;
    }

    void Focus(form::TControl& control) const {
        QWidget* widget = window->WidgetFor(control);
        widget->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), widget) << control.Name;
    }

    // Declared after the base's page, so that it is destroyed before it.
    std::unique_ptr<qt_skin::MainWindow> window;
};

// One notch of the mouse wheel turned towards the user over the widget.
inline void TurnWheelOneNotch(QWidget* widget) {
    QWheelEvent wheel(QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -120),
                      Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// Waits for the modal dialog of the given kind to open, then lets the answer deal with it.
template <class Dialog> void AnswerWhenShown(std::function<void(Dialog&)> answer) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(*dialog);
        }
    });
    timer->start(10);
}
