#pragma once
// The model of a read-only grid over one query of the shared database, shown
// as the program's bound grids show a result: one column per field, in the
// query's order, titled with the field's name. The whole result is read at
// once, so that the query lets go of the tables; the grid shows the data as
// it was when the query ran.
//
// Values show in the program's forms: the Yes/No fields of a table as "True"
// or "False", its dates as short dates and its times of day as short times,
// other numbers in their plain text form ("2", not "2.0"), Null as an empty
// cell; a masked field shows the same row of asterisks whatever it holds.
//
//   auto* model = new QueryGridModel(grid);
//   model->ShowYesNoOf(QStringLiteral("Employee"));
//   model->MaskField(QStringLiteral("EmpPass"));
//   model->Run(QStringLiteral("select * from employee"));
//   grid->setModel(model);

#include <QSet>
#include <QSqlQueryModel>
#include <QVariantList>

namespace qv {

// The fields that `table` keeps as Yes/No, lower-cased.
QSet<QString> YesNoFieldsOf(const QString& table);
// A stored value as a grid cell shows it: a Yes/No field's as "True" or
// "False", another number in its plain text form, Null as an empty cell.
QString GridCellText(const QVariant& value, bool yesNo);

class QueryGridModel : public QSqlQueryModel {
public:
    using QSqlQueryModel::QSqlQueryModel;

    // What a masked field shows.
    static const QString kMask;

    // Runs `sql` (values only through `params`, bound as ?1, ?2, ...) on the
    // shared database and reads its every row.
    void Run(const QString& sql, const QVariantList& params = {});
    // The same for a long table: the first rows are read at once, the rest
    // in the event loop a few pages at a time, so that the grid shows at
    // once and the statement still lets go of the tables within moments.
    void RunReadingOnLater(const QString& sql);
    // Rows are still to be read.
    bool Reading() { return canFetchMore(); }

    // The fields that `table` keeps as Yes/No show "True" or "False".
    void ShowYesNoOf(const QString& table);
    // The fields that `table` keeps as dates show the regional short date.
    void ShowDatesOf(const QString& table);
    // The fields that `table` keeps as times of day show the regional short time.
    void ShowTimesOf(const QString& table);
    // The field never shows what it holds (letter case of the name ignored).
    void MaskField(const QString& field);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    void Start(const QString& sql, const QVariantList& params);
    void ReadOn();

    QSet<QString> yesNo_, dates_, times_, masked_;  // field names, lower-cased
};

}  // namespace qv
