/*
 * Serves a table to a grid from two levels of data: the list of rowids that Fill reads whole, and
 * pages of cell texts that PageOf reads when data asks for a row. A row's index in the rowid list
 * is its row in the grid, and the rowids at a page's ends bound that page's query. SetColumns has
 * to come before Fill, which needs the table's name and drops the pages read for earlier columns.
 */
#include "ui/paged_grid_model.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "db/schema.h"
#include "db/table_openers.h"

namespace qv {
namespace {

// Pages kept: a screenful and the jumps of the scroll bar need few.
constexpr size_t kPagesKept = 8;

// A failed exec becomes a DbError, which Fill passes on to its caller and PageOf turns into an
// empty page.
QSqlQuery Run(QSqlQuery query) {
    if (!query.exec()) throw DbError(ErrGeneral, query.lastError().text());
    return query;
}

}  // namespace

void PagedGridModel::SetColumns(const QString& table, const QStringList& fields, const QStringList& captions,
                                CellText text) {
    table_ = table;
    fields_ = fields;
    captions_ = captions;
    text_ = std::move(text);
}

void PagedGridModel::Fill() {
    beginResetModel();
    rowids_.clear();
    pages_.clear();
    try {
        auto handle = OpenDatabase(DatabasePath);
        QSqlQuery query(handle.db().SqlConnection());
        query.setForwardOnly(true);
        // The ascending order matters beyond display: PageOf's range query and binary search both
        // rely on it.
        query.prepare(QStringLiteral("SELECT rowid FROM %1 ORDER BY rowid").arg(schema::Quoted(table_)));
        query = Run(std::move(query));
        while (query.next()) rowids_.push_back(query.value(0).toLongLong());
    } catch (...) {
        // The reset is closed on failure too, since attached views wait for its end.
        endResetModel();
        throw;
    }
    endResetModel();
}

// The reference holds only until a later call drops or replaces that page; data copies its text
// out at once.
const PagedGridModel::Page& PagedGridModel::PageOf(int row) const {
    const int number = row / kPageRows;
    const auto found = std::find_if(pages_.begin(), pages_.end(), [&](const Page& p) { return p.number == number; });
    if (found != pages_.end()) return *found;

    Page page;
    page.number = number;
    const size_t first = size_t(number) * kPageRows;
    // With 600 rows, row 530 is on page 2: first is 512, last is min(600, 768) - 1 = 599, so the
    // page has 88 rows.
    const size_t last = std::min(rowids_.size(), first + kPageRows) - 1;
    page.rows.resize(last - first + 1, QStringList(fields_.size(), QString()));
    QStringList select{QStringLiteral("rowid")};
    // NULL stands in for an empty field so that field c stays at result column c + 1, after the
    // rowid.
    for (const QString& f : fields_)
        select.append(f.isEmpty() ? QStringLiteral("NULL") : QLatin1Char('"') + f + QLatin1Char('"'));
    try {
        auto handle = OpenDatabase(DatabasePath);
        QSqlQuery query(handle.db().SqlConnection());
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE rowid BETWEEN ?1 AND ?2 ORDER BY rowid")
                          .arg(select.join(QLatin1Char(',')), schema::Quoted(table_)));
        query.addBindValue(rowids_[first]);
        query.addBindValue(rowids_[last]);
        query = Run(std::move(query));
        // A row deleted since the grid was filled stays an empty line.
        auto at = rowids_.begin() + qsizetype(first);
        const auto end = rowids_.begin() + qsizetype(last) + 1;
        while (query.next()) {
            at = std::lower_bound(at, end, query.value(0).toLongLong());
            // The range may also return rows added since Fill. With 10, 20, 30 noted, a new 25
            // lands on 30, differs and is skipped; 30 itself still matches next.
            if (at == end || *at != query.value(0).toLongLong()) continue;
            QStringList& texts = page.rows[size_t(at - rowids_.begin()) - first];
            for (int c = 0; c < fields_.size(); ++c)
                if (!fields_[c].isEmpty()) texts[c] = text_(fields_[c], query.value(c + 1));
        }
    } catch (const DbError&) {
        // A page that cannot be read shows empty; the next look tries again.
        unread_ = std::move(page);
        // No row gives page number -1, and this page stays out of pages_.
        unread_.number = -1;
        return unread_;
    }
    pages_.push_front(std::move(page));
    // The page read longest ago goes, even if it was looked at recently, as a hit does not reorder
    // them.
    if (pages_.size() > kPagesKept) pages_.pop_back();
    return pages_.front();
}

int PagedGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rowids_.size()); }

int PagedGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fields_.size()); }

QVariant PagedGridModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return QVariant();
    // Answered before PageOf, so a column without a field causes no query.
    if (fields_.value(index.column()).isEmpty()) return QVariant();
    const Page& page = PageOf(index.row());
    return page.rows[size_t(index.row() % kPageRows)][index.column()];
}

QVariant PagedGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    // The rows have a selector at their left but no numbers.
    if (orientation == Qt::Vertical) return QString();
    return captions_.value(section);
}

bool PagedGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) {
    const bool caption = role == Qt::DisplayRole || role == Qt::EditRole;
    if (orientation != Qt::Horizontal || !caption || section < 0 || section >= captions_.size()) return false;
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

}  // namespace qv
