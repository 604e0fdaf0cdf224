// The register of one account and the quick view of every account's balance.
// The register grid reads the register's scratch copy in the register's own
// file, in the order the copy was made.

#include <QHeaderView>
#include <QSqlRecord>
#include <algorithm>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSqlQueryModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QComboBox>

#include "accounting/register_screen.h"
#include "db/table_openers.h"
#include "platform/data_folder.h"
#include "reports/report_texts.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

enum class CellKind { Text, Date, Money };

// The grid's columns in their order (the order Edit and Delete read a row in):
// caption, width in twips, and how a cell shows.
struct RegisterColumn {
    const char* caption;
    const char* phrase;
    int width;
    CellKind kind;
};
constexpr RegisterColumn kColumns[] = {
    {"checkID", "C.checkid", 1200, CellKind::Text},
    {"date", "DtoE.Date", 1200, CellKind::Date},
    {"payee", "PtoPl_G.payee", 6000, CellKind::Text},
    {"C", "C.cleared", 225, CellKind::Text},
    {"withdrawal", "UtoZ.withdrawal", 1830, CellKind::Money},
    {"deposit", "DtoE.deposit", 1830, CellKind::Money},
    {"balance", "AtoB.Balance", 1905, CellKind::Money},
    {"category", "C.Category", 1740, CellKind::Text},
    {"description", "DtoE.Description", 1740, CellKind::Text},
};
constexpr int kColumnCount = int(std::size(kColumns));

// The register's rows; its captions are kept here, so that a refresh does
// not lose translated ones.
class RegisterModel : public QSqlQueryModel {
public:
    explicit RegisterModel(QObject* parent) : QSqlQueryModel(parent) {
        for (const RegisterColumn& c : kColumns) headers_ << QLatin1String(c.caption);
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
            return headers_.at(section);
        return QSqlQueryModel::headerData(section, orientation, role);
    }
    void SetCaption(int section, const QString& caption) {
        headers_[section] = caption;
        emit headerDataChanged(Qt::Horizontal, section, section);
    }

    // The entry's row, read with each register row, is no column of the grid.
    int columnCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : std::min(kColumnCount, QSqlQueryModel::columnCount(parent));
    }
    qint64 EntryRow(int row) const { return record(row).value(QStringLiteral("EntryRow")).toLongLong(); }

    QVariant data(const QModelIndex& index, int role) const override {
        if (role == Qt::TextAlignmentRole && index.column() < kColumnCount)
            return QVariant::fromValue(Qt::AlignVCenter | (kColumns[index.column()].kind == CellKind::Money
                                                               ? Qt::AlignRight
                                                               : Qt::AlignLeft));
        return QSqlQueryModel::data(index, role);
    }

    void Reload() {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        setQuery(RegisterGridSql(), local.db().SqlConnection());
        // Read to the end, so that the statement lets go of the table.
        while (canFetchMore()) fetchMore();
    }

private:
    QStringList headers_;
};

// Dates in the short form; money with its decimals, grouped (or plain with
// three decimals, as the screen's load leaves the columns).
class RegisterDelegate : public QStyledItemDelegate {
public:
    RegisterDelegate(QObject* parent, CellKind kind, const bool& grouped)
        : QStyledItemDelegate(parent), kind_(kind), grouped_(grouped) {}

    QString displayText(const QVariant& value, const QLocale& locale) const override {
        if (value.isNull()) return QString();
        switch (kind_) {
            case CellKind::Date:
                return StoredDateText(value);
            case CellKind::Money:
                return grouped_ ? FormatMoneyGrouped(value.toDouble()) : FormatMoney(value.toDouble(), 3);
            case CellKind::Text:
                break;
        }
        return QStyledItemDelegate::displayText(value, locale);
    }

private:
    CellKind kind_;
    const bool& grouped_;
};

}  // namespace

void Form33::BindRegisterGrid() {
    QTableView* grid = DataGrid1;
    grid->setModel(new RegisterModel(grid));
    for (int c = 0; c < kColumnCount; ++c)
        if (kColumns[c].kind != CellKind::Text)
            grid->setItemDelegateForColumn(c, new RegisterDelegate(grid, kColumns[c].kind, moneyGrouped_));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(255));
    // No row numbers: thousands of rows would push the balance off the grid.
    grid->verticalHeader()->hide();
    grid->setFont(ScreenFont(QStringLiteral("Tahoma"), 8.25));
}

void Form33::TranslateGridCaptions() {
    auto* model = static_cast<RegisterModel*>(DataGrid1->model());
    for (int c = 0; c < kColumnCount; ++c) model->SetCaption(c, Phrase(QLatin1String(kColumns[c].phrase)));
}

void Form33::RefreshRegister() {
    const int rows = FillRegisterTable(Combo1->currentText());
    QTableView* grid = DataGrid1;
    auto* model = static_cast<RegisterModel*>(grid->model());
    moneyGrouped_ = true;
    model->Reload();
    for (int c = 0; c < kColumnCount; ++c) grid->setColumnWidth(c, TwipsToPixels(kColumns[c].width));
    if (rows == 0) return;
    // The latest entries into view.
    grid->doItemsLayout();
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
}

qint64 Form33::RegisterEntryRow(int row) {
    return static_cast<RegisterModel*>(DataGrid1->model())->EntryRow(row);
}

QString Form33::RegisterCell(int row, int column) {
    QTableView* grid = DataGrid1;
    const QModelIndex index = grid->model()->index(row, column);
    const QVariant value = index.data(Qt::DisplayRole);
    if (auto* delegate = dynamic_cast<RegisterDelegate*>(grid->itemDelegateForColumn(column)))
        return delegate->displayText(value, QLocale());
    return value.isNull() ? QString() : value.toString();
}

void Form33::ShowAccountBalances() {
    Text5->clear();
    Text5->setPlainText(BalancesText(AccountBalances()));
}

}  // namespace qv
