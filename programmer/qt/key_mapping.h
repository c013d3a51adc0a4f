#pragma once

#include "key_stroke.h"

#include <QKeyEvent>

namespace qt_skin {

// The key in the toolkit-free terms of the window's key handlers.
form::TKeyStroke KeyStrokeOf(const QKeyEvent& event);

// Tab and Backtab move the focus between fields and never reach a field's key handlers.
bool IsFocusNavigationKey(const QKeyEvent& event);

} // namespace qt_skin
