#pragma once
// The floor layout: which of the 54 table positions of the floor plan are in
// use, what each is called, and whether the bar is shown. It is the first
// row of Floor in the shared file, so every register of the shop shows the
// same floor. The designer writes it whole; the floor view reads it.

#include <QString>
#include <array>

namespace qv {

// The marker of a position or a bar not in use, compared to the letter:
// "None" or " none" are designations like any other.
inline const QString kNotInUse = QStringLiteral("none");

struct FloorLayout {
    static constexpr int kTables = 54;
    // The designation of table position N at [N - 1]; kNotInUse when the
    // position is not in use.
    std::array<QString, kTables> tables;
    bool barShown = false;

    FloorLayout() { tables.fill(kNotInUse); }
};

// Reads the layout; a Null field counts as not in use. A file, table or row
// that cannot be read is a DbError.
FloorLayout ReadFloorLayout();

// Stores the layout in one update of all 67 fields: tN the designation of
// position N; b1..b13 "b1".."b13" when the bar is shown, else "none". Either
// every field is written or none is (a DbError says why).
void SaveFloorLayout(const FloorLayout& layout);

}  // namespace qv
