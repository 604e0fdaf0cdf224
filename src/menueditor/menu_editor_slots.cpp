// The button half of the editors: stamping a slot with the caption and the
// picture of the value panel, stepping through a sub-menu's pages, adding a
// page at its end and deleting its last page. A page's rows are found by the
// sub-menu's name trimmed, compared exactly with the stored one (case and
// blanks count), and its number; the first row wins.

#include <QLabel>
#include <QLineEdit>
#include <limits>

#include "db/db_error.h"
#include "db/table_openers.h"
#include "dialogs/yes_no_box.h"
#include "menueditor/menu_editors.h"
#include "platform/text.h"
#include "ui/changed_elsewhere.h"
#include "ui/helpers.h"
#include "ui/msgbox.h"
#include "ui/picture_files.h"
#include "ui/phrases.h"
#include "ui/regional.h"

namespace qv {
namespace {

QString SlotPlaceholder(int slot) { return QStringLiteral("Button%1").arg(slot); }

bool Holds(int first, int last, int slot) { return first && first <= slot && slot <= last; }

}  // namespace

std::optional<int> MenuEditor::ShownPage() {
    // Only the editor writes the page box, always a page number.
    const std::optional<double> page = ParseNumber(TrimSpaces(Text5->text()));
    // The range first: a number beyond int is not brought to one.
    if (!page || *page < std::numeric_limits<qint16>::min() || *page > std::numeric_limits<qint16>::max() ||
        *page != int(*page))
        return std::nullopt;
    return int(*page);
}

// ---- the slot stamp --------------------------------------------------------

void MenuEditor::Slot_Click(int slot) {
    Press(slot);
    const QString menu = TrimSpaces(MainSubMenu);
    const int page = mainMenuNum;
    // A path is taken only when it names a file that shows as a picture:
    // every reader of the menu expects "none" or a picture it can load. A
    // file that gives no picture at the slot's size (not a picture, damaged,
    // too large) is refused by name, the slot unchanged.
    const QString path = TrimSpaces(Text18->text());
    const BoxPicture picture = path.size() > 4 ? ReadBoxPicture(path, SlotPicture(slot)) : BoxPicture();
    if (picture.unreadable) {
        MsgBox(PictureRefusedText(path, picture), vbCritical,
               Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    const QString stored = picture.pixmap.isNull() ? QStringLiteral("none") : path;
    const QString typed = TrimSpaces(Text1->text());
    const QString caption = typed.isEmpty() ? SlotPlaceholder(slot) : typed;

    // The page as shown is what the stamp rests on: a page another register
    // changed or deleted since is shown again as stored, and not stamped.
    const bool shown = menu == shownMenu_ && page == shownPageNumber_;
    StoredState state = StoredState::Unchanged;
    LoadedRecord stamped;
    // A last page read as it is stored stays known with this register's own
    // stamp on it; one changed elsewhere stays unknown.
    bool lastAsRead = false;
    LastPage last;
    const bool written = WriteAtOnce(
        [&] {
            if (shown) RequireShownPageAsStored(ShownRecordUse::Save, &state);
            lastAsRead = LastPageAsRead(MainSubMenu);
            // The picture's table first, then the caption's (one row, one update,
            // where a table holds both). A page that is not stored (gone on
            // another register) takes neither.
            for (int pass = 0; pass < 2; ++pass) {
                for (int i = 0; i < design_.tableCount; ++i) {
                    const PageTable& table = design_.tables[i];
                    const bool pictureHere = Holds(table.firstPicture, table.lastPicture, slot);
                    const bool captionHere = Holds(table.firstCaption, table.lastCaption, slot);
                    if (pass == 0 ? !pictureHere : (!captionHere || pictureHere)) continue;
                    auto t = table.open();
                    if (!FindPageRow(t.rs(), menu, page))
                        throw DbError(ErrGeneral,
                                      QStringLiteral("Page %1 of \"%2\" is not stored (another register may have "
                                                     "deleted it): the button was not set.")
                                          .arg(page)
                                          .arg(menu));
                    t->Edit();
                    if (pictureHere) t->SetValue(QStringLiteral("bp%1").arg(slot), stored);
                    if (captionHere) t->SetValue(QStringLiteral("button%1").arg(slot), caption);
                    t->Update();
                }
            }
            // The page as this stamp leaves it is the page shown.
            if (shown) stamped = ReadPage(menu, page);
            if (lastAsRead) last = ReadLastPage(MainSubMenu);
        },
        false);
    if (!written) return ShowStoredPageAgain(state);
    if (shown) shownPage_ = stamped;
    if (lastAsRead) lastPage_ = last;
    ShowBoxPicture(SlotPicture(slot), picture);
    Text18->setText(QStringLiteral("none"));
    SlotCaption(slot)->setText(caption);
}

void MenuEditor::RequireShownPageAsStored(ShownRecordUse use, StoredState* state) {
    auto shared = OpenDatabase(DatabasePath);
    const StoredState now = shownPage_.Now(shared.db());
    if (state) *state = now;
    if (now != StoredState::Unchanged)
        throw DbError(ErrGeneral,
                      ChangedElsewhereText(now, QStringLiteral("Page %1 of \"%2\"").arg(shownPageNumber_).arg(shownMenu_),
                                           use));
}

void MenuEditor::ShowStoredPageAgain(StoredState state) {
    if (state == StoredState::Changed) FillPage(shownMenu_, shownPageNumber_);
    if (state == StoredState::Deleted) StartOver();
}

// ---- the page arrows -------------------------------------------------------

void MenuEditor::ImgCom72_Click() {
    Press(72);
    const std::optional<int> shown = ShownPage();
    if (!shown) return;
    mainMenuNum = *shown;
    if (mainMenuNum < 2) return;
    GoToPage(TrimSpaces(MainSubMenu), mainMenuNum - 1);
}

namespace {

// Why no page was added after the page shown: another register added that
// page, or deleted the page shown, after the question was asked here.
QString PageAddedElsewhereText(const QString& menu, int page) {
    return QStringLiteral("Another register has just added page %1 of \"%2\": no page was added here, so that "
                          "nothing it put there is overwritten.\r\nIt is shown as it is stored now.")
        .arg(page)
        .arg(menu);
}

QString ShownPageDeletedText(const QString& menu, int shown, int last) {
    const QString text = QStringLiteral("Page %1 of \"%2\" was deleted at another register after it was shown here: "
                                        "no page was added after it.")
                             .arg(shown)
                             .arg(menu);
    if (last == 0) return text;
    return text + QStringLiteral("\r\nThe last page of \"%1\" is shown as it is stored now.").arg(menu);
}

}  // namespace

void MenuEditor::ImgCom73_Click() {
    Press(73);
    nm = false;
    // Pages are numbered as the tables store them: 32767 at the most.
    if (mainMenuNum >= std::numeric_limits<qint16>::max()) return;
    const QString menu = TrimSpaces(MainSubMenu);
    {
        auto t = design_.tables[design_.captionTable].open();
        nm = FindPageRow(t.rs(), menu, mainMenuNum + 1);
    }
    const std::optional<int> shown = ShownPage();
    if (!shown || *shown >= std::numeric_limits<qint16>::max()) return;
    if (nm) return GoToPage(menu, *shown + 1);
    // Another page only after a used one: one of its first seven slots named.
    bool used = false;
    for (int slot = 1; slot <= 7 && !used; ++slot) used = SlotCaption(slot)->text() != SlotPlaceholder(slot);
    if (!used) return;
    QString question = QStringLiteral("Would you like to create another page of the menu, with another %1 buttons ?")
                           .arg(design_.slotCount);
    if (!LanguageIsEnglish()) {
        // The phrase speaks of the quick menu's 17 buttons.
        const QString phrase = Phrase(QStringLiteral("UtoZ.WYL2"));
        question = (design_.slotCount == 17 ? phrase
                                            : TrimSpaces(phrase).replace(QStringLiteral("17"), QStringLiteral("24"))) +
                   QStringLiteral(" ?");
    }
    if (YesNoBox(question) != QLatin1String("vbYes")) return;
    const int page = *shown + 1;
    // The new page rests on what the question was asked on: no page after
    // the one shown, and that page stored. Another register may have added
    // the page meanwhile (shown empty here, its buttons would be stamped
    // over unseen) or deleted the page shown (a page after a gap is never
    // reached by the arrows).
    const bool onShownPage = menu == shownMenu_ && *shown == shownPageNumber_;
    enum class Refused { No, PageAdded, ShownPageDeleted } refused = Refused::No;
    int lastNow = 0;
    LoadedRecord added;
    LastPage last;
    const bool stored = WriteAtOnce(
        [&] {
            bool there = false;
            {
                auto t = design_.tables[design_.captionTable].open();
                there = FindPageRow(t.rs(), menu, page);
            }
            if (there) {
                refused = Refused::PageAdded;
                throw DbError(ErrGeneral, PageAddedElsewhereText(menu, page));
            }
            if (onShownPage) {
                auto shared = OpenDatabase(DatabasePath);
                if (shownPage_.Now(shared.db()) == StoredState::Deleted) {
                    refused = Refused::ShownPageDeleted;
                    lastNow = StoredLastPage(menu);
                    throw DbError(ErrGeneral, ShownPageDeletedText(menu, *shown, lastNow));
                }
            }
            AddPageRows(menu, page);
            // The new page's rows, as the stamps on it will find them.
            added = ReadPage(menu, page);
            last = ReadLastPage(MainSubMenu);
        },
        false);
    if (refused == Refused::PageAdded) return GoToPage(menu, page);
    if (refused == Refused::ShownPageDeleted) return ShowLastPageAsStored(menu, lastNow);
    if (!stored) return;
    lastPage_ = last;
    mainMenuNum = page;
    Text5->setText(QString::number(mainMenuNum));
    for (int slot = 1; slot <= design_.slotCount; ++slot) SlotPicture(slot)->clear();
    for (int slot = 1; slot <= design_.slotCount; ++slot) SlotCaption(slot)->setText(SlotPlaceholder(slot));
    shownPage_ = added;
    shownMenu_ = menu;
    shownPageNumber_ = page;
}

// ---- Delete Last Page ------------------------------------------------------

namespace {

// Why the last page this register read is not the one stored now: another
// register deleted it, added pages or changed it. `known` is 0 where the
// sub-menu had no page then, `now` where it has none now.
QString LastPageChangedText(const QString& menu, int known, int now) {
    const QString again =
        QStringLiteral("\r\nIts last page is shown as it is stored now; delete it again if it is still to go.");
    if (now == 0)
        return QStringLiteral("The sub-menu \"%1\" has no pages any more: another register renamed or deleted it "
                              "meanwhile. Nothing was deleted.")
            .arg(menu);
    if (known == 0)
        return QStringLiteral("The sub-menu \"%1\" had no pages when it was shown here; another register has added "
                              "some since. Nothing was deleted.")
                   .arg(menu) +
               again;
    if (now != known)
        return QStringLiteral("The last page of \"%1\" is page %2 now; it was page %3 when the sub-menu was shown "
                              "here: another register added or deleted pages meanwhile. Nothing was deleted.")
                   .arg(menu)
                   .arg(now)
                   .arg(known) +
               again;
    return QStringLiteral("Page %2, the last page of \"%1\", was changed at another register after the sub-menu was "
                          "shown here: nothing was deleted.")
               .arg(menu)
               .arg(now) +
           again;
}

}  // namespace

void MenuEditor::ImgCom67_Click() {
    Press(67);
    if (YesNoBox(Tr(QStringLiteral("Are you sure you want to delete this item ?"), QStringLiteral("AtoB.AYSdeleteItem"),
                    QStringLiteral("?"))) != QLatin1String("vbYes"))
        return;
    // The highest page of the sub-menu shown, by its name exactly as it
    // stands, and only as this register last read it.
    const QString menu = MainSubMenu;
    int last = 0;
    bool changed = false, onlyPage = false;
    const bool deleted = WriteAtOnce(
        [&] {
            last = StoredLastPage(menu);
            // A sub-menu this register read no page of (its name cleared by a
            // cancelled Add) has nothing it could delete unseen.
            const bool read = menu == lastPage_.menu;
            if (!LastPageAsRead(menu) && (read || last >= 2)) {
                changed = true;
                const int known = read ? lastPage_.number : 0;
                const bool shownPage = TrimSpaces(menu) == shownMenu_ && last == shownPageNumber_ && last == known;
                throw DbError(ErrGeneral,
                              shownPage ? ChangedElsewhereText(StoredState::Changed,
                                                               QStringLiteral("Page %1 of \"%2\"").arg(last).arg(shownMenu_),
                                                               ShownRecordUse::Delete)
                                        : LastPageChangedText(TrimSpaces(menu), known, last));
            }
            if (last < 2) {
                onlyPage = true;
                return;
            }
            for (int i = 0; i < design_.tableCount; ++i) {
                for (auto t = design_.tables[i].open(); !t->Eof(); t->MoveNext()) {
                    if (t->IsNull(QStringLiteral("Menu")) || t->Text(QStringLiteral("Menu")) != menu) continue;
                    if (t->IsNull(QStringLiteral("Page")) || int(t->Number(QStringLiteral("Page"))) != last) continue;
                    t->Delete();
                }
            }
        },
        false);
    mainMenuNum = std::max(last, 1);
    if (!deleted) {
        if (!changed) return;
        return ShowLastPageAsStored(menu, last);
    }
    if (onlyPage) {
        MsgBox(Tr(QStringLiteral("You can not delete the only page of the sub-menu, you can only edit it!"),
                  QStringLiteral("UtoZ.YCN"), QStringLiteral("!")),
               vbCritical, Tr(QStringLiteral("Error"), QStringLiteral("DtoE.Error")));
        return;
    }
    MsgBox(Tr(QStringLiteral("Data Deleted Succesfully!"), QStringLiteral("DtoE.DataDeleted"), QStringLiteral("!")),
           vbInformation, Tr(QStringLiteral("Information"), QStringLiteral("I.Information")));
    Form_Load();
}

}  // namespace qv
