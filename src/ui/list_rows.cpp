/*
 * Deletes one row number from several list widgets, or empties them all.
 */
#include "ui/list_rows.h"

#include <QListWidget>

namespace qv {

void RemoveSelectedOrAll(QListWidget* key, std::initializer_list<QListWidget*> lists) {
    const QList<QListWidgetItem*> selected = key->selectedItems();
    if (selected.isEmpty()) {
        for (QListWidget* list : lists) list->clear();
        return;
    }
    // Taken before the loop, since deleting from `key` frees the selected item.
    const int row = key->row(selected.first());
    for (QListWidget* list : lists)
        if (row < list->count()) delete list->takeItem(row);
}

}  // namespace qv
