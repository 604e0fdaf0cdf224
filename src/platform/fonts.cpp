#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace qv {

const QList<FontMapping>& FontMap() {
    static const QList<FontMapping> map = {
        {"Tahoma", "Tahoma"},
        {"MS Sans Serif", "Tahoma"},
        {"Arial", "Liberation Sans"},
        {"Courier New", "Liberation Mono"},
        {"Courier", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
    };
    return map;
}

void RegisterFonts() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    for (const char* file : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFontDatabase::addApplicationFont(QString::fromLatin1(file)) < 0)
            qWarning("The font file %s could not be registered: run scripts/setup.", file);
    // A substitute is taken only when no face of the name itself is installed,
    // and before fontconfig's own guesses.
    for (const FontMapping& m : FontMap())
        if (qstrcmp(m.name, m.family) != 0)
            QFont::insertSubstitution(QString::fromLatin1(m.name), QString::fromLatin1(m.family));
}

}  // namespace qv
