#include "support/query_rows.h"

#include <algorithm>

#include "db/database.h"

namespace qv::test {

QStringList RowTexts(Database& db, const QString& sql, const QVariantList& params, const QString& nullText) {
    QStringList rows;
    for (const QVariantList& row : db.SelectRows(sql, params)) {
        QStringList fields;
        for (const QVariant& value : row) fields << (value.isNull() ? nullText : value.toString());
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

QStringList Sorted(QStringList rows) {
    std::sort(rows.begin(), rows.end());
    return rows;
}

}  // namespace qv::test
