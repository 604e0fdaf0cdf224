// The ticket grid: the lines of the register's SalesGrid, shown as they are
// stored, and the line number the line edits take from it.

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTableView>

#include "ui/controls.h"
#include "ui/events.h"
#include "ui/query_grid.h"
#include "ui/regional.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "mainscreen/form1.h"
#include "platform/data_folder.h"
#include "completion/roll_receipt.h"
#include "sale/ticket_grid.h"
#include "sale/ticket_lines.h"
#include "ui/sale_in_progress.h"
#include "ui/settings_copies.h"

namespace qv {
namespace {

constexpr int kQtyColumn = 2, kPriceColumn = 4;
// The columns' widths, in twips.
constexpr int kColumnWidths[] = {795, 5505, 1005, 2700, 1665};

// The ticket's lines as the grid shows them. The captions are kept here,
// so that a re-read of the lines does not lose translated ones.
class TicketModel : public QSqlQueryModel {
public:
    explicit TicketModel(QObject* parent) : QSqlQueryModel(parent) {
        headers_ = {QStringLiteral("ItemNo"), QStringLiteral("Description"), QStringLiteral("Qty"),
                    QStringLiteral("ItemID"), QStringLiteral("Price")};
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < headers_.size())
            return headers_.at(section);
        return QSqlQueryModel::headerData(section, orientation, role);
    }
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override {
        if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole) || section < 0 ||
            section >= headers_.size())
            return false;
        headers_[section] = value.toString();
        emit headerDataChanged(orientation, section, section);
        return true;
    }

    // The amount with its decimals: grouped thousands with two decimals,
    // plain with three. The quantity in its plain form: 1000000, not 1e+06.
    QVariant data(const QModelIndex& index, int role) const override {
        const QVariant v = QSqlQueryModel::data(index, role);
        if (role != Qt::DisplayRole || v.isNull()) return v;
        if (index.column() == kQtyColumn) return GridCellText(v, false);
        if (index.column() != kPriceColumn) return v;
        return DecimalPlaces == 3 ? FormatMoney(v.toDouble()) : FormatMoneyGrouped(v.toDouble());
    }

    void Reload() {
        auto local = OpenDatabase(QString::fromLatin1(LocalDatabaseFile));
        // A plain scan gives the lines in the order they were stored.
        setQuery(QStringLiteral(R"(SELECT "itemno", "Description", "qty", "ItemID", "price" FROM "SalesGrid")"),
                 local.db().SqlConnection());
        // Read to the end, so that the statement lets go of the table.
        while (canFetchMore()) fetchMore();
    }

private:
    QStringList headers_;
};

}  // namespace

void Form1::Adodc1_Refresh() {
    auto* model = static_cast<TicketModel*>(DataGrid1->model());
    model->Reload();
    for (int c = 0; c < model->columnCount(); ++c) DataGrid1->setColumnWidth(c, TwipsToPixels(kColumnWidths[c]));
}

void Form1::ShowStoredTicket() {
    LineCounter = 0;
    {
        auto t = OpenLocalSalesGrid();
        if (!t->Eof()) {
            t->MoveLast();
            LineCounter = int(t->Number(QStringLiteral("itemno")));
        }
    }
    // Lines checked out from a table make the ticket that table's sale,
    // also after a restart: its receipt names the table, Clear All keeps
    // their stock and the sale takes them off the order.
    const TicketLineKinds kinds = ReadTicketLineKinds();
    SaleFromTable = kinds.tableLines > 0;
    SaleTableName = kinds.designation;
    if (SaleFromTable) GuestCheckTableName = kinds.designation;
    Adodc1_Refresh();
    RefreshPrices();
}

// The newest lines into view: down by one row less than there are lines.
// The grid takes lines just read into its scroll range only when it next lays
// itself out; it does so first, or the line just rung up stays out of view.
void Form1::ScrollTicketGrid() {
    DataGrid1->doItemsLayout();
    QScrollBar* bar = DataGrid1->verticalScrollBar();
    bar->setValue(bar->value() + LineCounter - 1);
}

// A line edit without a typed line number takes the grid's selected line.
void Form1::LineNumberFromGrid() {
    if (!TrimSpaces(Text6->text()).isEmpty()) return;
    const QModelIndex current = DataGrid1->currentIndex();
    if (current.isValid()) Text6->setText(QString::number(current.row() + 1));
}

void Form1::DataGrid1_LostFocus() {
    const QModelIndex current = DataGrid1->currentIndex();
    if (current.isValid()) Text6->setText(QString::number(current.row() + 1));
}

void Form1::DataGrid1_RowTouched() { Text6->clear(); }

void BindTicketGrid(Form1& f) {
    QTableView* grid = f.DataGrid1;
    grid->setModel(new TicketModel(grid));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Touching a row empties "Line Number:"; leaving the grid fills it.
    QObject::connect(grid, &QAbstractItemView::pressed, grid, [&f] { RunHandler([&f] { f.DataGrid1_RowTouched(); }); });
    OnLostFocus(grid, [&f] { f.DataGrid1_LostFocus(); });
}

}  // namespace qv
