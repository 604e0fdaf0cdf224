#pragma once
// Windows-1252, the single-byte code page of the pole display's text and of
// the files that word processors and label programs read.

#include <QByteArray>
#include <QString>

namespace qv {

// Text in Windows-1252, one byte per character; a character the code page
// lacks is written as '?'.
QByteArray ToCp1252(const QString& text);
QString FromCp1252(const QByteArray& bytes);
// Whether every character of the text has its byte in Windows-1252.
bool HeldByCp1252(const QString& text);

}  // namespace qv
