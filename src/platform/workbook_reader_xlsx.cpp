// The .xlsx form, read part by part as its writer meant it: the package's
// relationships lead from the root to the workbook, its first worksheet, the
// shared texts and the styles, whether a writer names them relative to the
// part or from the package's root ("/xl/worksheets/sheet1.xml"); a cell's
// text may stand in the shared texts or in the cell itself (streaming
// writers and several libraries write it so); a formula saved without a
// result is an error value without a name, since nothing here calculates it. The zip comes
// apart with liborcus's archive reader; the parts are read as XML by Qt.

#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QXmlStreamReader>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/workbook_reader.h"

namespace qv {
namespace {

constexpr int kRows = 1048576, kColumns = 16384;

// The package: its parts by name, and where relationships point.
class Package {
public:
    explicit Package(const QByteArray& content)
        : stream_(reinterpret_cast<const uint8_t*>(content.constData()), size_t(content.size())), zip_(&stream_) {
        zip_.load();
        for (size_t i = 0; i < zip_.get_file_entry_count(); ++i) {
            const std::string_view name = zip_.get_file_entry_name(i);
            const QString n = QString::fromUtf8(name.data(), qsizetype(name.size()));
            names_.insert(n.toLower(), n);
        }
    }

    // A part by its name; part names are compared ignoring letter case.
    QByteArray Part(const QString& name) const {
        const auto found = names_.constFind(name.toLower());
        if (found == names_.cend()) return QByteArray();
        std::vector<unsigned char> buffer;
        const QByteArray entry = found->toUtf8();
        if (!zip_.read_file_entry(std::string_view(entry.constData(), size_t(entry.size())), buffer)) return QByteArray();
        // The archive reader ends the part with a NUL of its own.
        if (!buffer.empty() && buffer.back() == 0) buffer.pop_back();
        return QByteArray(reinterpret_cast<const char*>(buffer.data()), qsizetype(buffer.size()));
    }

    struct Target {
        QString type;  // the last segment of the relationship type ("worksheet")
        QString part;
    };
    // The relationships of `source` ("" for the package itself) by id, their
    // targets resolved to part names.
    QHash<QString, Target> Relationships(const QString& source) const {
        const qsizetype slash = source.lastIndexOf(QLatin1Char('/'));
        const QString folder = source.left(slash + 1);
        const QString relsName = folder + QStringLiteral("_rels/") + source.mid(slash + 1) + QStringLiteral(".rels");
        QHash<QString, Target> found;
        QXmlStreamReader xml(Part(relsName));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship")) continue;
            const auto a = xml.attributes();
            if (a.value(QLatin1String("TargetMode")) == QLatin1String("External")) continue;
            const QString type = a.value(QLatin1String("Type")).toString();
            found.insert(a.value(QLatin1String("Id")).toString(),
                         {type.mid(type.lastIndexOf(QLatin1Char('/')) + 1), Resolve(folder, a.value(QLatin1String("Target")).toString())});
        }
        return found;
    }

private:
    // A target relative to the source's folder, or from the root when it
    // begins with "/"; "." and ".." steps taken, %-escapes decoded.
    static QString Resolve(const QString& folder, const QString& target) {
        const QString t = QUrl::fromPercentEncoding(target.toUtf8());
        QStringList parts = t.startsWith(QLatin1Char('/')) ? QStringList() : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        for (const QString& step : t.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
            if (step == QLatin1String("..")) {
                if (!parts.isEmpty()) parts.removeLast();
            } else if (step != QLatin1String(".")) {
                parts << step;
            }
        }
        return parts.join(QLatin1Char('/'));
    }

    orcus::zip_archive_stream_blob stream_;
    orcus::zip_archive zip_;
    QHash<QString, QString> names_;  // lower-cased -> as stored
};

// Characters the XML cannot hold stand as "_xHHHH_" in a text.
QString Unescaped(QString text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    static const QRegularExpression escape(QStringLiteral("_x([0-9A-Fa-f]{4})_"));
    QString out;
    qsizetype from = 0;
    for (auto it = escape.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).mid(from, m.capturedStart() - from);
        out += QChar(char16_t(m.captured(1).toUShort(nullptr, 16)));
        from = m.capturedEnd();
    }
    out += QStringView(text).mid(from);
    return out;
}

