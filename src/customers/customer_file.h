#pragma once
// The customer file: the Customer table of the shared database, one row per
// customer, as every customer screen reads and writes it. The lookups give
// the first row in stored order that matches, as a walk from the first row
// would; they are answered through indexes, so that they cost the same on a
// file of a hundred customers and of a hundred thousand.
//
//   if (auto found = FindCustomerByPhone(CustomerPhone::Home, "555-0101")) ...
//   const long number = AddCustomer(record);        // the next customer number
//   RewriteLoadedCustomer(loaded, record);          // only the customer shown
//
// A file that cannot be read or written is a DbError for the caller.

#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

class Database;
class LoadedRecord;
enum class StoredState;

// One customer as stored. Text columns hold the marker "none" for no value;
// a Null reads as "none" too, but as "" in the number and the two names.
struct CustomerRecord {
    QString customerId;  // the decimal digits of the number
    QString firstName = QStringLiteral("none");  // FName: "BUSINESS" for a business
    QString middle = QStringLiteral("none");     // mi
    QString lastName = QStringLiteral("none");   // Lname: the business name for a business
    QString address = QStringLiteral("none");
    QString city = QStringLiteral("none");
    QString state = QStringLiteral("none");
    QString zip = QStringLiteral("none");
    QString country = QStringLiteral("none");
    QString home = QStringLiteral("none");
    QString cell = QStringLiteral("none");
    QString work = QStringLiteral("none");
    QString email = QStringLiteral("none");  // every address followed by ";"
    QString birthdate = QStringLiteral("none");
    QString picture = QStringLiteral("none");
    QString comments = QStringLiteral("none");
    QString comment2 = QStringLiteral("none");
    QString comment3 = QStringLiteral("none");
    bool specialsSent = false;
};

// The row a blanked customer keeps: "none" in every text column, no specials.
// Its last name "none" is never taken for the walk-in customer ("None").
CustomerRecord BlankCustomerRecord();
// Whether a stored customer is one that Delete blanked: no first and no
// last name.
bool IsBlankedCustomer(const CustomerRecord& stored);

// A stored value that stands for no value: "none" once trimmed (letter case
// counts).
bool ReadsNone(const QString& stored);

// A box's text as stored: "none" when the box is empty, else trimmed (a box
// of blanks stores the empty text).
QString NoneWhenEmpty(const QString& box);
// "none" when the box is empty once trimmed, else trimmed.
QString NoneWhenBlank(const QString& box);

// The e-mail column from a list of addresses: each trimmed and followed by
// ";", nothing between them; "none" for an empty list.
QString JoinEmailList(const QStringList& addresses);
// The addresses of a stored e-mail column, in stored order: the trimmed
// column cut at every ";", pieces as they stand (two ";" in a row give an
// empty one); what follows the last ";" is no address. None for "none".
QStringList SplitEmailList(const QString& stored);
// Whether a stored e-mail list ("a@b.com;c@d.com;") holds the typed address:
// compared without regard to letter case, the typed address trimmed and
// matched with the ";" that ends every address, anywhere in the list (also
// as the tail of a longer address).
bool EmailListHolds(const QString& stored, const QString& typed);

// ---- lookups: the first customer in stored order, or none ----
// A lookup given `loaded` keeps there the row it found, as the customer an
// editor shows; when it finds none, `loaded` is left as it was.

// First and last name compared trimmed and upper-cased; so is the middle
// name, when one is given (empty: any middle name).
std::optional<CustomerRecord> FindCustomerByName(const QString& first, const QString& last,
                                                 const QString& middle = QString(), LoadedRecord* loaded = nullptr);
// The first customer whose full name (FName, one blank, Lname, as stored)
// equals `fullName`, both upper-cased; nothing is trimmed, so that a name
// with two blanks in a row finds a first or last name that begins or ends
// with one.
std::optional<CustomerRecord> FindCustomerByFullName(const QString& fullName);
// The first customer (in stored order) whose home, cell or work phone,
// trimmed, equals `phone` trimmed exactly.
std::optional<CustomerRecord> FindCustomerByAnyPhone(const QString& phone);
// Whether a customer of these names is on file: first and last name and the
// middle name `middleKey` (a letter, or "none"), all compared trimmed and
// upper-cased.
bool CustomerNameOnFile(const QString& first, const QString& last, const QString& middleKey);

enum class CustomerPhone { Home, Cell, Work };
// The stored phone, trimmed, equal to `phone` exactly (punctuation, inner
// blanks and letter case count).
std::optional<CustomerRecord> FindCustomerByPhone(CustomerPhone which, const QString& phone,
                                                  LoadedRecord* loaded = nullptr);
// The customer whose e-mail list holds the typed address (EmailListHolds).
std::optional<CustomerRecord> FindCustomerByEmail(const QString& typed, LoadedRecord* loaded = nullptr);
// The customer an editor loaded, as it is stored now, kept in `loaded`
// afresh; none when its row is gone.
std::optional<CustomerRecord> ReadLoadedCustomerAgain(LoadedRecord& loaded);

// The whole number a box holds (blanks around it allowed), when a customer
// has it; none for any other text ("", "12a", "1e3", "inf", a number too
// big) or a number no customer has.
std::optional<long> CustomerNumberOnFile(const QString& number);

// ---- writing ----

// The number the next customer added will get, as the counter stands now
// (another register may add one first).
long PeekNextCustomerNumber();

// Adds the customer under the next customer number (CustNum of the shared
// Setup row, advanced in the same transaction, so that two registers never
// give out one number and a failed add leaves no gap). `record.customerId`
// is not used. Returns the number. The first form joins a transaction of
// the caller on `shared`.
long AddCustomer(Database& shared, const CustomerRecord& record);
long AddCustomer(const CustomerRecord& record);

// Rewrites every column but the number of the customer an editor loaded,
// when it is stored as it was loaded (checked in the write's transaction);
// else writes nothing and says how the stored one stands. Nothing loaded
// counts as a customer gone.
StoredState RewriteLoadedCustomer(const LoadedRecord& loaded, const CustomerRecord& record);

// ---- type-ahead ----

// The columns a customer screen's boxes complete from.
enum class CompletedColumn { FName, Lname, home, Cell, work, city, State, Zip, Country };
// The stored value of the column, first in the order of the values' keys,
// that begins with `typed` exactly as typed, letter for letter in any
// letter case (the typed "sm" finds "Smith"); blanks before or after count
// (" Smith" continues " s", not "s"); quotes and wildcard characters stand
// for themselves. None when no value begins so.
std::optional<QString> CompleteCustomerColumn(CompletedColumn column, const QString& typed);
// The same for the full name (FName, one blank, Lname, as stored), in the
// order of the names' keys.
std::optional<QString> CompleteCustomerFullName(const QString& typed);

}  // namespace qv
