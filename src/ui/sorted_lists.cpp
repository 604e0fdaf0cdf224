#include "ui/sorted_lists.h"

#include <QCollator>
#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>
#include <algorithm>
#include <vector>

#include "db/database.h"

namespace qv {
namespace {

const QCollator& ListCollator() {
    static const QCollator collator = [] {
        QCollator c{QLocale(QLocale::English, QLocale::UnitedStates)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator;
}

// Filling the list of an editable box selects its first entry and so
// replaces the text the box shows: we put the text back, with the cursor
// where it was (a prompt shown from its beginning stays so).
class KeepText {
public:
    explicit KeepText(QComboBox* box)
        : box_(box), text_(box->currentText()), cursor_(box->lineEdit() ? box->lineEdit()->cursorPosition() : 0) {}
    ~KeepText() {
        if (box_->currentText() == text_) return;
        box_->setEditText(text_);
        if (box_->lineEdit()) box_->lineEdit()->setCursorPosition(cursor_);
    }
    KeepText(const KeepText&) = delete;
    KeepText& operator=(const KeepText&) = delete;

private:
    QComboBox* box_;
    QString text_;
    int cursor_;
};

}  // namespace

bool SortsBefore(const QString& a, const QString& b) { return ListCollator().compare(a, b) < 0; }

void SetSortedItems(QComboBox* box, QStringList items) {
    // Each name's sort key made once: a shop's 100,000 item numbers sort in
    // a blink that way, not in a collation of every pair compared.
    struct Keyed {
        QCollatorSortKey key;
        qsizetype index;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) keyed.push_back({ListCollator().sortKey(items.at(i)), i});
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key.compare(b.key) < 0; });
    QStringList sorted;
    sorted.reserve(items.size());
    for (const Keyed& k : keyed) sorted << items.at(k.index);
    KeepText keep(box);
    // A plain string model (a chooser of many names) takes them in one go.
    if (auto* model = qobject_cast<QStringListModel*>(box->model())) {
        model->setStringList(sorted);
        box->setCurrentIndex(-1);
        return;
    }
    box->clear();
    box->addItems(sorted);
}

int AddSortedItem(QComboBox* box, const QString& text) {
    // After the entries that sort before it or equal it: an entry added
    // twice keeps the order in which it came.
    int index = 0;
    while (index < box->count() && !SortsBefore(text, box->itemText(index))) ++index;
    KeepText keep(box);
    box->insertItem(index, text);
    return index;
}

bool ListHolds(QComboBox* box, const QString& text) {
    const QString key = KeyOf(text);
    for (int i = 0; i < box->count(); ++i)
        if (KeyOf(box->itemText(i)) == key) return true;
    return false;
}

void KeepTypedText(QComboBox* box) {
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    // The box's own handling of a finished edit sets it to the first entry
    // equal to its text in any letter case, and reports that as chosen.
    if (QLineEdit* edit = box->lineEdit()) QObject::disconnect(edit, &QLineEdit::editingFinished, box, nullptr);
}

void MatchListedEntry(QComboBox* box, const QString& otherwise) {
    const QString key = KeyOf(box->currentText());
    QString match = otherwise;
    for (int i = 0; i < box->count(); ++i)
        if (KeyOf(box->itemText(i)) == key) match = box->itemText(i);
    box->setEditText(match);
}

}  // namespace qv
