// The main screen in the chosen language: menus, button and field labels and
// the ticket grid's headers from the loaded phrases.

#include <QAction>
#include <QLabel>
#include <QTableView>

#include "ui/caption_fitting.h"
#include "language/translation.h"
#include "mainscreen/form1.h"

namespace qv {
namespace {

// Puts the loaded phrases of the chosen language on the main screen. Two tables pair a control's
// name with a phrase key, and a third holds the keys of the grid's column heads. TZ() first loads
// the phrases and then calls TZForm1(), which walks the tables, finds each control by its name and
// sets its text. The labels are fitted in a second pass, when their texts are final.
struct Caption {
    const char* control;
    const char* phrase;
};

// "Data" and its "Import from Excel" share one phrase, as they always have.
constexpr Caption kMenuCaptions[] = {
    {"Inv", "I.inventory"},
    {"FInv", "FtoH.Fill"},
    {"BrwsInv", "AtoB.BrowseNonConfidential"},
    {"bcid", "AtoB.BrowseConfidential"},
    {"ins", "I.is"},
    {"CD", "C2.CDesigner"},
    {"CR", "C2.CR"},
    {"CPrnt", "C2.cp"},
    {"rpts", "PmtoR.Reports"},
    {"mr", "C.CRGR"},
    {"cdb", "C.CashDrawerBalance"},
    {"pr", "PmtoR.ProfitReports"},
    {"btr", "AtoB.BusinessTraffic"},
    {"lsr", "KtoN.lsr"},
    {"cstrep", "C.CustomizedReports"},
    {"Stp", "S.setup"},
    {"ri", "KtoN.Mainsetup"},
    {"Hs", "H2.HardwareSetup"},
    {"Gi", "FtoH.General"},
    {"rds", "I.IRS"},
    {"rss", "PmtoR.Regional"},
    {"qmb", "PmtoR.qmb"},
    {"omb", "O.omb"},
    {"scrt", "S.Security"},
    {"rdfv", "PmtoR.RFV"},
    {"hst", "FtoH.History"},
    {"pi", "PmtoR.RPI"},
    {"lpi", "KtoN.Lookup"},
    {"PLI", "P2.PLI"},
    {"mm", "KtoN.ManagersMenu"},
    {"ref", "PmtoR.Refund"},
    {"tor", "O.OCD"},
    {"et", "DtoE.et"},
    {"tct", "TitoT.tct"},
    {"cp", "C.CalculatePay"},
    {"tc", "TitoT.timeclock"},
    {"cust", "C.customer"},
    {"ap", "AtoB.appointments"},
    {"wwl", "UtoZ.WIWL"},
    {"ci", "C.CustomerSearch"},
    {"MLS", "KtoN.mailingLists"},
    {"bcd", "AtoB.BrowseCustomer"},
    {"cc", "C.customerCredit"},
    {"Acc", "AtoB.accounting"},
    {"id", "I.Data"},
    {"ix", "I.Data"},
    {"ud", "UtoZ.Upgrade"},
    {"Rd", "R2.repair"},
    {"abt", "AtoB.About"},
    {"hlp", "O.OH"},
    {"ext", "DtoE.Exit"},
};

// In the order they are set and then fitted.
constexpr Caption kLabelCaptions[] = {
    {"Label24", "DtoE.DeleteLine"}, {"Label25", "DtoE.editprice"}, {"Label26", "C.Custom"},
    {"Label27", "C.Clear"},         {"Label28", "C.ClearAll"},     {"LblCom9", "DtoE.Discount"},
    {"Label7", "TtoTh.Tender"},     {"Label29", "KtoN.LogOut"},    {"Label30", "O.OSK"},
    {"Label31", "FtoH.floor"},      {"Label22", "PtoPl_G.POD"},    {"Label21", "S.sc"},
    {"Label20", "TitoT.TR"},        {"Label8", "KtoN.line"},       {"Label2", "I.Item"},
    {"Label9", "PmtoR.qty"},        {"Label23", "TtoTh.TES"},      {"Label16", "C.Cash"},
    {"Label17", "C.Charge"},        {"Label18", "C.Check"},        {"Label19", "KtoN.MultipleFunding"},
    {"Label5", "UtoZ.UIT"},         {"Label4", "TtoTh.TIT"},       {"Label6", "FtoH.gt"},
};

// The position is the column number: "KtoN.line" heads column 0 and "PmtoR.price" column 4.
// TZForm1() counts to a literal 5, so a header added here has to be counted there too.
constexpr const char* kGridHeaders[] = {"KtoN.line", "DtoE.Description", "PmtoR.qty", "I.ItemID", "PmtoR.price"};

}  // namespace

void Form1::TZ() {
    LoadLanguagePhrases();
    TZForm1();
}

void Form1::TZForm1() {
    // MenuEntry() gives null for a name the menu bar does not have, and such a row is passed over.
    for (const Caption& c : kMenuCaptions)
        if (QAction* entry = MenuEntry(QLatin1String(c.control))) entry->setText(Phrase(QLatin1String(c.phrase)));
    // Unlike the menu entries, a label is used without a null check, so a name in this table must
    // be one that BuildControls() registers.
    for (const Caption& c : kLabelCaptions) {
        QString text = Phrase(QLatin1String(c.phrase));
        // The same phrase heads column 0 of the grid, where no colon belongs, so the colon is
        // added here and not in the phrase.
        if (qstrcmp(c.control, "Label8") == 0) text += QLatin1Char(':');
        ControlAs<QLabel>(QLatin1String(c.control))->setText(text);
    }
    // The grid has a model only after ConnectSaleEntry(), so the controls must be built before the
    // headers are set.
    for (int column = 0; column < 5; ++column)
        DataGrid1->model()->setHeaderData(column, Qt::Horizontal, Phrase(QLatin1String(kGridHeaders[column])));
    for (const Caption& c : kLabelCaptions) FitCaption(ControlAs<QLabel>(QLatin1String(c.control)));
}

}  // namespace qv
