#include "customers/customer_grid.h"

#include <QHeaderView>
#include <QTableView>

#include "customers/customer_list_page.h"
#include "db/db_error.h"
#include "db/schema.h"
#include "db/table_openers.h"
#include "mainscreen/main_screen.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/paged_grid_model.h"
#include "ui/phrases.h"
#include "ui/query_grid.h"

namespace qv {
namespace {

// The column headers in another language, by position in the table's own
// column order; the three comment columns share one phrase.
constexpr const char* kHeaderPhrases[] = {
    "FtoH.FirstName", "KtoN.Ln",     "FtoH.home",  "S.SSBE",     "C.customerid",
    "S.Street",       "KtoN.Middle", "C.city",     "S.State",    "UtoZ.ZPC",
    "C.Country",      "C.Cell",      "UtoZ.work",  "AtoB.birth", "C.customersPicture",
    "DtoE.Email",     "C.Comments",  "C.Comments", "C.Comments",
};

// The fields of the shared Customer table, in its own column order; the
// keys the program keeps for its lookups are no customer data.
QStringList CustomerFields() {
    auto t = OpenCustomer();
    QStringList fields;
    for (int i = 0; i < t->FieldCount(); ++i)
        if (!schema::IsStoredKey(QStringLiteral("Customer"), t->FieldName(i))) fields << t->FieldName(i);
    return fields;
}

}  // namespace

void Form14::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    w->setWindowTitle(QStringLiteral("Restaurant Quorvel"));
    auto* grid = new QTableView(w);
    Place(grid, 120, 120, 10455, 5895);
    grid->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->setDefaultSectionSize(TwipsToPixels(240));
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->horizontalHeader()->setDefaultSectionSize(TwipsToPixels(1400));
    grid->setModel(new PagedGridModel(grid));
    DataGrid1 = grid;
    MakeCaptionedButton(w, {8160, 6240}, QStringLiteral("Print"), ImgCom4, ClkImgCom4, Label21,
                        [this] { ImgCom4_Click(); });
    MakeCaptionedButton(w, {9480, 6240}, QStringLiteral(" Main Menu"), ImgCom1, ClkImgCom1, Label13,
                        [this] { ImgCom1_Click(); });
}

void Form14::Form_Load() {
    CenterForm(*this);
    auto* model = static_cast<PagedGridModel*>(DataGrid1->model());
    // A file that cannot be read is told; the grid stays empty and the
    // screen still leads back to the main menu.
    try {
        const QStringList fields = CustomerFields();
        const QSet<QString> yesNo = YesNoFieldsOf(QStringLiteral("Customer"));
        model->SetColumns(QStringLiteral("Customer"), fields, fields, [yesNo](const QString& field, const QVariant& v) {
            return GridCellText(v, yesNo.contains(field.toLower()));
        });
        model->Fill();
    } catch (const DbError& e) {
        MsgBox(e.text(), vbCritical, QStringLiteral("Error"));
    }
    if (model->rowCount() > 0) DataGrid1->setCurrentIndex(model->index(0, 0));
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form14::TranslateCaptions() {
    Label21->setText(Phrase(QStringLiteral("PmtoR.Print")));
    Label13->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    FitCaption(Label21);
    FitCaption(Label13);
    QAbstractItemModel* model = DataGrid1->model();
    for (int c = 0; c < int(std::size(kHeaderPhrases)) && c < model->columnCount(); ++c)
        model->setHeaderData(c, Qt::Horizontal, Phrase(QLatin1String(kHeaderPhrases[c])));
}

void Form14::ImgCom4_Click() {
    PressButtonPause(ImgCom4, ClkImgCom4);
    PrintCustomerList();
}

void Form14::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
