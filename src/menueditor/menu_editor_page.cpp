// The page shown under the tab strip: each slot's caption and picture as the
// sale screen will show them, from the first row of the sub-menu's page in
// each page table. A table without that row leaves its slots as they were;
// no slot is ever hidden, so that an empty one can still be filled.

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "db/table_openers.h"
#include "menueditor/menu_editors.h"
#include "platform/text.h"
#include "ui/picture_files.h"

namespace qv {

bool MenuEditor::FindPageRow(Recordset& rs, const QString& menu, int page) {
    return rs.FindFirst(QStringLiteral(R"("Menu" = ?1 COLLATE BINARY AND "Page" = ?2)"), {menu, page});
}

void MenuEditor::ShowMenuPage() {
    Text5->setText(QString::number(mainMenuNum));
    FillPage(MainSubMenu, mainMenuNum);
}

void MenuEditor::GoToPage(const QString& menu, int page) {
    mainMenuNum = page;
    Text5->setText(QString::number(mainMenuNum));
    FillPage(menu, mainMenuNum);
}

void MenuEditor::ShowLastPageAsStored(const QString& menu, int last) {
    if (last == 0) return StartOver();
    GoToPage(menu, last);
}

namespace {

// A page table's columns of one page: its name, its number, the slots'
// captions and pictures.
QStringList PageColumns(const MenuEditor::PageTable& table) {
    QStringList columns{QStringLiteral("Menu"), QStringLiteral("Page")};
    for (int slot = table.firstCaption; slot && slot <= table.lastCaption; ++slot)
        columns << QStringLiteral("button%1").arg(slot);
    for (int slot = table.firstPicture; slot && slot <= table.lastPicture; ++slot)
        columns << QStringLiteral("bp%1").arg(slot);
    return columns;
}

}  // namespace

LoadedRecord MenuEditor::ReadPage(const QString& menu, int page) {
    LoadedRecord rows;
    for (int i = 0; i < design_.tableCount; ++i) {
        const PageTable& table = design_.tables[design_.shownOrder[i]];
        auto t = table.open();
        if (FindPageRow(t.rs(), menu, page)) rows.TakeRow(t.rs(), PageColumns(table));
    }
    return rows;
}

int MenuEditor::StoredLastPage(const QString& menu) {
    auto shared = OpenDatabase(DatabasePath);
    const QVariant last = shared.db().SelectValue(
        QStringLiteral(R"(SELECT max(CAST("Page" AS INTEGER)) FROM "%1" WHERE "Menu" = ?1 COLLATE BINARY)")
            .arg(QLatin1String(design_.tables[design_.captionTable].name)),
        {menu});
    return std::max(0, last.toInt());
}

MenuEditor::LastPage MenuEditor::ReadLastPage(const QString& menu) {
    LastPage last{menu, StoredLastPage(menu), {}};
    // The pages after it too: a page added behind it changes what is last.
    auto shared = OpenDatabase(DatabasePath);
    for (int i = 0; i < design_.tableCount; ++i) {
        const PageTable& table = design_.tables[i];
        last.rows.ReadRows(shared.db(), QLatin1String(table.name), PageColumns(table),
                           QStringLiteral(R"("Menu" = ?1 COLLATE BINARY AND "Page" >= ?2)"), {menu, last.number});
    }
    return last;
}

bool MenuEditor::LastPageAsRead(const QString& menu) {
    if (menu != lastPage_.menu || StoredLastPage(menu) != lastPage_.number) return false;
    auto shared = OpenDatabase(DatabasePath);
    return lastPage_.rows.Now(shared.db()) == StoredState::Unchanged;
}

void MenuEditor::FillPage(const QString& menu, int page) {
    shownPage_.Clear();
    shownMenu_ = TrimSpaces(menu);
    shownPageNumber_ = page;
    for (int i = 0; i < design_.tableCount; ++i) {
        const PageTable& table = design_.tables[design_.shownOrder[i]];
        auto t = table.open();
        if (!FindPageRow(t.rs(), menu, page)) continue;
        shownPage_.TakeRow(t.rs(), PageColumns(table));
        for (int slot = table.firstCaption; slot && slot <= table.lastCaption; ++slot) {
            const QString field = QStringLiteral("button%1").arg(slot);
            // A Null caption names no item: the slot shows as free.
            SlotCaption(slot)->setText(t->IsNull(field) ? QStringLiteral("Button%1").arg(slot) : t->Text(field));
        }
        for (int slot = table.firstPicture; slot && slot <= table.lastPicture; ++slot)
            ShowPicture(SlotPicture(slot), t->Text(QStringLiteral("bp%1").arg(slot)));
    }
    // What Delete Last Page may delete: the last page as the sub-menu is
    // shown now.
    lastPage_ = ReadLastPage(MainSubMenu);
}

}  // namespace qv
