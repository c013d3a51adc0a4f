#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

namespace lectern::qt {

// File names and the texts that carry them are the system's bytes in the model; Qt shows them
// decoded the way it decodes file names.
inline QString FromLocalBytes(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

inline std::string ToLocalBytes(const QString& text) {
    return QFile::encodeName(text).toStdString();
}

} // namespace lectern::qt
