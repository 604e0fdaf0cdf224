#pragma once
// The tax rates of the previous version's invoice lines as the upgrade
// carries them. Each line's Tax and Tax2 arrive as text. A rate that is not
// "0" and whose item's class is known gets that class's rate with the
// line's number behind it from the fifth decimal on (8.25 on line 12 is
// "8.250012"), so that each line's rate text is its own; a line whose item
// or class the old file does not hold keeps its rate. Rates are written as
// the sale writes them: in the regional form, up to 15 significant digits,
// no trailing zeros.

#include <QHash>
#include <QString>
#include <QVariant>
#include <optional>

namespace qv {

class Database;

class CrossTaxes {
public:
    // Reads the items' classes and the classes' rates of the previous file
    // (its keys made unique by the upgrade's clean-up before).
    explicit CrossTaxes(Database& previous);

    // The rate a line carries: `stored` is its Tax (`second` false) or Tax2
    // (`second` true) as the old file holds it.
    QVariant Converted(const QVariant& stored, const QVariant& itemId, const QVariant& lineId, bool second) const;

    // A rate stored as a number, in its text form: "0", "8.25"; never the
    // "0.0" that would read as a rate.
    static QString RateText(double rate);

private:
    struct ClassRates {
        std::optional<double> tax, tax2;
    };
    QHash<QString, QString> classOfItem_;  // by the item's key
    QHash<QString, ClassRates> rates_;     // by the class's key
};

}  // namespace qv
