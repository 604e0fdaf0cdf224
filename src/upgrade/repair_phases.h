#pragma once
// The clean-up phases of the database repair, for any main database file:
// the repair passes the files in use, the upgrade the previous version's
// file; CurrentDatabase and CurrentRecordset are left alone.
//
// Each phase's work on a table is one transaction (the order menu's three
// page tables are one), read and written under the write lock: another
// register sees a table as it was before or after, two registers repairing
// one file at once do the work once, and a run cut short leaves whole tables
// that the next run finishes. A failure throws DbError and undoes only the
// table at hand.

namespace qv {

class Database;

// A page table without any row gets one, its first picture ("none") or, in
// Setup4, its first caption written and the rest left to the file's
// defaults. Tables with rows stay as they are.
void SeedEmptyPageTables(Database& db);

// Empty picture fields of the page tables (Setup2, Setup3, Setup5) become
// "none"; a Null, "none" and a path stay.
void SetEmptyPicturesToNone(Database& db);

// The register's sale table made anew and empty with its layout, indexes and
// triggers, a scratch copy left by an earlier version dropped; a missing one
// is made. Refused while a sale being stored into another file waits: its
// note names lines of this table.
void RebuildSalesGrid(Database& local);

// The keys of Inventory (ItemID), Markup (Class), Customer (customerid),
// Cross (invoiceid with lineid) and Invoice (invoiceid) made unique: of a
// value the file counts c times, the first c - 1 rows in stored order whose
// key matches it, trimmed and upper-cased, go. A Null key matches nothing.
void RemoveDuplicateKeys(Database& db);

// Deletes the page rows whose sub-menu no tab of their menu names, exactly
// (case and blanks count): the quick menu's Setup2 against the tabs of
// `quickTabs` (MainSubMenuButtons), the order menu's Setup3, Setup4 and
// Setup5 against SubMenuButtons of `db`. When the quick menu's tabs are in a
// file other than `db`, Setup2 is left alone: each register keeps its own
// tabs, and another register's may name pages this one does not.
void RemoveOrphanPages(Database& quickTabs, Database& db);

// Lowers page numbers, table by table, until every page numbered above 1
// has the page before it in its sub-menu; pages keep their order, rows that
// share a number keep sharing it, and pages numbered 1 or less stay.
void RenumberPages(Database& db);

// Every tab name that is neither its own slot's placeholder ("Sub Menu 3" in
// button3) nor the sub-menu of a page row gets a page 1: the quick menu's
// tabs of `quickTabs` a Setup2 row in `db`, the order menu's a row in each of
// Setup3, Setup4 and Setup5 (a name with a Setup3 row counts as having its
// pages). A name that stands in several slots gets a row for each, a name
// holding ";" one for each part; rows carry the name trimmed.
void AddMissingPages(Database& quickTabs, Database& db);

// The repair's phases before the sale table: the empty page tables seeded
// and the empty pictures set to "none".
void CleanPageTables(Database& db);

// The phases after it: duplicate keys, orphan pages, page numbers, missing
// pages, in this order.
void CleanKeysAndMenuPages(Database& quickTabs, Database& db);

}  // namespace qv