// The text of a string item (<si> or <is>, the reader on it): its plain
// text, or the runs of rich text; phonetic guides are not part of it.
QString ItemText(QXmlStreamReader& xml) {
    QString text;
    int depth = 1, phonetic = 0;
    while (depth > 0 && !xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            if (xml.name() == QLatin1String("rPh")) ++phonetic;
            if (xml.name() == QLatin1String("t") && phonetic == 0) {
                text += xml.readElementText();
                --depth;
            }
        } else if (xml.isEndElement()) {
            --depth;
            if (xml.name() == QLatin1String("rPh")) --phonetic;
        }
    }
    return Unescaped(text);
}

QStringList SharedStrings(const QByteArray& part) {
    QStringList strings;
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) strings << ItemText(xml);
    }
    return strings;
}

// Whether each cell format shows its number as a date.
std::vector<bool> DateFormats(const QByteArray& part) {
    QHash<int, QString> codes;
    std::vector<bool> dates;
    QXmlStreamReader xml(part);
    bool cellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs")) cellXfs = false;
        if (!xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (xml.name() == QLatin1String("numFmt")) {
            codes.insert(a.value(QLatin1String("numFmtId")).toInt(), a.value(QLatin1String("formatCode")).toString());
        } else if (xml.name() == QLatin1String("cellXfs")) {
            cellXfs = true;
        } else if (cellXfs && xml.name() == QLatin1String("xf")) {
            const int id = a.value(QLatin1String("numFmtId")).toInt();
            const auto code = codes.constFind(id);
            dates.push_back(code != codes.cend() ? IsDateFormatCode(*code) : IsBuiltInDateFormat(size_t(id)));
        }
    }
    return dates;
}

// "B12" as (row, column) from 0; none for any other text.
bool CellPlace(QStringView ref, int& row, int& column) {
    qsizetype i = 0;
    while (i < ref.size() && ref[i].isLetter()) ++i;
    column = ColumnOfLetters(ref.left(i).toString()) - 1;
    bool ok = false;
    row = ref.mid(i).toInt(&ok) - 1;
    return ok && column >= 0 && row >= 0 && row < kRows;
}

class XlsxSheet final : public WorkbookSheet {
public:
    XlsxSheet(const QByteArray& sheet, const QStringList& strings, const std::vector<bool>& dates, bool from1904)
        : strings_(strings), dates_(dates), origin_(from1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30)) {
        QXmlStreamReader xml(sheet);
        int row = -1, column = -1;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (xml.name() == QLatin1String("row")) {
                // Rows and cells without a place follow the one before.
                bool ok = false;
                const int r = a.value(QLatin1String("r")).toInt(&ok) - 1;
                row = ok && r >= 0 ? r : row + 1;
                column = -1;
            } else if (xml.name() == QLatin1String("c")) {
                int r = row, c = column + 1;
                const QStringView ref = a.value(QLatin1String("r"));
                if (!ref.isEmpty() && !CellPlace(ref, r, c)) r = -1;
                column = c;
                const SheetValue value = ReadCell(xml);
                if (r >= 0 && r < kRows && c < kColumns && value.kind != SheetValue::Kind::Empty) {
                    cells_.insert(Key(r, c), value);
                    lastRow_ = std::max(lastRow_, r + 1);
                }
            }
        }
        if (xml.hasError()) throw std::runtime_error("damaged worksheet");
    }

    int LastUsedRow() const override { return lastRow_; }

protected:
    SheetValue At(int row, int column) const override { return cells_.value(Key(row, column)); }

