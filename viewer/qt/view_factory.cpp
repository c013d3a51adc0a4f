/*
 * Creates the document view and returns it as a plain widget.
 */
#include "view_factory.h"

#include "lectern_view.h"

QWidget* CreateLecternView(CLecternDoc& document, const LecternOptions& options, QWidget* parent) {
    return new CLecternView(document, options, parent);
}
