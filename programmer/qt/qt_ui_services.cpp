/*
 * Shows beeps, message boxes and file dialogs with Qt. Message and exception boxes share one modal
 * helper that differs only in its icon. The file dialog is set up from the model's description,
 * and its name filters come from NameFilters.
 */
#include "qt_ui_services.h"

#include "file_dialog.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

namespace qt_skin {

namespace {

void ShowBox(QMessageBox::Icon icon, const std::string& text, const std::string& caption) {
    // Caption and text are read as Latin-1, and exec blocks until the user presses Ok.
    QMessageBox box(icon, QString::fromLatin1(caption), QString::fromLatin1(text), QMessageBox::Ok);
    box.exec();
}

} // namespace

void QtUiServices::Beep() {
    QApplication::beep();
}

void QtUiServices::ShowMessage(const std::string& text, const std::string& caption) {
    ShowBox(QMessageBox::NoIcon, text, caption);
}

void QtUiServices::ShowException(const std::string& message, const std::string& caption) {
    ShowBox(QMessageBox::Critical, message, caption);
}

std::optional<std::string> QtUiServices::ExecuteFileDialog(const form::TFileDialog& dialog) {
    const bool saving = dialog.kind == form::TFileDialog::Kind::Save;
    QFileDialog box(QApplication::activeWindow());
    box.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Open takes any name too; a file that is not there is reported when it cannot be opened.
    box.setFileMode(QFileDialog::AnyFile);
    // No overwrite question: a save replaces the file, as the programmer always did.
    box.setOption(QFileDialog::DontConfirmOverwrite);
    box.setNameFilters(NameFilters(dialog.Filter));
    QString suffix = QString::fromStdString(dialog.DefaultExt);
    // Removes every "*.", so a default extension such as "*.txt" becomes "txt".
    suffix.remove(QStringLiteral("*."));
    box.setDefaultSuffix(suffix);
    if (!dialog.FileName.empty())
        box.selectFile(QFile::decodeName(dialog.FileName.c_str()));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty())
        return std::nullopt;
    // Only the first selected name is returned, converted back to the local file name encoding.
    return QFile::encodeName(box.selectedFiles().first()).toStdString();
}

QStringList NameFilters(const std::string& filter) {
    const QStringList parts = QString::fromLatin1(filter).split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken in pairs and a trailing unpaired part is dropped, so "Data|*.dat|All|*.*"
    // gives "Data (*.dat)" and "All (*.*)", and an empty string gives no filters.
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << QStringLiteral("%1 (%2)").arg(parts[i], parts[i + 1]);
    return filters;
}

} // namespace qt_skin
