#pragma once

class CLecternDoc;
class QWidget;
struct LecternOptions;

// The frame's central widget: the page that shows the document's lines with the options'
// font face and page colours.
//
// It is made once the start-up document is open, so it shows that document from the start.
// Later documents (Ctrl+N, File > Open) reach it through the document's opened observers
// (CLecternDoc::AddOpenedObserver), after which it starts over at the top of the new one.
// The document and the options outlive the widget.
QWidget* CreateLecternView(CLecternDoc& document, const LecternOptions& options, QWidget* parent);
