#include "upgrade/repair_phases.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>

#include "completion/sale_completion.h"
#include "db/database.h"
#include "db/schema.h"
#include "db/table_rebuild.h"
#include "platform/data_folder.h"
#include "platform/text.h"

namespace qv {
namespace {

using schema::Quoted;

const char* const kOrderMenuPages[] = {"Setup3", "Setup4", "Setup5"};
const char* const kPageTables[] = {"Setup2", "Setup3", "Setup4", "Setup5"};

QString Name(const char* name) { return QLatin1String(name); }

void DeleteRows(Database& db, const QString& table, const QList<qint64>& rowids) {
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE rowid = ?1").arg(Quoted(table));
    for (const qint64 rowid : rowids) db.Execute(sql, {rowid});
}

// ---- duplicate keys ---------------------------------------------------------

struct KeyedTable {
    const char* table;
    const char* key;
    const char* secondKey;  // null for a key of one field
};

constexpr KeyedTable kKeyedTables[] = {
    {"Inventory", "ItemID", nullptr}, {"Markup", "Class", nullptr},       {"Customer", "customerid", nullptr},
    {"Cross", "invoiceid", "lineid"}, {"Invoice", "invoiceid", nullptr},
};

// The program's key of a row or a counted value: the key texts of its
// fields (each length first, so that no two pairs run together). False
// when a field holds no value: such a key matches nothing.
bool KeyOfFields(const QVariantList& row, qsizetype first, qsizetype count, QString& key) {
    key.clear();
    for (qsizetype i = first; i < first + count; ++i) {
        const QVariant& v = row.at(i);
        if (v.isNull()) return false;
        const QString text = v.toString();
        key += QString::number(text.size()) + QLatin1Char(':') + text;
    }
    return true;
}

void RemoveDuplicatesOf(Database& db, const KeyedTable& t) {
    QStringList fields{Quoted(Name(t.key))};
    if (t.secondKey) fields << Quoted(Name(t.secondKey));
    QStringList keys;
    for (const QString& field : fields) keys << QStringLiteral("qv_key(%1)").arg(field);
    const QString table = Quoted(Name(t.table));
    const qsizetype width = fields.size();
    InOneTransaction(db, [&] {
        // The values the file's own comparison counts more than once, and
        // how many rows of each are too many. Values that the key makes
        // equal (blanks at the ends, letters beyond ASCII) add up.
        QHash<QString, qint64> surplus;
        QString key;
        db.ForEachRow(QStringLiteral("SELECT %1, count(%2) - 1 AS surplus FROM %3 GROUP BY %4 HAVING count(%2) > 1")
                          .arg(keys.join(QStringLiteral(", ")), fields.first(), table, fields.join(QStringLiteral(", "))),
                      {}, [&](const QVariantList& row) {
                          if (KeyOfFields(row, 0, width, key)) surplus[key] += row.at(width).toLongLong();
                      });
        if (surplus.isEmpty()) return;
        // The first rows in stored order that match a value go until one is
        // left of each.
        QList<qint64> doomed;
        db.ForEachRow(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid").arg(keys.join(QStringLiteral(", ")), table),
                      {}, [&](const QVariantList& row) {
                          if (!KeyOfFields(row, 1, width, key)) return;
                          const auto it = surplus.find(key);
                          if (it == surplus.end() || *it == 0) return;
                          --*it;
                          doomed << row.at(0).toLongLong();
                      });
        DeleteRows(db, Name(t.table), doomed);
    });
}

// ---- menu pages -------------------------------------------------------------

// The texts of a tab table's slots, row by row and button1 to button8 within
// a row; a slot without a value (Null) gives none. `visit` gets the text
// and its slot's number.
template <typename Visit>
void ForEachTabName(Database& db, const QString& table, Visit&& visit) {
    QStringList columns;
    for (int n = 1; n <= 8; ++n) columns << QStringLiteral("button%1").arg(n);
    db.ForEachRow(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(columns.join(QStringLiteral(", ")), Quoted(table)),
                  {}, [&](const QVariantList& row) {
                      for (int n = 1; n <= 8; ++n)
                          if (!row.at(n - 1).isNull()) visit(row.at(n - 1).toString(), n);
                  });
}

QSet<QString> TabNames(Database& db, const QString& table) {
    QSet<QString> names;
    ForEachTabName(db, table, [&](const QString& name, int) { names.insert(name); });
    return names;
}

// The sub-menu names the rows of a page table carry, as stored.
QSet<QString> PageMenus(Database& db, const QString& table) {
    QSet<QString> menus;
    db.ForEachRow(QStringLiteral("SELECT Menu FROM %1 WHERE Menu IS NOT NULL").arg(Quoted(table)), {},
                  [&](const QVariantList& row) { menus.insert(row.at(0).toString()); });
    return menus;
}

void DeleteOrphans(Database& db, const QString& table, const QSet<QString>& names) {
    QList<qint64> doomed;
    db.ForEachRow(QStringLiteral("SELECT rowid, Menu FROM %1 ORDER BY rowid").arg(Quoted(table)), {},
                  [&](const QVariantList& row) {
                      if (row.at(1).isNull() || !names.contains(row.at(1).toString())) doomed << row.at(0).toLongLong();
                  });
    DeleteRows(db, table, doomed);
}

// A page number as a number; none for a Null or a text.
bool PageNumber(const QVariant& v, double& page) {
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            page = v.toDouble();
            return true;
        default:
            return false;
    }
}

QVariant StoredPage(double page) {
    return page == std::floor(page) && std::fabs(page) < 9e15 ? QVariant(qint64(page)) : QVariant(page);
}

// Where each page number of one sub-menu ends. A page P above 1 moves down
// one number at a time while P - 1 is free in its sub-menu, so it never
// lands on or passes another number: taken in ascending order, each number
// stops just above the highest number below it that it can reach (one a
// whole number of steps away), or at the first step to 1 or below.
QHash<double, double> SettledPages(QList<double> pages) {
    std::sort(pages.begin(), pages.end());
    pages.erase(std::unique(pages.begin(), pages.end()), pages.end());
    std::map<double, double> highest;  // by the fraction of a number: the highest settled below
    QHash<double, double> settled;
    for (const double page : pages) {
        const double fraction = page - std::floor(page);
        double to = page;
        if (page > 1) {
            to = page - std::ceil(page - 1);
            if (const auto it = highest.find(fraction); it != highest.end()) to = std::max(to, it->second + 1);
        }
        highest[fraction] = to;
        settled.insert(page, to);
    }
    return settled;
}

void RenumberTable(Database& db, const QString& table) {
    struct PageRow {
        qint64 rowid;
        double page;
    };
    // Sub-menus compare as exact text; a row without a sub-menu or a
    // number belongs to none and stays.
    QHash<QString, QList<PageRow>> menus;
    db.ForEachRow(QStringLiteral("SELECT rowid, Menu, Page FROM %1 WHERE Menu IS NOT NULL ORDER BY rowid").arg(Quoted(table)),
                  {}, [&](const QVariantList& row) {
                      double page = 0;
                      if (PageNumber(row.at(2), page))
                          menus[row.at(1).toString()].append({row.at(0).toLongLong(), page});
                  });
    const QString update = QStringLiteral("UPDATE %1 SET Page = ?1 WHERE rowid = ?2").arg(Quoted(table));
    for (const QList<PageRow>& rows : std::as_const(menus)) {
        QList<double> pages;
        for (const PageRow& row : rows) pages << row.page;
        const QHash<double, double> settled = SettledPages(pages);
        for (const PageRow& row : rows) {
            const double to = settled.value(row.page);
            if (to != row.page) db.Execute(update, {StoredPage(to), row.rowid});
        }
    }
}

// The tab names that are no placeholder of their own slot and no page's
// sub-menu, in the order met, one for each place they stand in. Kept as
// one list joined by ";" that a blank start gives way to, then cut at ";":
// a name holding ";" is several names.
QStringList MissingPageNames(Database& tabs, const QString& tabTable, const QSet<QString>& known) {
    QString list;
    ForEachTabName(tabs, tabTable, [&](const QString& name, int slot) {
        if (name == QStringLiteral("Sub Menu %1").arg(slot) || known.contains(name)) return;
        list = TrimSpaces(list).isEmpty() ? name : list + QLatin1Char(';') + name;
    });
    QStringList names;
    if (TrimSpaces(list).isEmpty()) return names;
    for (const QString& piece : TrimSpaces(list).split(QLatin1Char(';'))) names << TrimSpaces(piece);
    return names;
}

// New pages are written as the menu editors write them: sub-menu and page
// number, the rest the file's defaults.
void AddFirstPages(Database& db, const QString& table, const QStringList& menus) {
    const QString insert = QStringLiteral("INSERT INTO %1 (Menu, Page) VALUES (?1, 1)").arg(Quoted(table));
    for (const QString& menu : menus) db.Execute(insert, {menu});
}

}  // namespace

