#pragma once
// The customer records editor offscreen over a small customer file: rows
// stored as another program or an earlier register left them, the editor's
// boxes typed as a cashier types, the rows read back afterwards.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "customers/customer_editor.h"
#include "db/table_openers.h"
#include "support/screen_fixture.h"
#include "support/modal_answers.h"

namespace qv::test {

// The customer file as the tests store and read it.
struct CustomerFileHelpers {
    // A stored row: the columns given, the rest as the table's defaults
    // leave them (Null where the table has no default).
    static void Store(const QVariantMap& columns) {
        auto t = OpenCustomer();
        t->AddNew();
        for (auto c = columns.begin(); c != columns.end(); ++c) t->SetValue(c.key(), c.value());
        t->Update();
    }
    // A customer as the editor itself would have stored it.
    static void StoreCustomer(int id, const QString& first, const QString& last, const QVariantMap& more = {}) {
        QVariantMap row{{"customerid", id}, {"FName", first}, {"Lname", last},
                        {"Email", "none"},  {"Comments", "none"}, {"specialssent", 0}};
        for (auto c = more.begin(); c != more.end(); ++c) row.insert(c.key(), c.value());
        Store(row);
    }

    // Every column of the first row with this number, by column name.
    static QVariantMap Row(const QString& id) {
        auto t = OpenCustomer();
        QVariantMap row;
        if (!t->FindFirst("trim(customerid) = ?1", {id})) return row;
        for (int i = 0; i < t->FieldCount(); ++i) row.insert(t->FieldName(i), t->Value(t->FieldName(i)));
        return row;
    }
    static int RowCount() {
        auto t = OpenCustomer();
        return t.db().SelectValue("SELECT count(*) FROM Customer").toInt();
    }
    static long CustNum() {
        auto t = OpenSetup();
        return long(t->Number("CustNum"));
    }
    static void SetCustNum(long n) {
        auto t = OpenSetup();
        t->Edit();
        t->SetValue("CustNum", qlonglong(n));
        t->Update();
    }
};

class CustomerTest : public ScreenTest, public CustomerFileHelpers {
protected:
    Form21& E() {
        Form21& f = screen<Form21>();
        f.Load();
        return f;
    }

    // Keys typed into a box as the register's keyboard types them; a letter
    // beyond ASCII comes as the keyboard's text, without a key code.
    static void Type(QWidget* box, const QString& keys) {
        for (const QChar c : keys) {
            if (c.unicode() < 0x80)
                QTest::keyClick(box, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The box's text with its selection in angle brackets: "sm<alley>".
    static QString Shown(QLineEdit* box) {
        const QString text = box->text();
        if (!box->hasSelectedText()) return text;
        const int start = box->selectionStart();
        const int length = int(box->selectedText().size());
        return text.left(start) + "<" + text.mid(start, length) + ">" + text.mid(start + length);
    }

    static QStringList Entries(QComboBox* box) {
        QStringList entries;
        for (int i = 0; i < box->count(); ++i) entries << box->itemText(i);
        return entries;
    }

    // Whether the editor offers Submit (adding) or Update and Delete (found).
    bool Adding() {
        return !E().ImgCom1->isHidden() && !E().Label24->isHidden() && E().ImgCom2->isHidden() &&
               E().Label36->isHidden() && E().ImgCom7->isHidden() && E().Label38->isHidden();
    }
    bool Found() {
        return E().ImgCom1->isHidden() && E().Label24->isHidden() && !E().ImgCom2->isHidden() &&
               !E().Label36->isHidden() && !E().ImgCom7->isHidden() && !E().Label38->isHidden();
    }
    bool Business() { return !E().ImgOpt2->isHidden() && E().ImgOpt1->isHidden() && E().Text1->isHidden(); }

    static QStringList Messages() { return MessagePrompts(); }
};

}  // namespace qv::test
