#include "appointments/waiting_list.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlRecord>
#include <QTableView>

#include "db/database.h"
#include "db/table_openers.h"
#include "dialogs/input_boxes.h"
#include "mainscreen/main_screen.h"
#include "platform/clock.h"
#include "platform/text.h"
#include "ui/button_designs.h"
#include "ui/caption_fitting.h"
#include "ui/dialog_results.h"
#include "ui/events.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/phrases.h"
#include "ui/query_grid.h"

namespace qv {
namespace {

constexpr int kShownColumns = 4;  // date1, time1, Name, Comments; the rowid after them is hidden

}  // namespace

void Form63::BuildControls() {
    QWidget* w = Window();
    Resize(kDesignWidth, kDesignHeight);
    SetBackColor(w, VbColor(0x00F4ECE5));
    auto* grid = new QTableView(w);
    Place(grid, 120, 120, 7695, 8175);
    grid->setFont(ScreenFont(QStringLiteral("MS Sans Serif"), 8.25));
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->verticalHeader()->hide();  // the guests, not row numbers
    model_ = new QueryGridModel(grid);
    model_->ShowDatesOf(QStringLiteral("WaitList"));
    model_->ShowTimesOf(QStringLiteral("WaitList"));
    grid->setModel(model_);
    // The row shown selected, not the current one: the grid takes its first
    // row as current when it gets the focus, without selecting it.
    QObject::connect(grid->selectionModel(), &QItemSelectionModel::selectionChanged, grid, [this, grid] {
        const QModelIndexList rows = grid->selectionModel()->selectedRows();
        RunHandler([this, rows] { DataGrid1_RowSelected(rows.isEmpty() ? -1 : rows.first().row()); });
    });
    DataGrid1 = grid;
    const auto at = [](int top) { return ButtonPlace{7920, top, 1095, 915}; };
    MakeCaptionedButtons(w, {
                                {&ImgCom2, &ClkImgCom2, &Label37, "Add", at(5160), [this] { ImgCom2_Click(); }},
                                {&ImgCom5, &ClkImgCom5, &Label38, "Delete", at(6120), [this] { ImgCom5_Click(); }},
                                {&ImgCom1, &ClkImgCom1, &Label39, " Main Menu", at(7320), [this] { ImgCom1_Click(); }},
                            });
}

void Form63::Form_Load() {
    CenterForm(*this);
    namePrompt_ = QStringLiteral("Name");
    commentsPrompt_ = QStringLiteral("Comments");
    // The screen opens with what it can show: a list that cannot be read
    // is told and left empty.
    RunHandler([this] { RefreshWaitList(); });
    SelectedWaitListRow = 0;
    if (!LanguageIsEnglish()) TranslateCaptions();
}

void Form63::TranslateCaptions() {
    Label37->setText(Phrase(QStringLiteral("AtoB.Add")));
    Label38->setText(Phrase(QStringLiteral("DtoE.Delete")));
    Label39->setText(Phrase(QStringLiteral("KtoN.MainMenu")));
    for (ClickLabel* l : {Label37.get(), Label38.get(), Label39.get()}) FitCaption(l);
    SetColumnCaptions();
}

void Form63::SetColumnCaptions() {
    const QStringList english = {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Name"),
                                 QStringLiteral("Comments")};
    const QStringList keys = {QStringLiteral("DtoE.Date"), QStringLiteral("TitoT.Time"), QStringLiteral("C.customer"),
                              QStringLiteral("C.Comments")};
    for (int c = 0; c < kShownColumns && c < model_->columnCount(); ++c)
        model_->setHeaderData(c, Qt::Horizontal, LanguageIsEnglish() ? english.at(c) : Phrase(keys.at(c)));
}

void Form63::RefreshWaitList() {
    // Each row keeps its rowid beside the four columns, so that Delete finds
    // the guest shown, whatever other registers did meanwhile.
    model_->Run(QStringLiteral("select *, rowid from waitlist "));
    for (int c = kShownColumns; c < model_->columnCount(); ++c) DataGrid1->setColumnHidden(c, true);
    SetColumnCaptions();
}

void Form63::DataGrid1_RowSelected(int row) {
    // A row no longer shown selected is no longer the one to delete.
    SelectedWaitListRow = row + 1 > 0 ? row + 1 : 0;
}

void Form63::ClearSelection() {
    // The grid shows no row selected either, so that the next Delete needs
    // a row chosen again, even the same one.
    SelectedWaitListRow = 0;
    DataGrid1->selectionModel()->clear();
}

void Form63::ImgCom2_Click() {
    PressButtonPause(ImgCom2, ClkImgCom2);
    const QString name = TextInputBox(namePrompt_);
    QString comments;
    if (!InputBoxCancelled) comments = TextInputBox(commentsPrompt_);
    if (InputBoxCancelled) {
        const QString cancelled = Tr(QStringLiteral("Operation Canceled!"), QStringLiteral("O.OCanceled"), QStringLiteral("!"));
        MsgBox(cancelled, vbCritical, cancelled);
        InputBoxCancelled = false;
        return;
    }
    if (!TrimSpaces(name).isEmpty()) {
        // One reading of the clock: a guest coming at midnight gets the
        // date and the time of the same moment.
        const QDateTime now = Now();
        auto t = OpenWaitList();
        t->AddNew();
        t->SetValue(QStringLiteral("date1"), now.date());
        t->SetValue(QStringLiteral("time1"), now.time());
        t->SetValue(QStringLiteral("Name"), name);
        t->SetValue(QStringLiteral("Comments"), TrimSpaces(comments).isEmpty() ? QStringLiteral("none") : comments);
        t->Update();
        t.Close();
        RefreshWaitList();
    }
    ClearSelection();
}

void Form63::ImgCom5_Click() {
    PressButtonPause(ImgCom5, ClkImgCom5);
    if (SelectedWaitListRow <= 0) {
        MsgBox(Tr(QStringLiteral("Select an item from the table to delete!"), QStringLiteral("S.SAIF"), QStringLiteral("!")),
               vbCritical);
        ClearSelection();
        return;
    }
    const QSqlRecord shown = model_->record(SelectedWaitListRow - 1);
    ClearSelection();
    if (!shown.isEmpty()) {
        // The row still holding what the grid shows: a guest another
        // register deleted meanwhile is not replaced by the row that took
        // its place.
        DbHandle file = OpenDatabase(DatabasePath);
        file.db().Execute(
            QStringLiteral(R"(DELETE FROM "WaitList" WHERE rowid = ?1 AND "date1" IS ?2 AND "time1" IS ?3 )"
                           R"(AND "Name" IS ?4 COLLATE BINARY AND "Comments" IS ?5 COLLATE BINARY)"),
            {shown.value(kShownColumns), shown.value(0), shown.value(1), shown.value(2), shown.value(3)});
    }
    RefreshWaitList();
}

void Form63::ImgCom1_Click() {
    PressButtonPause(ImgCom1, ClkImgCom1);
    Unload();
    ShowMainScreen();
}

}  // namespace qv