void SeedEmptyPageTables(Database& db) {
    const struct {
        const char* table;
        const char* field;
    } seeds[] = {{"Setup2", "bp1"}, {"Setup3", "bp1"}, {"Setup4", "button1"}, {"Setup5", "bp17"}};
    for (const auto& seed : seeds) {
        const QString table = Quoted(Name(seed.table));
        InOneTransaction(db, [&] {
            if (db.SelectValue(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table)).isValid()) return;
            db.Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES ('none')").arg(table, Quoted(Name(seed.field))));
        });
    }
}

void SetEmptyPicturesToNone(Database& db) {
    const struct {
        const char* table;
        int first, last;
    } pictures[] = {{"Setup2", 1, 17}, {"Setup3", 1, 16}, {"Setup5", 17, 24}};
    for (const auto& run : pictures) {
        InOneTransaction(db, [&] {
            for (int n = run.first; n <= run.last; ++n)
                db.Execute(QStringLiteral("UPDATE %1 SET bp%2 = 'none' WHERE bp%2 = ''").arg(Name(run.table)).arg(n));
        });
    }
}

void RebuildSalesGrid(Database& local) {
    InOneTransaction(local, [&] {
        const InterruptedSale waiting = UnsettledSale(local);
        if (waiting.outcome != InterruptedSale::kNone) throw DbError(ErrGeneral, WaitingSaleMessage(waiting));
        local.Execute(QStringLiteral("DROP TABLE IF EXISTS SalesGridTemp"));
        RecreateEmptyTable(local, *schema::FindMainTable(QStringLiteral("SalesGrid")));
    });
}

