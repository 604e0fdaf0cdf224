// A coupon stored and read back: " Save Coupon" with its tests, and the
// designer's save, load and delete. A coupon is known by its name (trimmed,
// letter case ignored) and kept in two tables of the shared file: one row in
// Coupons, its printed lines in CouponLines in the order of the lists.

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>

#include "coupons/coupon_designer.h"
#include "coupons/coupon_ranges.h"
#include "db/key_index.h"
#include "dialogs/yes_no_box.h"
#include "discounts/coupon_codes.h"
#include "platform/code39.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "ui/changed_elsewhere.h"
#include "ui/click_label.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/regional.h"
#include "ui/sorted_lists.h"

namespace qv {
namespace {

// The condition on a table's rows of the coupon named ?1.
QString NameMatch(const QString& table) { return KeyMatchSql(table, QStringLiteral("cpnname"), QStringLiteral("?1")); }

void ShowError(const QString& english, const char* phrase) {
    MsgBox(Tr(english, QLatin1String(phrase), QStringLiteral("!")), vbCritical,
           Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
}

void ShowInformation(const QString& text) {
    MsgBox(text, vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
}

// A number box as it is stored: the number it holds, or the field's default.
double StoredNumber(QLineEdit* box, double otherwise) {
    return ParseNumber(TrimSpaces(box->text())).value_or(otherwise);
}

// The price discount as the register shows it, in DecimalPlaces decimals.
double StoredPriceDiscount(QLineEdit* box) { return ParseMoney(box->text()).value_or(0); }

// The list columns in the order CouponLines takes them after the name.
const char* const kLineFields[Form59::kLineColumns] = {
    "lineNo", "lntext", "fntname", "fntsize", "fntcolor", "fntstyle", "fnteffect", "txtalignment", "LineSpacing"};

QString LineFieldList() {
    QStringList fields;
    for (const char* f : kLineFields) fields << QStringLiteral("\"%1\"").arg(QLatin1String(f));
    return fields.join(QStringLiteral(", "));
}

QStringList LineFields() {
    QStringList fields;
    for (const char* f : kLineFields) fields << QLatin1String(f);
    return fields;
}

// The coupon row's columns the designer shows and writes, the name first.
QStringList CouponFields() {
    return {QStringLiteral("cpnname"),         QStringLiteral("cpncode"),         QStringLiteral("brcdfntsize"),
            QStringLiteral("pricedscnt"),      QStringLiteral("percentagedscnt"), QStringLiteral("barcodeAlignment")};
}

}  // namespace

// ---- Save Coupon --------------------------------------------------------------

void Form59::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    if (!CouponCanBeSaved() || !BarcodeAccepted()) return;
    const StoredState state = SaveCoupon();
    if (state != StoredState::Unchanged) return ShowStoredCouponAgain(state);
    ShowInformation(Tr(QStringLiteral("Info updated succesfully!"), QStringLiteral("I.IUS")));
    ImgCom3_Click();
}

void Form59::ShowStoredCouponAgain(StoredState state, ShownRecordUse use) {
    const QString name = TrimSpaces(Combo2->currentText());
    // The coupon as stored now (one stored under a new name joins the list);
    // a deleted one leaves the designer reset under its name.
    ListNameIfStored(name);
    LoadCoupon();
    TellChangedElsewhere(state, QStringLiteral("The coupon \"%1\"").arg(name), use);
}

QString Form59::CodeToStore() {
    const QString code = TrimSpaces(Text12->text());
    return code.isEmpty() ? TrimSpaces(Combo2->currentText()) : code;
}

bool Form59::CouponCanBeSaved() {
    // The code the register will ring up must not be an item's number.
    const QString code = CodeToStore();
    if (!code.isEmpty()) {
        auto inventory = OpenInventory();
        const bool isItem = inventory->FindFirstKey(QStringLiteral("ItemID"), code);
        inventory.Close();
        if (isItem) {
            ShowError(QStringLiteral(
                          "You cannot create a coupon using a Coupon Code that matches an ItemID in your inventory!"),
                      "UtoZ2.YCCAC");
            Text12->setFocus();
            return false;
        }
    }
    if (!ExternalMode() && List5->count() == 0) {
        ShowError(QStringLiteral("You cannot save a coupon without any lines (please create some lines)!"),
                  "UtoZ2.YCS");
        return false;
    }
    const auto price = ParseNumber(Text4->text()), percentage = ParseNumber(Text6->text());
    const auto refuseDiscount = [](QLineEdit* box, const QString& text) {
        // In English in every language, like the other messages no phrase was made for.
        MsgBox(text, vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        box->setFocus();
        return false;
    };
    // The price discount as it is stored: 0.004 is no discount.
    if (!price || !percentage || (RoundMoney(*price) <= 0 && *percentage <= 0)) {
        ShowError(QStringLiteral("Please enter either a proper percentage or a proper amount based discount!"),
                  "P2.PEEA");
        Text4->setFocus();
        return false;
    }
    // No discount the register would refuse is stored.
    if (!PriceDiscountInRange(*price))
        return refuseDiscount(Text4, QStringLiteral("The Price Discount must be an amount below %1 either way!")
                                         .arg(AmountLimitText()));
    if (!PercentageInRange(*percentage))
        return refuseDiscount(Text6, RangeMessage(QStringLiteral("Percentage Discount"), 0, kLargestPercentage));
    const QString name = TrimSpaces(Combo2->currentText());
    if (name.isEmpty() || name == NamePrompt()) {
        ShowError(QStringLiteral("Please input the name of the coupon here!"), "P2.PITN");
        Combo2->setFocus();
        return false;
    }
    // A code the register never takes for a coupon makes a coupon that
    // never rings up.
    if (IsNeverACoupon(code)) {
        MsgBox(QStringLiteral("The register never takes the Coupon Code %1 for a coupon (it is the number printed on "
                              "sample packaging). Please enter another Coupon Code!")
                   .arg(code),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        Text12->setFocus();
        return false;
    }
    // The register takes the first coupon with a code: a second coupon with
    // the same code would never ring up (the designer's default code is the
    // example coupon's).
    if (!code.isEmpty()) {
        auto coupons = OpenCoupons();
        const QVariant other = coupons.db().SelectValue(
            QStringLiteral(R"(SELECT "cpnname" FROM "Coupons" WHERE qv_key("cpncode") = qv_key(?2) AND NOT (%1)
                              ORDER BY rowid LIMIT 1)")
                .arg(NameMatch(QStringLiteral("Coupons"))),
            {name, code});
        coupons.Close();
        if (other.isValid()) {
            // No phrase says this: in another language the code and the
            // coupon that has it, and the prompt to fill in the code.
            MsgBox(LanguageIsEnglish()
                       ? QStringLiteral("The Coupon Code %1 is already the code of the coupon \"%2\": the register "
                                        "would ring up that coupon. Please enter another Coupon Code!")
                             .arg(code, other.toString())
                       : QStringLiteral("%1 %2: \"%3\"!\n%4!")
                             .arg(Phrase(QStringLiteral("C.Code")), code, other.toString(),
                                  Phrase(QStringLiteral("FtoH2.FITC"))),
                   vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
            Text12->setFocus();
            return false;
        }
    }
    return true;
}

bool Form59::BarcodeAccepted() {
    // A code Code 39 cannot draw prints as text that no scanner reads; the
    // shop may want it so (a code typed in at the register).
    const QStringList without = TextsWithoutSymbol({CodeToStore()});
    if (without.isEmpty()) return true;
    if (YesNoBox(QStringLiteral("A Code 39 barcode cannot hold the Coupon Code \"%1\" (it holds digits, capital "
                                "letters, the blank and -.$/+%): the printed coupons will show the code as text, "
                                "which a scanner cannot read. Save the coupon all the same?")
                     .arg(without.first())) == QLatin1String("vbYes"))
        return true;
    Text12->setFocus();
    return false;
}

// ---- storage ------------------------------------------------------------------

StoredState Form59::SaveCoupon() {
    const QString name = TrimSpaces(Combo2->currentText());
    const QString alignment = TrimSpaces(Combo1->currentText());
    const bool sideways = KeyOf(alignment) == KeyOf(LeftWord) || KeyOf(alignment) == KeyOf(RightWord);
    const QVariantList row = {name,
                              CodeToStore(),
                              StoredNumber(Text5, 10),
                              StoredPriceDiscount(Text4),
                              StoredNumber(Text6, 0),
                              sideways ? alignment : CenterWord};
    const bool withLines = !ExternalMode();
    const auto lists = LineLists();

    // The coupon loaded is saved only as it was loaded. A name the designer
    // never loaded nor listed is a new coupon: one stored under it meanwhile
    // is another register's.
    const bool loaded = !loaded_.IsEmpty() && KeyOf(loadedName_) == KeyOf(name);
    const bool listed = NameListed(name);

    auto coupons = OpenCoupons();
    Database& db = coupons.db();
    bool existed = false;
    StoredState state = StoredState::Unchanged;
    // The coupon row and its lines are one: a failure leaves the stored
    // coupon as it was.
    InOneTransaction(db, [&] {
        const QString coupon = NameMatch(QStringLiteral("Coupons"));
        if (loaded) {
            // Read as loaded, the coupon's rows are those loaded.
            state = loaded_.Now(db);
            existed = !loaded_.Rows(0).isEmpty();
        } else {
            existed = db.SelectValue(QStringLiteral(R"(SELECT count(*) FROM "Coupons" WHERE %1)").arg(coupon), {name})
                          .toInt() > 0;
            if (!listed && existed) state = StoredState::Changed;
        }
        if (state != StoredState::Unchanged) return;
        if (existed) {
            db.Execute(QStringLiteral(R"(UPDATE "Coupons" SET "cpnname" = ?2, "cpncode" = ?3, "brcdfntsize" = ?4,
                                         "pricedscnt" = ?5, "percentagedscnt" = ?6, "barcodeAlignment" = ?7
                                         WHERE %1)")
                           .arg(coupon),
                       QVariantList{name} + row);
        } else {
            db.Execute(QStringLiteral(R"(INSERT INTO "Coupons" ("cpnname", "cpncode", "brcdfntsize", "pricedscnt",
                                         "percentagedscnt", "barcodeAlignment") VALUES (?1, ?2, ?3, ?4, ?5, ?6))"),
                       row);
        }
        if (!withLines) return;  // an external coupon keeps the lines it has
        // Whatever lines the name had (an earlier coupon's left behind too)
        // give way to the lists'.
        db.Execute(
            QStringLiteral(R"(DELETE FROM "CouponLines" WHERE %1)").arg(NameMatch(QStringLiteral("CouponLines"))),
            {name});
        const QString insert = QStringLiteral(R"(INSERT INTO "CouponLines" ("cpnname", %1) VALUES (?1, ?2, ?3, ?4,
                                                 ?5, ?6, ?7, ?8, ?9, ?10))")
                                   .arg(LineFieldList());
        for (int i = 0; i < List5->count(); ++i) {
            QVariantList values = {name};
            for (QListWidget* list : lists) values << list->item(i)->text();
            db.Execute(insert, values);
        }
    });
    coupons.Close();
    if (state != StoredState::Unchanged) return state;
    // Listed as stored: blanks typed before the name would sort it to the top.
    if (!existed) AddSortedItem(Combo2, name);
    return state;
}

void Form59::LoadCoupon() {
    ResetLineFields();
    for (QListWidget* list : LineLists()) list->clear();
    Text12->setText(kDefaultCode);
    Text5->setText(QStringLiteral("10"));
    Combo1->setEditText(LeftWord);
    Text4->setText(QStringLiteral("0"));
    Text6->setText(QStringLiteral("0"));
    RTB1->clear();

    // Once, however often the list holds the name.
    couponFound_ = false;
    loaded_.Clear();
    loadedName_.clear();
    const QString name = Combo2->currentText();
    if (!NameListed(name)) return;

    auto coupons = OpenCoupons();
    Database& db = coupons.db();
    // What is shown is what Save rests on: the coupon's row and its lines,
    // as read here.
    loadedName_ = name;
    loaded_.ReadRows(db, QStringLiteral("Coupons"), CouponFields(), NameMatch(QStringLiteral("Coupons")), {name});
    loaded_.ReadRows(db, QStringLiteral("CouponLines"), LineFields(), NameMatch(QStringLiteral("CouponLines")), {name});
    coupons.Close();
    for (const QVariantList& r : loaded_.Rows(0)) {
        couponFound_ = true;
        Text12->setText(r.value(2).toString());
        Text5->setText(NumberText(r.value(3).toDouble()));
        Text4->setText(NumberText(r.value(4).toDouble()));
        Text6->setText(NumberText(r.value(5).toDouble()));
        Combo1->setEditText(r.value(6).toString());
    }
    const auto lists = LineLists();
    // The lines as they were written: never sorted here.
    for (const QVariantList& line : loaded_.Rows(1))
        for (int c = 0; c < kLineColumns; ++c) lists[c]->addItem(line.value(c + 1).toString());

    if (List5->count() == 0) {
        ShowLineGroup(false);
    } else {
        PreviewCoupon();
        ShowLineGroup(true);
    }
}

bool Form59::DeleteCoupon() {
    const QString name = Combo2->currentText();
    // The coupon loaded is deleted only as it was loaded: an edit another
    // register made since is never thrown away. A name typed and not loaded
    // names whatever coupon has it.
    const bool loaded = !loaded_.IsEmpty() && KeyOf(loadedName_) == KeyOf(name);
    auto coupons = OpenCoupons();
    Database& db = coupons.db();
    bool found = false;
    StoredState state = StoredState::Unchanged;
    InOneTransaction(db, [&] {
        if (loaded) {
            state = loaded_.Now(db);
            if (state != StoredState::Unchanged) return;
        }
        found =
            db.Execute(QStringLiteral(R"(DELETE FROM "Coupons" WHERE %1)").arg(NameMatch(QStringLiteral("Coupons"))),
                       {name}) > 0;
        if (found)
            db.Execute(
                QStringLiteral(R"(DELETE FROM "CouponLines" WHERE %1)").arg(NameMatch(QStringLiteral("CouponLines"))),
                {name});
    });
    coupons.Close();
    if (state != StoredState::Unchanged) {
        ShowStoredCouponAgain(state, ShownRecordUse::Delete);
        return state == StoredState::Deleted;
    }
    if (found) {
        // Gone from here: saving the name again makes a new coupon.
        loaded_.Clear();
        loadedName_.clear();
        ShowInformation(
            Tr(QStringLiteral("Data Deleted Succesfully!"), QStringLiteral("DtoE.DataDeleted"), QStringLiteral("!")));
    } else {
        ShowError(QStringLiteral("The user chose not to delete the data or the data was not found in the database; "
                                 "therefore it was not deleted !"),
                  "O.OCanceled");
    }
    return true;
}

}  // namespace qv
