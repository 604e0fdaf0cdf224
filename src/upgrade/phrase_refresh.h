#pragma once
// The translations of the previous version carried into the language file,
// at the end of an upgrade run in a language other than English.

#include <QList>
#include <QString>

namespace qv {

// The previous version's language file, in the form the program names
// fixed files.
inline constexpr const char* PreviousLanguageFile = "C:\\pos\\tz228.mdb";

// A language the refresh brought into the language file, and how many of
// its phrases it has in English: those the old file has no text for (a
// phrase missing, empty or only blanks, or a table without the language's
// row), and those of the tables the refresh does not read, whatever the old
// file holds there.
struct BroughtLanguage {
    QString name;
    int englishPhrases = 0;  // all of them
    int notCarried = 0;      // those of the tables not read
};

// Appends the rows of the previous language file's 20 phrase tables that
// the program's own do not have: no row of a language whose name ends in
// " (Beta)", none without a name, no "English" row but in AtoB, C and
// DtoE, and no row of a language the table already holds (names compared
// trimmed and upper-cased), so the language box lists every language once.
// Each source column goes into the column of its name.
//
// A language brought so is made whole: a phrase its row lacks (a column the
// old table has not, a Null, an empty text or one of blanks alone) and the
// rows of the tables the old file has none of, and of the eight tables the
// refresh leaves out, take the English phrase, so that no caption of it
// shows empty.
//
// Nothing happens when either file is missing. Each table is one
// transaction, the completion one more. Throws DbError. Returns the
// languages brought, in the order the old file first names them.
QList<BroughtLanguage> RefreshPhraseTables();

// What the register tells about the brought languages that are partly in
// English; "" when none is.
QString EnglishPhrasesMessage(const QList<BroughtLanguage>& brought);

}  // namespace qv
