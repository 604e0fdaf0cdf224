#include "ui/query_grid.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "db/schema.h"
#include "db/table_openers.h"
#include "ui/regional.h"

namespace qv {

const QString QueryGridModel::kMask = QStringLiteral("********");

void QueryGridModel::Run(const QString& sql, const QVariantList& params) {
    auto handle = OpenDatabase(DatabasePath);
    QSqlQuery query(handle.db().SqlConnection());
    if (!query.prepare(sql)) throw DbError(ErrGeneral, query.lastError().text());
    for (const QVariant& p : params) query.addBindValue(p);
    if (!query.exec()) throw DbError(ErrGeneral, query.lastError().text());
    setQuery(std::move(query));
    // Read to the end, so that the statement lets go of the tables.
    while (canFetchMore()) fetchMore();
}

void QueryGridModel::ShowYesNoOf(const QString& table) {
    for (const schema::Table& t : schema::MainTables()) {
        if (t.name.compare(table, Qt::CaseInsensitive) != 0) continue;
        for (const schema::Column& c : t.columns)
            if (c.type == schema::ColType::Bool) yesNo_.insert(c.name.toLower());
    }
}

void QueryGridModel::MaskField(const QString& field) { masked_.insert(field.toLower()); }

QVariant QueryGridModel::data(const QModelIndex& index, int role) const {
    const QVariant v = QSqlQueryModel::data(index, role);
    if (role != Qt::DisplayRole) return v;
    const QString field = record().fieldName(index.column()).toLower();
    if (masked_.contains(field)) return kMask;
    if (v.isNull()) return v;
    if (yesNo_.contains(field)) return YesNoValue(v) ? QStringLiteral("True") : QStringLiteral("False");
    if (v.typeId() == QMetaType::Double) return NumberText(v.toDouble());
    return v;
}

}  // namespace qv
