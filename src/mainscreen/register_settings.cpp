#include "mainscreen/register_settings.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "ui/helpers.h"
#include "ui/language.h"
#include "ui/program_version.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/phrases.h"
#include "platform/data_folder.h"
#include "mainscreen/startup_files.h"
#include "ui/screen.h"
#include "ui/settings_copies.h"
#include "ui/type_ahead_state.h"

namespace qv {

double LeadingNumber(const QString& text) {
    QString compact = text;
    compact.remove(QRegularExpression(QStringLiteral("[ \\t\\r\\n]")));
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const auto match = number.match(compact);
    // Digits enough to overflow are no number either.
    const std::optional<double> value = match.hasMatch() ? ParseStoredNumber(match.captured(0)) : std::nullopt;
    return value.value_or(0.0);
}

std::optional<QString> CurrencySymbolOf(const QString& curency) {
    const QStringList parts = curency.split(QLatin1Char('-'));
    if (parts.size() < 3) return std::nullopt;
    return parts.at(2).trimmed();
}

std::array<QString, 5> SplitDrawerCodes(const QString& stored) {
    std::array<QString, 5> codes;
    int index = 0;
    for (const QChar c : stored.mid(3)) {
        if (c == QLatin1Char(';')) {
            ++index;
        } else if (index < 5) {
            codes[index] += c;
        }
    }
    return codes;
}

void ParseDrawerCodes(const QString& stored) {
    const QString mode = stored.left(3);
    if (mode == QLatin1String("dec") || mode == QLatin1String("hex")) {
        DrawerCodeMode = mode;
        const std::array<QString, 5> codes = SplitDrawerCodes(stored);
        std::copy(codes.begin(), codes.end(), DrawerCodes);
    } else if (mode == QLatin1String("con")) {
        DrawerCodeMode = mode;
        DrawerCodes[0] = stored.trimmed().mid(3);
    }
}

namespace {

// A port setting: "none" in any case, with any blanks, is "none"; an empty
// one counts as "none" too, so a blank field never stops the register.
QString PortSetting(const QString& stored) {
    const QString trimmed = stored.trimmed();
    if (trimmed.isEmpty() || trimmed.toLower() == QLatin1String("none")) return QStringLiteral("none");
    // "com2" is COM2; a device path keeps its letters as they are.
    return trimmed.startsWith(QLatin1String("com"), Qt::CaseInsensitive) ? trimmed.toUpper() : trimmed;
}

// Runs one field's read; a field that is missing or unreadable changes nothing.
void Field(const std::function<void()>& read) {
    try {
        read();
    } catch (const DbError&) {
    }
}

bool IsWholeNumber(const QVariant& v, int& out) {
    const std::optional<double> d = ParseStoredNumber(v.toString());
    if (!d || std::fabs(*d) > std::numeric_limits<int>::max()) return false;
    out = int(std::lround(*d));
    return true;
}

// The path as this machine reads it, the reason, and what this run does.
void DatabasePathRefused(const QString& stored, const QString& reason) {
    const QString q = QStringLiteral("\"");
    const QString file = MapFixedPath(stored);
    const QString local = MapFixedPath(QString::fromLatin1(LocalDatabaseFile));
    QString text, title;
    if (LanguageIsEnglish()) {
        text = QStringLiteral("The database path: ") + q + file + q +
               QStringLiteral(" is not a valid path or file!\r\n") + reason + QStringLiteral("\r\nPlease go to the ") +
               q + QStringLiteral("Main Setup") + q + QStringLiteral(" and fix the path or file name!\r\n") +
               // The stored path is kept: only this run works on the register's own file.
               QStringLiteral("For now the register works on its own file ") + q + local + q + QLatin1Char('.');
        title = QStringLiteral("ERROR");
    } else {
        text = Phrase(QStringLiteral("TtoTh.TDP")) + QStringLiteral(": ") + q + file + q + QLatin1Char(' ') +
               Phrase(QStringLiteral("I.INAVP")) + QStringLiteral("!\r\n") + reason + QStringLiteral("\r\n") +
               Phrase(QStringLiteral("PtoPl_G.PGTT")) + QLatin1Char(' ') + q +
               Phrase(QStringLiteral("KtoN.Mainsetup")) + q + QLatin1Char(' ') + Phrase(QStringLiteral("AtoB.andfix")) +
               QStringLiteral("!\r\n");
        text += Phrase(QStringLiteral("FtoH.ForNow")) + QStringLiteral(": ") + q + local + q + QLatin1Char('.');
        title = Phrase(QStringLiteral("DtoE.Error"));
    }
    ReportStartUpFailure(text, title);
}

// The shared database file. A refused path is not stored over: the
// register works on its own file this time and goes back to the shared one
// when it can be reached again. At start, a shared file that a repair at
// another register is replacing is waited for; when that cannot be, the
// program ends rather than take sales the shop would not see.
void TakeDatabasePath(Recordset& rs, bool atStart) {
    QString stored;
    Field([&] { stored = rs.Text(QStringLiteral("databasepath")); });
    // A shared file that cannot take this register's sales is refused like a
    // missing one: a read-only or damaged file would only fail at the first sale.
    const std::optional<QString> found =
        atStart ? SharedDatabaseProblemAtStart(stored) : std::optional<QString>(SharedDatabaseProblem(stored));
    if (!found) {
        DatabasePath = TrimSpaces(stored);
        EndProgram(1);
        return;
    }
    const QString& problem = *found;
    if (problem.isEmpty()) {
        DatabasePath = TrimSpaces(stored);
    } else {
        DatabasePathRefused(stored, problem);
        DatabasePath = QString::fromLatin1(LocalDatabaseFile);
    }
}

}  // namespace

void LoadDatabasePath() {
    auto t = OpenLocalSetup();
    if (!t->Eof()) TakeDatabasePath(t.rs(), false);
}

ScreenSettings LoadRegisterSettings() {
    ScreenSettings screen;
    auto t = OpenLocalSetup();
    Recordset& rs = t.rs();
    if (rs.Eof()) return screen;

    Field([&] { LanguageName = rs.Text(QStringLiteral("Language")); });
    Field([&] {
        rs.Edit();
        rs.SetValue(QStringLiteral("Ver"), ProgramVersion);
        rs.Update();
    });
    // A codependence that cannot be read is assumed: charging tax 2 on tax 1
    // is the safer mistake than leaving it out.
    try {
        TaxCodependent = rs.YesNo(QStringLiteral("TaxCodependent"));
    } catch (const DbError&) {
        TaxCodependent = true;
    }
    Field([&] { PolePort = PortSetting(rs.Text(QStringLiteral("PolePORT"))); });
    if (PolePort != QLatin1String("none")) {
        Field([&] {
            int width = 0;
            if (IsWholeNumber(rs.Value(QStringLiteral("PoleChars")), width)) PoleWidth = width;
        });
    }
    Field([&] { ScalePort = PortSetting(rs.Text(QStringLiteral("ScalePORT"))); });
    Field([&] {
        if (rs.IsNull(QStringLiteral("AutoComplete"))) return;
        AutoCompleteEnabled = rs.YesNo(QStringLiteral("AutoComplete"));
        AutoCompleteArmed = AutoCompleteEnabled;
    });
    Field([&] {
        if (!rs.IsNull(QStringLiteral("CCProcessing"))) CardProcessor = rs.Text(QStringLiteral("CCProcessing"));
    });
    Field([&] {
        int decimals = 0;
        if (IsWholeNumber(rs.Value(QStringLiteral("decimals")), decimals)) {
            DecimalPlaces = decimals;
            screen.decimals = decimals;
        }
    });
    Field([&] {
        if (!rs.IsNull(QStringLiteral("bDayNote"))) BirthdayNote = rs.YesNo(QStringLiteral("bDayNote"));
    });
    Field([&] {
        int days = 0;
        if (IsWholeNumber(rs.Value(QStringLiteral("bDayNoteDays")), days)) BirthdayNoteDays = days;
    });
    auto asStored = [&](const char* field, QString& target) {
        Field([&] {
            if (!rs.IsNull(QLatin1String(field))) target = rs.Text(QLatin1String(field));
        });
    };
    asStored("drawer", DrawerDevice);
    asStored("register", RegisterName);
    asStored("location", LocationName);
    Field([&] {
        const QString curency = rs.Text(QStringLiteral("Curency"));
        CurrencySetting = curency;
        if (const auto symbol = CurrencySymbolOf(curency)) CurrencySymbol = *symbol;
    });
    asStored("logo", LogoPath);

    TakeDatabasePath(rs, true);

    Field([&] {
        screen.tax1 = rs.Text(QStringLiteral("tax1"));
        screen.tax2 = rs.Text(QStringLiteral("tax2"));
        screen.taxesRead = true;
    });
    Field([&] {
        int margin = 0;
        if (IsWholeNumber(rs.Value(QStringLiteral("horizontalreceiptmargin")), margin)) ReceiptMarginPercent = margin;
    });
    Field([&] {
        const QString drawer = rs.Text(QStringLiteral("drawer"));
        const QString codes = rs.Text(QStringLiteral("cashdrawerstring"));
        if (drawer != QLatin1String("none") && codes != QLatin1String("none")) ParseDrawerCodes(codes);
    });
    return screen;
}

}  // namespace qv
