#pragma once
// The coupon designer under test: the real Form59 on a fresh data folder,
// its line fields filled as a user would, and the coupon tables read back.

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <optional>

#include "coupons/coupon_designer.h"
#include "db/database.h"
#include "db/table_openers.h"
#include "support/modal_answers.h"
#include "support/screen_fixture.h"
#include "ui/msgbox_recorder.h"

namespace qv::test {

// A line's fields as typed; the defaults make a valid line.
struct LineFields {
    QString number = "1", text = "none", font = "Tahoma", size = "10", colour = "0", style = "Regular", effect = "none",
            alignment = "Left", spacing = "1";
};

struct StoredCoupon {
    QString name, code;
    double size, price, percentage;
    QString alignment;
};

class CouponTest : public ScreenTest {
protected:
    static Form59& D() { return screen<Form59>(); }

    static void Fill(const LineFields& f) {
        Form59& d = D();
        d.Text17->setText(f.number);
        d.Text14->setText(f.text);
        d.Combo6->setEditText(f.font);
        d.Text15->setText(f.size);
        d.Combo3->setEditText(f.colour);
        d.Combo4->setEditText(f.style);
        d.Combo5->setEditText(f.effect);
        d.Combo7->setEditText(f.alignment);
        d.Text13->setText(f.spacing);
    }
    static void AddLine(const LineFields& f) {
        Fill(f);
        D().ImgCom7_Click();
    }
    // A coupon's name, code and price discount typed, and lines numbered 1.. with these texts.
    static void Design(const QString& name, const QString& code, const QString& price,
                       const QStringList& texts = {"first line"}) {
        Form59& d = D();
        d.ImgCom3_Click();
        d.Combo2->setEditText(name);
        d.Text12->setText(code);
        d.Text4->setText(price);
        for (int i = 0; i < texts.size(); ++i) AddLine({.number = QString::number(i + 1), .text = texts.at(i)});
    }
    static void Save() {
        ClearRecordedMsgBoxes();
        D().ImgCom5_Click();
    }

    // The lines as the lists hold them, each as its nine texts.
    static QList<QStringList> ListedLines() {
        QList<QStringList> lines;
        const auto lists = D().LineLists();
        for (int i = 0; i < lists[0]->count(); ++i) {
            QStringList line;
            for (QListWidget* list : lists) line << list->item(i)->text();
            lines << line;
        }
        return lines;
    }
    static QStringList Column(int c) {
        QStringList texts;
        QListWidget* list = D().LineLists()[c];
        for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
        return texts;
    }
    static QStringList Names() {
        QStringList names;
        for (int i = 0; i < D().Combo2->count(); ++i) names << D().Combo2->itemText(i);
        return names;
    }

    static std::optional<StoredCoupon> Stored(const QString& exactName) {
        auto t = OpenCoupons();
        if (!t->FindFirst(R"("cpnname" = ?1 COLLATE BINARY)", {exactName})) return std::nullopt;
        return StoredCoupon{t->Text("cpnname"),      t->Text("cpncode"),           t->Number("brcdfntsize"),
                            t->Number("pricedscnt"), t->Number("percentagedscnt"), t->Text("barcodeAlignment")};
    }
    static int CouponRows() {
        auto t = OpenCoupons();
        return t.db().SelectValue(R"(SELECT count(*) FROM "Coupons")").toInt();
    }
    // The stored lines of a name (exact), in stored order, each as
    // lineNo, lntext, fntname, fntsize, fntcolor, fntstyle, fnteffect,
    // txtalignment, LineSpacing.
    static QList<QStringList> StoredLines(const QString& exactName) {
        auto t = OpenCouponLines();
        QList<QStringList> lines;
        for (const QVariantList& row : t.db().SelectRows(
                 R"(SELECT "lineNo", "lntext", "fntname", "fntsize", "fntcolor", "fntstyle", "fnteffect",
                           "txtalignment", "LineSpacing" FROM "CouponLines" WHERE "cpnname" = ?1 COLLATE BINARY
                    ORDER BY rowid)",
                 {exactName})) {
            QStringList line;
            for (const QVariant& v : row) line << v.toString();
            lines << line;
        }
        return lines;
    }
    static void Sql(const QString& sql, const QVariantList& params = {}) {
        auto t = OpenCoupons();
        t.db().Execute(sql, params);
    }

    static QStringList Messages() { return MessageTexts(); }
};

}  // namespace qv::test
