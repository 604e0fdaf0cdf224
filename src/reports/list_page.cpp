/*
 * Lays out a letter-like page of a company line, a date line and four headed lists, then runs rows
 * through it to the printer. BuildPage makes the controls; PrintListPages reloads the page, fills
 * in its two top lines, chooses the printer and lets the caller's walk push rows in. One set of
 * four lists serves the whole run, printed and emptied each time it fills. Steps wrapped in GoOn
 * may fail without ending the run, while a cancellation gets through.
 */
#include "reports/list_page.h"

#include "completion/cash_drawer.h"
#include "db/table_openers.h"
#include "platform/clock.h"
#include "platform/printer.h"
#include "ui/caption_box.h"
#include "ui/controls.h"
#include "ui/long_job.h"
#include "ui/page_list.h"
#include "ui/printout_outcome.h"
#include "ui/regional.h"

namespace qv {
namespace {

const QString kSans = QStringLiteral("MS Sans Serif");

QLabel* BorderedLabel(QWidget* parent, const QString& text, int left, int top, int width, int height, double points,
                      bool bold, bool centred) {
    QLabel* label = MakeLabel(parent, text, left, top, width, height, ScreenFont(kSans, points, bold));
    label->setFrameShape(QFrame::Box);
    label->setAlignment((centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    SetForeColor(label, Qt::black);
    return label;
}

// One step of a print run: a failure is passed over and the run goes on;
// a run the user called off stops.
template <typename F>
void GoOn(F&& step) {
    try {
        step();
    } catch (const JobCancelled&) {
        // Has to stand ahead of the catch-all, which would otherwise swallow the cancellation and
        // let the run carry on.
        throw;
    } catch (...) {
    }
}

}  // namespace

// Column c fills the c-th heading and the c-th list, so the order of `columns` is the order of the
// texts in a row. A heading ends at 1560 + 255 = 1815 and its list starts at 1800, so their
// borders overlap by 15 twips.
void ListPageScreen::BuildPage(int width, int height, const QString& frameCaption, const Column (&columns)[4]) {
    QWidget* w = Window();
    Resize(width, height);
    SetBackColor(w, Qt::white);
    auto* frame = new QGroupBox(frameCaption, w);
    Place(frame, 0, 0, 11415, 14895);
    frame->setFont(ScreenFont(kSans, 8.25));
    SetBackColor(frame, Qt::white);
    frame->setAutoFillBackground(true);
    Frame1 = frame;
    l1 = BorderedLabel(frame, QStringLiteral("Company name"), 360, 360, 10575, 615, 18, true, true);
    l7 = BorderedLabel(frame, QStringLiteral("Date and time :"), 5640, 1080, 5295, 375, 12, true, false);
    // The shop's name and the date are printed whole inside their boxes, in
    // a smaller font where they must, as the screens show them.
    KeepValueInBox(l1);
    KeepValueInBox(l7);
    Ctl<QLabel>* headings[] = {&Label1, &Label2, &Label3, &Label4};
    Ctl<QListWidget>* lists[] = {&List1, &List2, &List3, &List4};
    const QFont listFont = ScreenFont(kSans, 9.75);
    for (int c = 0; c < 4; ++c) {
        const Column& col = columns[c];
        *headings[c] =
            BorderedLabel(frame, QLatin1String(col.heading), col.left, 1560, col.width, 255, 8.25, false, true);
        *lists[c] = MakePageList(frame, col.left, 1800, col.width, 11820, kListPageRows, listFont);
    }
    Label7 = BorderedLabel(frame, QStringLiteral("Page # 1"), 360, 13920, 4455, 375, 12, true, true);
}

void PrintListPages(ListPageScreen& page, const std::function<void(const ListPageRowSink&)>& walk) {
    LongJob job(QStringLiteral("Printing the list..."));
    page.Unload();  // every run starts from a fresh page
    page.Load();
    QListWidget* lists[] = {page.List1, page.List2, page.List3, page.List4};
    const QString today = ShortDate(Now().date());
    int pageNumber = 1;
    GoOn([&] {
        auto t = OpenLocalSetup();
        if (t->Eof()) return;
        page.l1->setText(t->Text(QStringLiteral("CompanyName")));
        // The date is added to the caption already there, so this relies on the fresh load above:
        // on a used page a second date would follow the first. With no setup record both lines
        // keep their loaded captions.
        page.l7->setText(page.l7->text() + QLatin1Char(' ') + today);
    });
    GoOn([] { SelectReportsPrinter(); });
    const QString told = QStringLiteral("The list \"%1\"").arg(page.Frame1->title());
    if (!PrinterTakes(told)) {
        page.Unload();
        return;
    }
    const auto printPage = [&] {
        // Qt may put off laying out list items, so the layout is forced before the window is
        // printed.
        for (QListWidget* list : lists) list->doItemsLayout();
        GoOn([&] { CurrentPrinter().PrintForm(*page.Window()); });
    };
    // A cancellation leaves the function from here. Any other failure ends the rows, yet those
    // already on the page are still printed below.
    GoOn([&] {
        walk([&](const QStringList& row) {
            job.Progress();
            AddPageRow({lists[0], lists[1], lists[2], lists[3]}, row, kListPageRows, [&] {
                // The count moves on first, but Label7 still shows the old number while the full
                // page prints; it changes only after the lists are emptied.
                ++pageNumber;
                printPage();
                for (QListWidget* list : lists) list->clear();
                page.Label7->setText(QStringLiteral("Page # ") + QString::number(pageNumber));
            });
        });
    });
    printPage();
    GoOn([&] { EndPrintout(told); });
    for (QListWidget* list : lists) list->clear();
    page.Unload();
}

}  // namespace qv
