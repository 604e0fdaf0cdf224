#include "reports/profit_report.h"

#include <QHash>
#include <algorithm>
#include <optional>

#include "db/table_openers.h"
#include "inventory/price_rules.h"
#include "reports/period_lines.h"
#include "reports/report_texts.h"
#include "ui/decimal.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

struct ListedInvoice {
    qint64 number = 0;
    QString numberText;
};

struct InvoiceCost {
    MoneySum finalTotal, supplyTotal;
    bool deposit = false;
};

class Calculation {
public:
    Calculation(const QDate& from, const QDate& to, const ProfitProgress& progress)
        : period_(PeriodParameters(from, to)), progress_(progress) {}

    ProfitFigures Run() {
        auto handle = OpenInvoice();
        Database& db = handle.db();
        ReadInvoices(db);
        Report(25);
        if (!invoices_.isEmpty()) {
            ReadSupplyPrices(db);
            CostLines(db);
        }
        DropDeposits();
        AddUp();
        return std::move(f_);
    }

private:
    void Report(int step) const {
        if (progress_) progress_(step);
    }

    // In the order the table keeps them.
    void ReadInvoices(Database& db) {
        db.ForEachRow(QStringLiteral("SELECT invoiceid FROM Invoice WHERE Date BETWEEN ?1 AND ?2 ORDER BY rowid"),
                      period_, [&](const QVariantList& row) {
                          invoices_.append({row.at(0).toLongLong(), row.at(0).toString()});
                      });
    }

    // The supply price of every item number, its letter case kept. A price
    // that is empty or no number counts as 0.
    void ReadSupplyPrices(Database& db) {
        db.ForEachRow(QStringLiteral("SELECT ItemID, supplyprice FROM Inventory"), {},
                      [&](const QVariantList& row) {
                          supply_.insert(row.at(0).toString(), StoredNumber(row.at(1)).value_or(0));
                      });
    }

    // Every line of the period's invoices in one pass, each invoice's lines
    // together and in stored order.
    void CostLines(Database& db) {
        const QString discount = QStringLiteral("DISCOUNT");
        const QString deposit = DepositItem();
        std::optional<qint64> invoice;
        QStringList soldItems;  // the invoice's lines sold so far that no refund has taken back
        db.ForEachRow(QStringLiteral("SELECT invoiceid, ItemID, price, qty FROM \"Cross\" WHERE invoiceid IN"
                                     " (SELECT invoiceid FROM Invoice WHERE Date BETWEEN ?1 AND ?2)"
                                     " ORDER BY invoiceid, rowid"),
                      period_, [&](const QVariantList& row) {
                          if (invoice != row.at(0).toLongLong()) {
                              invoice = row.at(0).toLongLong();
                              soldItems.clear();
                          }
                          InvoiceCost& cost = costs_[*invoice];
                          const QString item = row.at(1).toString();
                          const double price = StoredNumber(row.at(2)).value_or(0);
                          const double qty = StoredNumber(row.at(3)).value_or(0);
                          if (item == deposit) cost.deposit = true;
                          cost.finalTotal += price;
                          if (item == discount) return;
                          const auto supply = supply_.constFind(item);
                          if (supply == supply_.constEnd()) return;
                          // A refund line (a negated copy of a line the invoice sold)
                          // takes its cost off again; any other line, a coupon's or
                          // a discount's below nothing, costs what its item costs.
                          const bool refund = price < 0 && soldItems.removeOne(item);
                          if (price > 0) soldItems << item;
                          cost.supplyTotal += Decimal(refund ? -qty : qty) * Decimal(RuleSupply(*supply));
                      });
        Report(65);
    }

    void DropDeposits() {
        invoices_.erase(std::remove_if(invoices_.begin(), invoices_.end(),
                                       [&](const ListedInvoice& i) { return costs_.value(i.number).deposit; }),
                        invoices_.end());
    }

    void AddUp() {
        const qsizetype n = invoices_.size();
        for (QStringList* column : {&f_.invoices, &f_.finalTotals, &f_.supplyTotals, &f_.profits})
            column->reserve(n);
        struct Row {
            const ListedInvoice* invoice;
            double finalTotal, supplyTotal, profit;
        };
        QList<Row> rows;
        rows.reserve(n);
        MoneySum finalSum, supplySum, profitSum;
        for (const ListedInvoice& invoice : invoices_) {
            const InvoiceCost cost = costs_.value(invoice.number);
            // The final totals as the rows show them; the costs exactly, each
            // being the cost of its items at their supply prices.
            rows.append({&invoice, cost.finalTotal.Money(), cost.supplyTotal.Money(), 0});
            finalSum += rows.last().finalTotal;
            supplySum += cost.supplyTotal.Sum();
        }
        Report(35);
        // The profit of the amounts as they are shown; what was sold for
        // less than nothing is its own profit.
        for (Row& row : rows) {
            row.profit = row.finalTotal < 0 ? row.finalTotal
                                            : (Decimal(row.finalTotal) - Decimal(row.supplyTotal)).Money();
            profitSum += row.profit;
        }
        f_.finalSum = finalSum.Money();
        f_.supplySum = supplySum.Money();
        f_.profitSum = profitSum.Money();
        Report(50);
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.invoice->number < b.invoice->number; });
        Report(75);
        for (const Row& row : rows) {
            f_.invoices.append(row.invoice->numberText);
            f_.finalTotals.append(AmountText(row.finalTotal));
            f_.supplyTotals.append(AmountText(row.supplyTotal));
            f_.profits.append(AmountText(row.profit));
        }
    }

    const QVariantList period_;
    const ProfitProgress& progress_;
    QList<ListedInvoice> invoices_;
    QHash<QString, double> supply_;
    QHash<qint64, InvoiceCost> costs_;
    ProfitFigures f_;
};

}  // namespace

QString DepositItem() {
    return (LanguageIsEnglish() ? QStringLiteral("DEPOSIT") : Phrase(QStringLiteral("DtoE.deposit"))) +
           QStringLiteral(" =>");
}

ProfitFigures CalculateProfitReport(const QDate& from, const QDate& to, const ProfitProgress& progress) {
    return Calculation(from, to, progress).Run();
}

}  // namespace qv
