// The workbook forms liborcus reads (.ods, the 2003 XML form, .csv),
// taken in through an import factory of our own that keeps the first sheet's
// cells and just enough of the styles to tell a date from a number. Nothing
// of the file is calculated: a formula cell keeps the result saved with it.

#include <orcus/format_detection.hpp>
#include <orcus/orcus_csv.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xls_xml.hpp>
#include <orcus/spreadsheet/import_interface.hpp>

#include <QByteArray>
#include <QHash>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <cmath>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/cp1252.h"
#include "platform/workbook_reader.h"

namespace qv {
namespace {

namespace ss = orcus::spreadsheet;
namespace iface = orcus::spreadsheet::iface;

constexpr ss::row_t kRows = 1048576;
constexpr ss::col_t kColumns = 16384;
// The namespaces of an .ods's tables and of the calculation extensions.
constexpr const char* kOdsTable = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr const char* kOdsCalcExt = "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";

QString Text(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// What the factory gathered of the first sheet.
struct SheetData {
    struct Stored {
        SheetValue value;
        int xf = -1;  // the cell format, when the file gave one
    };
    QHash<qint64, Stored> cells;
    QHash<ss::row_t, int> fields;  // text: the fields of each row
    QDate origin{1899, 12, 30};
    QHash<size_t, QString> formatCodes;  // number format id -> code
    std::vector<size_t> xfFormats;       // cell format -> number format id

    static qint64 Key(ss::row_t row, ss::col_t col) { return (qint64(row) << 16) | col; }
    void Put(ss::row_t row, ss::col_t col, const SheetValue& v) { cells[Key(row, col)].value = v; }

    bool IsDateFormat(int xf) const {
        if (xf < 0 || size_t(xf) >= xfFormats.size()) return false;
        const size_t id = xfFormats[size_t(xf)];
        const auto code = formatCodes.constFind(id);
        return code != formatCodes.cend() ? IsDateFormatCode(*code) : IsBuiltInDateFormat(id);
    }
};

class Strings final : public iface::import_shared_strings {
public:
    std::vector<std::string> pool;

    size_t append(std::string_view s) override {
        pool.emplace_back(s);
        return pool.size() - 1;
    }
    size_t add(std::string_view s) override {
        const auto found = index_.find(std::string(s));
        if (found != index_.end()) return found->second;
        index_.emplace(std::string(s), pool.size());
        return append(s);
    }
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void append_segment(std::string_view s) override { segments_ += s; }
    size_t commit_segments() override {
        const size_t id = append(segments_);
        segments_.clear();
        return id;
    }

private:
    std::unordered_map<std::string, size_t> index_;
    std::string segments_;
};

// Only number formats and cell formats matter; the rest is passed over.
class Styles final : public iface::import_styles {
public:
    explicit Styles(SheetData& data) : data_(data) {}

    void set_number_format_count(size_t) override {}
    void set_number_format_identifier(size_t id) override { formatId_ = id; }
    void set_number_format_code(std::string_view s) override { formatCode_ = Text(s); }
    size_t commit_number_format() override {
        data_.formatCodes.insert(formatId_, formatCode_);
        formatCode_.clear();
        return formatId_;
    }
    void set_cell_xf_count(size_t) override {}
    void set_xf_number_format(size_t index) override { xfFormat_ = index; }
    size_t commit_cell_xf() override {
        data_.xfFormats.push_back(xfFormat_);
        xfFormat_ = 0;
        return data_.xfFormats.size() - 1;
    }

    void set_font_count(size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(ss::underline_t) override {}
    void set_font_underline_width(ss::underline_width_t) override {}
    void set_font_underline_mode(ss::underline_mode_t) override {}
    void set_font_underline_type(ss::underline_type_t) override {}
    void set_font_underline_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_font_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_strikethrough_style(ss::strikethrough_style_t) override {}
    void set_strikethrough_type(ss::strikethrough_type_t) override {}
    void set_strikethrough_width(ss::strikethrough_width_t) override {}
    void set_strikethrough_text(ss::strikethrough_text_t) override {}
    size_t commit_font() override { return 0; }
    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(ss::fill_pattern_t) override {}
    void set_fill_fg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    void set_fill_bg_color(ss::color_elem_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t) override {}
    size_t commit_fill() override { return 0; }
    void set_border_count(size_t) override {}
    void set_border_style(ss::border_direction_t, ss::border_style_t) override {}
    void set_border_color(ss::border_direction_t, ss::color_elem_t, ss::color_elem_t, ss::color_elem_t,
                          ss::color_elem_t) override {}
    void set_border_width(ss::border_direction_t, double, orcus::length_unit_t) override {}
    size_t commit_border() override { return 0; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    size_t commit_cell_protection() override { return 0; }
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    void set_xf_font(size_t) override {}
    void set_xf_fill(size_t) override {}
    void set_xf_border(size_t) override {}
    void set_xf_protection(size_t) override {}
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(ss::hor_alignment_t) override {}
    void set_xf_vertical_alignment(ss::ver_alignment_t) override {}
    size_t commit_cell_style_xf() override { return resetXf(); }
    size_t commit_dxf() override { return resetXf(); }
    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    size_t commit_cell_style() override { return 0; }

private:
    // Style and differential formats are no cell formats.
    size_t resetXf() {
        xfFormat_ = 0;
        return 0;
    }
    SheetData& data_;
    size_t formatId_ = 0;
    QString formatCode_;
    size_t xfFormat_ = 0;
};

// A formula's saved result. A formula saved without one (a file that was
// never calculated) is an error value without a name: nothing here
// calculates it. An error result the reader does not pass on comes the
// same way; an .ods names it (NameOdsErrors).
class Formula final : public iface::import_formula {
public:
    explicit Formula(SheetData* data) : data_(data) {}
    void set_position(ss::row_t row, ss::col_t col) override {
        row_ = row;
        col_ = col;
        result_ = SheetValue::NoResult();
    }
    void set_formula(ss::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override { result_ = SheetValue::Of(Text(value)); }
    void set_result_value(double value) override { result_ = SheetValue::Of(value); }
    void set_result_bool(bool value) override {
        result_ = SheetValue::Of(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    }
    void set_result_empty() override { result_ = SheetValue(); }
    void commit() override {
        if (data_) data_->Put(row_, col_, result_);
    }

private:
    SheetData* data_;
    ss::row_t row_ = 0;
    ss::col_t col_ = 0;
    SheetValue result_;
};

// The first sheet keeps what it is given; the sheets after it keep nothing.
class Sheet final : public iface::import_sheet {
public:
    Sheet(SheetData* data, const Strings& strings) : data_(data), strings_(strings), formula_(data) {}

    iface::import_formula* get_formula() override { return &formula_; }
    // Only text with separated values gives its cells so, every field of a
    // row, empty ones included.
    void set_auto(ss::row_t row, ss::col_t col, std::string_view s) override {
        if (!data_) return;
        if (!s.empty()) Put(row, col, SheetValue::Of(Text(s)));
        int& n = data_->fields[row];
        n = std::max(n, int(col) + 1);
    }
    void set_string(ss::row_t row, ss::col_t col, ss::string_id_t id) override {
        Put(row, col, id < strings_.pool.size() ? SheetValue::Of(Text(strings_.pool[id])) : SheetValue());
    }
    void set_value(ss::row_t row, ss::col_t col, double value) override { Put(row, col, SheetValue::Of(value)); }
    void set_bool(ss::row_t row, ss::col_t col, bool value) override {
        Put(row, col, SheetValue::Of(value ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    }
    void set_date_time(ss::row_t row, ss::col_t col, int year, int month, int day, int, int, double) override {
        const QDate date(year, month, day);
        Put(row, col, date.isValid() ? SheetValue::Of(date) : SheetValue::ErrorOf(QStringLiteral("#VALUE!")));
    }
    void set_format(ss::row_t row, ss::col_t col, size_t xf) override {
        if (data_) data_->cells[SheetData::Key(row, col)].xf = int(xf);
    }
    void set_format(ss::row_t, ss::col_t, ss::row_t, ss::col_t, size_t) override {}
    void fill_down_cells(ss::row_t row, ss::col_t col, ss::row_t size) override {
        if (!data_) return;
        const SheetData::Stored source = data_->cells.value(SheetData::Key(row, col));
        for (ss::row_t r = row + 1; r <= row + size && r < kRows; ++r) data_->cells.insert(SheetData::Key(r, col), source);
    }
    ss::range_size_t get_sheet_size() const override { return {kRows, kColumns}; }

private:
    void Put(ss::row_t row, ss::col_t col, const SheetValue& v) {
        if (data_) data_->Put(row, col, v);
    }
    SheetData* data_;
    const Strings& strings_;
    Formula formula_;
};

class GlobalSettings final : public iface::import_global_settings {
public:
    explicit GlobalSettings(SheetData& data) : data_(data) {}
    void set_origin_date(int year, int month, int day) override {
        const QDate d(year, month, day);
        if (d.isValid()) data_.origin = d;
    }
    void set_default_formula_grammar(ss::formula_grammar_t g) override { grammar_ = g; }
    ss::formula_grammar_t get_default_formula_grammar() const override { return grammar_; }
    void set_character_set(orcus::character_set_t) override {}

private:
    SheetData& data_;
    ss::formula_grammar_t grammar_ = ss::formula_grammar_t::xlsx;
};

// Cell names as the file gives them ("B5", "$B$5", "Sheet1!B5"); a name
// that is none gives cell A1, which only places things we do not keep.
class References final : public iface::import_reference_resolver {
public:
    ss::src_address_t resolve_address(std::string_view address) override {
        QString a = Text(address);
        a = a.mid(a.lastIndexOf(QLatin1Char('!')) + 1).remove(QLatin1Char('$'));
        qsizetype i = 0;
        while (i < a.size() && a[i].isLetter()) ++i;
        const int column = ColumnOfLetters(a.left(i));
        bool ok = false;
        const int row = a.mid(i).toInt(&ok);
        if (column == 0 || !ok || row < 1) return {0, 0, 0};
        return {0, row - 1, column - 1};
    }
    ss::src_range_t resolve_range(std::string_view range) override {
        const auto colon = range.find(':');
        const ss::src_address_t first = resolve_address(range.substr(0, colon));
        return {first, colon == std::string_view::npos ? first : resolve_address(range.substr(colon + 1))};
    }
};

class Factory final : public iface::import_factory {
public:
    explicit Factory(SheetData& data) : data_(data), styles_(data), settings_(data) {}

    iface::import_global_settings* get_global_settings() override { return &settings_; }
    iface::import_shared_strings* get_shared_strings() override { return &strings_; }
    iface::import_styles* get_styles() override { return &styles_; }
    iface::import_reference_resolver* get_reference_resolver(ss::formula_ref_context_t) override { return &references_; }
    iface::import_sheet* append_sheet(ss::sheet_t index, std::string_view name) override {
        sheets_.push_back(std::make_unique<Sheet>(index == 0 ? &data_ : nullptr, strings_));
        names_.emplace_back(name);
        return sheets_.back().get();
    }
    iface::import_sheet* get_sheet(std::string_view name) override {
        for (size_t i = 0; i < names_.size(); ++i)
            if (names_[i] == name) return sheets_[i].get();
        return nullptr;
    }
    iface::import_sheet* get_sheet(ss::sheet_t index) override {
        return index >= 0 && size_t(index) < sheets_.size() ? sheets_[size_t(index)].get() : nullptr;
    }
    void finalize() override {}

    bool HasSheet() const { return !sheets_.empty(); }

private:
    SheetData& data_;
    Strings strings_;
    Styles styles_;
    GlobalSettings settings_;
    References references_;
    std::vector<std::unique_ptr<Sheet>> sheets_;
    std::vector<std::string> names_;
};

class OrcusSheet final : public WorkbookSheet {
public:
    OrcusSheet(SheetData data, bool separatedText) : data_(std::move(data)), separatedText_(separatedText) {
        for (auto it = data_.cells.cbegin(); it != data_.cells.cend(); ++it)
            if (it.value().value.kind != SheetValue::Kind::Empty) lastRow_ = std::max(lastRow_, int(it.key() >> 16) + 1);
    }
    int LastUsedRow() const override { return lastRow_; }
    std::optional<int> FieldsInRow(int row) const override {
        if (!separatedText_) return std::nullopt;
        return data_.fields.value(row - 1, 0);
    }

protected:
    SheetValue At(int row, int column) const override {
        const auto found = data_.cells.constFind(SheetData::Key(row, column));
        if (found == data_.cells.cend()) return SheetValue();
        const SheetValue& v = found->value;
        // A number shown as a date is a date, as the spreadsheet gives it.
        if (v.kind == SheetValue::Kind::Number && data_.IsDateFormat(found->xf))
            if (const auto date = SerialDate(v.number, data_.origin)) return SheetValue::Of(*date);
        return v;
    }

private:
    SheetData data_;
    bool separatedText_;
    int lastRow_ = 0;
};

// Text with separated values: without control bytes other than tabs and
// line ends, and no markup (a web page saved under a workbook's name is no
// workbook). Anything else is none either.
bool LooksLikeText(const QByteArray& content) {
    if (content.trimmed().startsWith('<') || content.startsWith("\xEF\xBB\xBF<")) return false;
    for (const char c : content) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 && u != '\t' && u != '\n' && u != '\r') return false;
    }
    return true;
}

// Text as UTF-8 for the parser: UTF-8 as it stands (without its byte-order
// mark), anything else as Windows-1252, the code page spreadsheet programs
// save text in on Windows; line ends as LF.
QByteArray Utf8Text(QByteArray content) {
    if (content.startsWith("\xEF\xBB\xBF")) content.remove(0, 3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(content);
    if (utf8.hasError()) text = FromCp1252(content);
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).toUtf8();
}

bool IsUnnamedError(const SheetValue& v) { return v.kind == SheetValue::Kind::Error && v.text.isEmpty(); }

// A count of repeated rows or columns of an .ods; 1 when none is given.
qint64 Repeats(const QXmlStreamAttributes& a, QLatin1String name) {
    const qint64 n = a.value(QLatin1String(kOdsTable), name).toLongLong();
    return n > 0 ? n : 1;
}

// An .ods keeps a formula's error as the text its cell shows ("#DIV/0!",
// "Err:502"), the cell marked as an error (calcext:value-type="error");
// liborcus passes no error result on. The formula cells of the first table
// it left without a result take those names: the table's rows and cells
// are counted as liborcus counts them, repeats and covered cells included.
void NameOdsErrors(const QByteArray& package, SheetData& data) {
    qint64 lastRow = -1, lastColumn = -1;  // where unnamed errors are at all
    for (auto it = data.cells.cbegin(); it != data.cells.cend(); ++it) {
        if (!IsUnnamedError(it.value().value)) continue;
        lastRow = std::max(lastRow, it.key() >> 16);
        lastColumn = std::max(lastColumn, it.key() & 0xFFFF);
    }
    if (lastRow < 0) return;
    QXmlStreamReader xml(ZipPart(package, QStringLiteral("content.xml")));
    const QLatin1String table(kOdsTable);
    bool inTable = false;
    qint64 row = 0, rowRepeats = 1, column = 0;
    while (!xml.atEnd() && row <= lastRow) {
        xml.readNext();
        const bool isTable = xml.namespaceUri() == table;
        if (xml.isEndElement() && isTable && xml.name() == QLatin1String("table")) return;  // the first one only
        if (xml.isEndElement() && isTable && xml.name() == QLatin1String("table-row")) row += rowRepeats;
        if (!xml.isStartElement() || !isTable) continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("table")) {
            inTable = true;
        } else if (inTable && xml.name() == QLatin1String("table-row")) {
            rowRepeats = Repeats(a, QLatin1String("number-rows-repeated"));
            column = 0;
        } else if (inTable && (xml.name() == QLatin1String("table-cell") ||
                               xml.name() == QLatin1String("covered-table-cell"))) {
            const qint64 columns = Repeats(a, QLatin1String("number-columns-repeated"));
            if (a.value(QLatin1String(kOdsCalcExt), QLatin1String("value-type")) == QLatin1String("error")) {
                const QString name = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                for (qint64 r = row; r < row + rowRepeats && r <= lastRow; ++r)
                    for (qint64 c = column; c < column + columns && c <= lastColumn; ++c) {
                        const auto cell = data.cells.find(SheetData::Key(ss::row_t(r), ss::col_t(c)));
                        if (cell != data.cells.end() && IsUnnamedError(cell->value) && !name.isEmpty())
                            cell->value = SheetValue::ErrorOf(name);
                    }
            }
            column += columns;
        }
    }
}

std::unique_ptr<orcus::iface::import_filter> FilterFor(const QByteArray& content, iface::import_factory* factory) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(content.constData());
    switch (orcus::detect(bytes, size_t(content.size()))) {
        case orcus::format_t::ods:
            return std::make_unique<orcus::orcus_ods>(factory);
        case orcus::format_t::xls_xml:
            return std::make_unique<orcus::orcus_xls_xml>(factory);
        case orcus::format_t::xlsx:  // read part by part elsewhere
            return nullptr;
        default:
            break;
    }
    if (LooksLikeText(content)) return std::make_unique<orcus::orcus_csv>(factory);
    return nullptr;
}

}  // namespace

std::unique_ptr<WorkbookSheet> OpenOrcusSheet(const QByteArray& content) {
    SheetData data;
    Factory factory(data);
    const auto filter = FilterFor(content, &factory);
    if (!filter) return nullptr;
    const bool text = dynamic_cast<orcus::orcus_csv*>(filter.get()) != nullptr;
    const QByteArray stream = text ? Utf8Text(content) : content;
    try {
        filter->read_stream(std::string_view(stream.constData(), size_t(stream.size())));
    } catch (const std::exception&) {
        return nullptr;
    }
    if (!factory.HasSheet()) return nullptr;
    if (dynamic_cast<orcus::orcus_ods*>(filter.get())) NameOdsErrors(content, data);
    return std::make_unique<OrcusSheet>(std::move(data), text);
}

}  // namespace qv