void RemoveDuplicateKeys(Database& db) {
    for (const KeyedTable& table : kKeyedTables) RemoveDuplicatesOf(db, table);
}

void RemoveOrphanPages(Database& quickTabs, Database& db) {
    if (SameFile(quickTabs.Path(), db.Path())) {
        InOneTransaction(db, [&] {
            DeleteOrphans(db, QStringLiteral("Setup2"), TabNames(quickTabs, QStringLiteral("MainSubMenuButtons")));
        });
    }
    InOneTransaction(db, [&] {
        const QSet<QString> names = TabNames(db, QStringLiteral("SubMenuButtons"));
        for (const char* table : kOrderMenuPages) DeleteOrphans(db, Name(table), names);
    });
}

void RenumberPages(Database& db) {
    for (const char* table : kPageTables) InOneTransaction(db, [&] { RenumberTable(db, Name(table)); });
}

void AddMissingPages(Database& quickTabs, Database& db) {
    InOneTransaction(db, [&] {
        const QSet<QString> known = PageMenus(db, QStringLiteral("Setup2"));
        AddFirstPages(db, QStringLiteral("Setup2"),
                      MissingPageNames(quickTabs, QStringLiteral("MainSubMenuButtons"), known));
    });
    // The order menu's pages are found by their Setup3 rows: the three rows
    // of a new page are written together, or a run cut short would leave
    // pages that the next run takes as there.
    InOneTransaction(db, [&] {
        const QStringList missing =
            MissingPageNames(db, QStringLiteral("SubMenuButtons"), PageMenus(db, QStringLiteral("Setup3")));
        for (const char* table : kOrderMenuPages) AddFirstPages(db, Name(table), missing);
    });
}

void CleanPageTables(Database& db) {
    SeedEmptyPageTables(db);
    SetEmptyPicturesToNone(db);
}

void CleanKeysAndMenuPages(Database& quickTabs, Database& db) {
    RemoveDuplicateKeys(db);
    RemoveOrphanPages(quickTabs, db);
    RenumberPages(db);
    AddMissingPages(quickTabs, db);
}

}  // namespace qv
