/*
 * Shows the whole employee table for browsing and leads on to the editor or back to the main
 * screen. BuildControls puts up an empty grid; Form_Load then runs the query into a model, hands
 * the model to the grid and, in a language other than English, replaces the captions and headers.
 * That order matters, since TranslateCaptions works on the model it finds in the grid. Nothing
 * here writes to the table: each button unloads this screen and passes control on.
 */
#include "staff/employee_grid.h"

#include <QTableView>

#include "mainscreen/main_screen.h"
#include "staff/browse_grid.h"
#include "staff/employee_editor.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/data_control.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/query_grid.h"

namespace qv {
namespace {

// The translated column headers, by position in the table's column order;
// the rights pass1 .. pass12 (columns 11 to 22) keep their field names.
struct HeaderPhrase {
    int column;
    const char* key;
    const char* appended;
};
// Columns are matched by their position in what "select *" returns, so a field added in the middle
// of the table would put the later headers over the wrong columns.
constexpr HeaderPhrase kHeaders[] = {
    {0, "DtoE.EN", ""},          {1, "DtoE.EFN", ""},           {2, "DtoE.ELN", ""},
    {3, "FtoH.hourly", ""},      {4, "C.Commission", ""},       {5, "DtoE.DeductionNotes", ""},
    {6, "DtoE.deduction", "1"},  {7, "DtoE.deduction", "2"},    {8, "DtoE.deduction", "3"},
    {9, "PtoPl_G.payrate", ""},  {10, "C.Current", ""},         {23, "S.Street", ""},
    {24, "C.city", ""},          {25, "S.State", ""},           {26, "UtoZ.ZPC", ""},
    {27, "FtoH.home", ""},       {28, "C.Cell", ""},            {29, "FtoH.hire", ""},
    {30, "AtoB.birth", ""},      {31, "DtoE.Email", ""},        {32, "C.Comments", ""},
};

}  // namespace

void Form16::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));

    // The grid ends at 120 + 4935 = 5055. In the row at 5580 the left button ends at 1935, the
    // data control runs from 2160 to 6030, and Main Menu starts at 8190 - 120 - 1815 = 6255.
    const BrowseGrid made = MakeBrowseGrid(w, {120, 120, 7935, 4935, 2160, 5580, 3870});
    DataGrid1 = made.grid;
    Adodc1 = made.data;

    MakeCaptionedButton(w, {120, 5580, 1815, 1095}, QStringLiteral("Add, Delete or Update"), ImgCom2, ClkImgCom2,
                        Label30, [this] { ImgCom2_Click(); }, 495);
    MakeCaptionedButton(w, {kDesignWidth - 120 - 1815, 5580, 1815, 1095}, QStringLiteral(" Main Menu"), ImgCom1,
                        ClkImgCom1, Label18, [this] { ImgCom1_Click(); });
}

void Form16::Form_Load() {
    CenterForm(*this);
    auto* model = new QueryGridModel(DataGrid1);
    model->ShowYesNoOf(QStringLiteral("Employee"));
    model->MaskField(QStringLiteral("EmpPass"));
    // Every row in stored order: the order the table gives them.
    model->Run(QStringLiteral("select * from employee order by rowid"));
    ShowBrowseResult(DataGrid1, model);
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form16::TranslateCaptions() {
    Label30->setText(Phrase(QStringLiteral("AtoB.AddDelete")));
    Label18->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    Adodc1->SetCaption(Phrase(QStringLiteral("S.Scrolltable")));
    FitCaption(Label30);
    FitCaption(Label18);
    QAbstractItemModel* model = DataGrid1->model();
    for (const HeaderPhrase& h : kHeaders)
        model->setHeaderData(h.column, Qt::Horizontal,
                             Phrase(QString::fromLatin1(h.key)) + QString::fromLatin1(h.appended));
    // Measured a second time, because ShowBrowseResult fitted the columns while the headers were
    // still the untranslated ones.
    DataGrid1->resizeColumnsToContents();
}

void Form16::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    Form17& editor = screen<Form17>();
    // The editor is loaded while this screen is still up, and shown only after this one is
    // unloaded.
    editor.Load();
    Unload();
    editor.Show();
}

void Form16::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
