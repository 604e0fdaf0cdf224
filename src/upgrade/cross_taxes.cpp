#include "upgrade/cross_taxes.h"

#include <cmath>

#include "db/database.h"
#include "ui/regional.h"

namespace qv {
namespace {

// A class's rate as a number: a stored number, or a text that reads as one.
std::optional<double> RateOf(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Double:
            return v.toDouble();
        case QMetaType::QString:
            return ParseNumber(v.toString());
        default:
            return std::nullopt;
    }
}

// The number of characters of a line number written out ("12" has 2).
int Length(const QVariant& lineId) {
    if (lineId.typeId() == QMetaType::Double) {
        const double d = lineId.toDouble();
        if (d == std::floor(d) && std::fabs(d) < 9e15) return int(QString::number(qint64(d)).size());
        return int(QString::number(d, 'g', 15).size());
    }
    return int(lineId.toString().size());
}

}  // namespace

CrossTaxes::CrossTaxes(Database& previous) {
    previous.ForEachRow(QStringLiteral("SELECT ItemID, Class FROM Inventory WHERE ItemID IS NOT NULL AND Class IS NOT NULL"),
                        {}, [this](const QVariantList& row) {
                            classOfItem_.insert(KeyOf(row.at(0).toString()), KeyOf(row.at(1).toString()));
                        });
    previous.ForEachRow(QStringLiteral("SELECT Class, tax, tax2 FROM Markup WHERE Class IS NOT NULL"), {},
                        [this](const QVariantList& row) {
                            rates_.insert(KeyOf(row.at(0).toString()), {RateOf(row.at(1)), RateOf(row.at(2))});
                        });
}

QString CrossTaxes::RateText(double rate) {
    // The regional form the sale stores Cross rates in (NumberText), so that
    // one file holds one form and the readers (ParseNumber) take both.
    return NumberText(rate);
}

QVariant CrossTaxes::Converted(const QVariant& stored, const QVariant& itemId, const QVariant& lineId,
                               bool second) const {
    if (stored.isNull()) return stored;  // no rate: it stays without one
    const QString text = stored.typeId() == QMetaType::QString ? stored.toString() : RateText(stored.toDouble());
    if (text == QLatin1String("0") || itemId.isNull() || lineId.isNull()) return text;
    const auto item = classOfItem_.constFind(KeyOf(itemId.toString()));
    if (item == classOfItem_.constEnd()) return text;
    const auto rates = rates_.constFind(*item);
    if (rates == rates_.constEnd()) return text;
    const std::optional<double> rate = second ? rates->tax2 : rates->tax;
    const std::optional<double> line = RateOf(lineId);
    if (!rate || !line) return text;  // a class without a rate leaves the line's own
    return RateText(*rate + *line / std::pow(10.0, Length(lineId) + 4));
}

}  // namespace qv
