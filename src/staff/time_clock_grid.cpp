/*
 * Lists the whole TimeClock table and leads on to the entry editor or back to the main screen.
 * BuildControls makes the grid and its data control together, Form_Load puts a query model behind
 * them, and translation follows because the headers are kept in that model. Neither button looks
 * at the selected row: the editor asks for the date and number itself.
 */
#include "staff/time_clock_grid.h"

#include <QTableView>

#include "mainscreen/main_screen.h"
#include "staff/browse_grid.h"
#include "staff/time_clock_editor.h"
#include "ui/caption_fitting.h"
#include "ui/controls.h"
#include "ui/data_control.h"
#include "ui/helpers.h"
#include "ui/phrases.h"
#include "ui/query_grid.h"

namespace qv {

void Form18::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));

    const BrowseGrid made = MakeBrowseGrid(w, {60, 60, 10695, 3975, 60, 4200, 3870});
    DataGrid1 = made.grid;
    Adodc1 = made.data;

    // Both buttons are placed from the right edge in steps of 1335 + 120 = 1455: Edit at 8010 and
    // Main Menu at 9465, which ends at 10800 and leaves a margin of 120.
    MakeCaptionedButton(w, {kDesignWidth - 2 * (1335 + 120), 4080, 1335, 975}, QStringLiteral("Edit"), ImgCom2,
                        ClkImgCom2, Label21, [this] { ImgCom2_Click(); });
    MakeCaptionedButton(w, {kDesignWidth - 1335 - 120, 4080, 1335, 975}, QStringLiteral(" Main Menu"), ImgCom1,
                        ClkImgCom1, Label13, [this] { ImgCom1_Click(); });
}

void Form18::Form_Load() {
    CenterForm(*this);
    auto* model = new QueryGridModel(DataGrid1);
    model->ShowDatesOf(QStringLiteral("TimeClock"));
    // Years of punches: the first rows show at once, the rest follow.
    model->RunReadingOnLater(QStringLiteral("select * from timeclock order by date,in1"));
    ShowBrowseResult(DataGrid1, model);
    // Has to follow ShowBrowseResult, since TranslateCaptions reaches the headers through
    // DataGrid1->model().
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form18::TranslateCaptions() {
    Adodc1->SetCaption(Phrase(QStringLiteral("S.Scrolltable")));
    Label21->setText(Phrase(QStringLiteral("DtoE.edit")));
    Label13->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    FitCaption(Label21);
    FitCaption(Label13);
    // The headers by position: the number, the day, then In and Out 1 to 3.
    QAbstractItemModel* model = DataGrid1->model();
    model->setHeaderData(0, Qt::Horizontal, Phrase(QStringLiteral("DtoE.EN")));
    model->setHeaderData(1, Qt::Horizontal, Phrase(QStringLiteral("DtoE.DateTime")));
    // Pair 1 heads columns 2 and 3, pair 3 columns 6 and 7. The positions rest on the column order
    // of the table, as the query selects *; a column put in between would shift the headings.
    for (int pair = 1; pair <= 3; ++pair) {
        model->setHeaderData(2 * pair, Qt::Horizontal, Phrase(QStringLiteral("I.In")) + QString::number(pair));
        model->setHeaderData(2 * pair + 1, Qt::Horizontal, Phrase(QStringLiteral("O.Out")) + QString::number(pair));
    }
    // Measured again after the headers are set, since a translated heading can be wider than the
    // one it replaces.
    DataGrid1->resizeColumnsToContents();
}

// Unload comes last, once the editor stands in this screen's place.
void Form18::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    Form26& editor = screen<Form26>();
    editor.Load();
    editor.Show();
    Unload();
}

void Form18::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    ShowMainScreen();
    Unload();
}

}  // namespace qv
