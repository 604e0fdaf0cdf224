/*
 * Lays out the four-column customer page and prints the Customer table on it. PrintCustomerList
 * hands PrintListPages the Form29 screen and a function that runs one query and passes every row
 * on as four cells, so no list of the rows is built here. The captions set in BuildControls are
 * replaced on loading when the language is not English.
 */
#include "customers/customer_list_page.h"

#include "db/table_openers.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/phrases.h"

namespace qv {

void Form29::BuildControls() {
    BuildPage(
        11595, 14880, QStringLiteral("Customer Database"),
        {{"CUSTOMER ID", 360, 1695}, {"CUSTOMER NAME", 2280, 3255}, {"PHONE", 5760, 1695}, {"e-mail", 7680, 2055}});
    ASF = MakeLabel(Frame1, QStringLiteral("ASF"), 0, 0, 1000, 195, ScreenFont(QStringLiteral("Tahoma"), 8.25));
    ASF->hide();
}

void Form29::Form_Load() {
    CenterForm(*this);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form29::TranslateCaptions() {
    Frame1->setTitle(Phrase(QStringLiteral("C.customerDatabase")));
    l1->setText(Phrase(QStringLiteral("C.CompanyName")));
    l7->setText(Phrase(QStringLiteral("DtoE.DateTime")));
    Label1->setText(Phrase(QStringLiteral("C.customerid")));
    Label2->setText(Phrase(QStringLiteral("C.CustomerName")));
    Label3->setText(Phrase(QStringLiteral("PtoPl_G.phone")));
    Label4->setText(Phrase(QStringLiteral("DtoE.Email")));
    Label7->setText(Phrase(QStringLiteral("PtoPl_G.Page")));
    for (QLabel* l : {l1.get(), l7.get(), Label1.get(), Label2.get(), Label3.get(), Label4.get(), Label7.get()})
        FitCaption(l);
    FitFrameCaption(Frame1, ASF);
}

void PrintCustomerList() {
    PrintListPages(screen<Form29>(), [](const ListPageRowSink& add) {
        auto t = OpenCustomer();
        // The four cells follow the order of the headings in BuildControls, and the row indexes
        // follow the select list, so all of these change together. Lname "Smith" and FName "Ann"
        // come out as "Smith, Ann".
        t.db().ForEachRow(QStringLiteral("SELECT customerid, Lname, FName, home, Email FROM Customer ORDER BY rowid"),
                          {}, [&add](const QVariantList& row) {
                              add({row[0].toString(), row[1].toString() + QStringLiteral(", ") + row[2].toString(),
                                   row[3].toString(), row[4].toString()});
                          });
    });
}

}  // namespace qv
