#pragma once
// One opener per table: each opens its file and the whole table, leaves both
// in CurrentDatabase and CurrentRecordset, and returns the handle that owns
// them. The caller walks the table and closes the handle (or lets it go out
// of scope) before anything opens another table.
//
//   auto t = OpenInventory();
//   if (t->FindFirstKey("ItemID", typed)) price = t->Number("supplyprice");
//   t.Close();

#include "db/database.h"

namespace qv {

// The shared database file (the register's Setup.databasepath), in the form
// the settings keep it. Read afresh by every table opener.
extern QString DatabasePath;

// The database and table the last opener opened. They only refer to what the
// opener's caller owns: closing them is the caller's handle's job.
extern Database CurrentDatabase;
extern Recordset CurrentRecordset;

// Opens `table` in the database file `path`, as every opener does.
DbHandle OpenTable(const QString& path, const QString& table);

// The register's own file.
#define QV_LOCAL_TABLES(X) X(Setup) X(SalesGrid) X(MainSubMenuButtons)

// The file DatabasePath names (which may be the register's own).
#define QV_SHARED_TABLES(X)                                                                                \
    X(Accounting)                                                                                          \
    X(Appointments)                                                                                        \
    X(CashBalance)                                                                                         \
    X(CouponClass)                                                                                         \
    X(CouponDate)                                                                                          \
    X(CouponDay)                                                                                           \
    X(CouponItem)                                                                                          \
    X(CouponLines)                                                                                         \
    X(CouponTime) X(Coupons) X(Cross) X(Customer) X(Employee) X(Floor) X(Inventory) X(Invoice) X(Markup)   \
        X(MerchantWARE) X(Modifiers) X(Refunds) X(Setup) X(Setup2) X(Setup3) X(Setup4) X(Setup5) X(Setup6) \
            X(SubMenuButtons) X(Supplier) X(TableGrid) X(TimeClock) X(WaitList) X(XCharge)

// The language file.
#define QV_PHRASE_TABLES(X)                                                                                      \
    X(AtoB)                                                                                                      \
    X(AtoB2)                                                                                                     \
    X(C)                                                                                                         \
    X(C2)                                                                                                        \
    X(DtoE)                                                                                                      \
    X(DtoE2)                                                                                                     \
    X(FtoH)                                                                                                      \
    X(FtoH2)                                                                                                     \
    X(G2) X(H2) X(I) X(KtoN) X(L2) X(M2) X(N2) X(O) X(P2) X(Pl_ItoPl) X(PmtoR) X(PtoPl_G) X(R2) X(S) X(S2) X(T2) \
        X(TitoT) X(TtoTh) X(UtoZ) X(UtoZ2)

#define QV_DECLARE_LOCAL_OPENER(name) DbHandle OpenLocal##name();
#define QV_DECLARE_SHARED_OPENER(name) DbHandle Open##name();
#define QV_DECLARE_PHRASE_OPENER(name) DbHandle OpenPhraseTable##name();
QV_LOCAL_TABLES(QV_DECLARE_LOCAL_OPENER)
QV_SHARED_TABLES(QV_DECLARE_SHARED_OPENER)
QV_PHRASE_TABLES(QV_DECLARE_PHRASE_OPENER)
#undef QV_DECLARE_LOCAL_OPENER
#undef QV_DECLARE_SHARED_OPENER
#undef QV_DECLARE_PHRASE_OPENER

}  // namespace qv