private:
    static qint64 Key(int row, int column) { return (qint64(row) << 16) | column; }

    // One <c> element, the reader on it; leaves the reader at its end.
    SheetValue ReadCell(QXmlStreamReader& xml) const {
        const auto a = xml.attributes();
        const QString type = a.value(QLatin1String("t")).toString();
        bool styled = false;
        const int style = a.value(QLatin1String("s")).toInt(&styled);
        QString value, inlineText;
        bool hasValue = false, formula = false, hasInline = false;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isEndElement() && xml.name() == QLatin1String("c")) break;
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("v")) {
                value = xml.readElementText();
                hasValue = true;
            } else if (xml.name() == QLatin1String("f")) {
                formula = true;
                xml.skipCurrentElement();
            } else if (xml.name() == QLatin1String("is")) {
                inlineText = ItemText(xml);
                hasInline = true;
            }
        }
        if (type == QLatin1String("inlineStr")) return hasInline ? SheetValue::Of(inlineText) : SheetValue();
        // A formula with no result saved: nothing here calculates it. (An
        // empty text is a result: a formula of text that gave "".)
        if (formula && (!hasValue || (value.trimmed().isEmpty() && type != QLatin1String("str"))))
            return SheetValue::NoResult();
        if (type == QLatin1String("str")) return SheetValue::Of(Unescaped(value));
        if (!hasValue && hasInline) return SheetValue::Of(inlineText);
        if (!hasValue || value.isEmpty()) return SheetValue();
        if (type == QLatin1String("s")) {
            bool ok = false;
            const int index = value.toInt(&ok);
            return ok && index >= 0 && index < strings_.size() ? SheetValue::Of(strings_[index])
                                                               : SheetValue::ErrorOf(QStringLiteral("#REF!"));
        }
        if (type == QLatin1String("b")) return SheetValue::Of(value.trimmed() == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
        if (type == QLatin1String("e")) return SheetValue::ErrorOf(value);
        if (type == QLatin1String("d")) {
            const QDate date = QDate::fromString(value.left(10), Qt::ISODate);
            return date.isValid() ? SheetValue::Of(date) : SheetValue::ErrorOf(QStringLiteral("#VALUE!"));
        }
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(number)) return SheetValue::ErrorOf(QStringLiteral("#VALUE!"));
        if (styled && style >= 0 && size_t(style) < dates_.size() && dates_[size_t(style)]) {
            if (const auto date = SerialDate(number, origin_)) return SheetValue::Of(*date);
        }
        return SheetValue::Of(number);
    }

    const QStringList strings_;
    const std::vector<bool> dates_;
    const QDate origin_;
    QHash<qint64, SheetValue> cells_;
    int lastRow_ = 0;
};

}  // namespace

QByteArray ZipPart(const QByteArray& content, const QString& name) {
    try {
        return Package(content).Part(name);
    } catch (const std::exception&) {
        return QByteArray();
    }
}

std::unique_ptr<WorkbookSheet> OpenXlsxSheet(const QByteArray& content) {
    try {
        const Package package(content);
        QString workbook;
        for (const auto& r : package.Relationships(QString()))
            if (r.type == QLatin1String("officeDocument")) workbook = r.part;
        if (workbook.isEmpty()) return nullptr;

        // The first sheet of the workbook that is a worksheet (not a chart).
        const auto parts = package.Relationships(workbook);
        QString sheetPart;
        bool from1904 = false;
        QXmlStreamReader xml(package.Part(workbook));
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            const auto a = xml.attributes();
            if (xml.name() == QLatin1String("workbookPr")) {
                const QStringView v = a.value(QLatin1String("date1904"));
                from1904 = v == QLatin1String("1") || v == QLatin1String("true");
            } else if (xml.name() == QLatin1String("sheet") && sheetPart.isEmpty()) {
                QString id;
                for (const QXmlStreamAttribute& attribute : a)
                    if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty()) id = attribute.value().toString();
                const auto target = parts.constFind(id);
                if (target != parts.cend() && target->type == QLatin1String("worksheet")) sheetPart = target->part;
            }
        }
        if (sheetPart.isEmpty()) return nullptr;
        QStringList strings;
        std::vector<bool> dates;
        for (const auto& r : parts) {
            if (r.type == QLatin1String("sharedStrings")) strings = SharedStrings(package.Part(r.part));
            if (r.type == QLatin1String("styles")) dates = DateFormats(package.Part(r.part));
        }
        return std::make_unique<XlsxSheet>(package.Part(sheetPart), strings, dates, from1904);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace qv
