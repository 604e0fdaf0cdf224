#include "customers/customer_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "db/database.h"
#include "db/key_index.h"
#include "db/loaded_record.h"
#include "db/schema.h"
#include "db/setup_counters.h"
#include "db/table_openers.h"
#include "platform/text.h"

namespace qv {
namespace {

const QString kNone = QStringLiteral("none");

// The text columns in the order the editors write them, each with the
// member that holds it.
struct TextColumn {
    const char* name;
    QString CustomerRecord::*member;
};
constexpr TextColumn kTextColumns[] = {
    {"FName", &CustomerRecord::firstName}, {"Lname", &CustomerRecord::lastName},
    {"mi", &CustomerRecord::middle},       {"Address", &CustomerRecord::address},
    {"city", &CustomerRecord::city},       {"State", &CustomerRecord::state},
    {"Zip", &CustomerRecord::zip},         {"Country", &CustomerRecord::country},
    {"home", &CustomerRecord::home},       {"Cell", &CustomerRecord::cell},
    {"work", &CustomerRecord::work},       {"Email", &CustomerRecord::email},
    {"birthdate", &CustomerRecord::birthdate}, {"Picture", &CustomerRecord::picture},
    {"Comments", &CustomerRecord::comments},   {"Comment2", &CustomerRecord::comment2},
    {"comment3", &CustomerRecord::comment3},
};

QString Name(const TextColumn& c) { return QString::fromLatin1(c.name); }

// The columns an editor shows and writes: the customer as loaded.
const QStringList& EditedColumns() {
    static const QStringList columns = [] {
        QStringList list{QStringLiteral("customerid")};
        for (const TextColumn& c : kTextColumns) list << Name(c);
        list << QStringLiteral("specialssent");
        return list;
    }();
    return columns;
}

// The current row of an open Customer table. The two names stand on their
// own: a Null there reads as no name, not as the marker.
CustomerRecord ReadRow(const Recordset& t) {
    CustomerRecord record;
    record.customerId = t.Text(QStringLiteral("customerid"));
    for (const TextColumn& c : kTextColumns) {
        const bool name = c.member == &CustomerRecord::firstName || c.member == &CustomerRecord::lastName;
        record.*c.member = t.IsNull(Name(c)) && !name ? kNone : t.Text(Name(c));
    }
    record.specialsSent = t.YesNo(QStringLiteral("specialssent"));
    return record;
}

// The row a recordset stands on, and, when asked, kept as the customer loaded.
CustomerRecord TakeRow(const Recordset& t, LoadedRecord* loaded) {
    if (loaded) {
        loaded->Clear();
        loaded->TakeRow(t, EditedColumns());
    }
    return ReadRow(t);
}

// The first customer in stored order for which `condition` holds.
std::optional<CustomerRecord> FindFirstCustomer(const QString& condition, const QVariantList& params,
                                                LoadedRecord* loaded = nullptr) {
    auto t = OpenCustomer();
    if (!t->FindFirst(condition, params)) return std::nullopt;
    return TakeRow(t.rs(), loaded);
}

// The last name (?1), the first name (?2) and, where given, the middle name
// (?3) equal, compared by the program's key (trimmed, upper-cased): the
// last name through its index.
QString NamesEqual(bool middle) {
    QString condition = KeyMatchSql(QStringLiteral("Customer"), QStringLiteral("Lname"), QStringLiteral("?1")) +
                        QStringLiteral(" AND qv_key(\"FName\") = qv_key(?2)");
    if (middle) condition += QStringLiteral(" AND qv_key(\"mi\") = qv_key(?3)");
    return condition;
}

const char* PhoneColumn(CustomerPhone which) {
    switch (which) {
        case CustomerPhone::Home:
            return "home";
        case CustomerPhone::Cell:
            return "Cell";
        case CustomerPhone::Work:
            break;
    }
    return "work";
}

// The whole number of a customer number as stored (blanks around it
// allowed); none for any other text, or a number too big.
std::optional<long> WholeNumber(const QString& number) {
    const QString digits = TrimSpaces(number);
    bool whole = !digits.isEmpty();
    for (const QChar c : digits) whole = whole && c >= QLatin1Char('0') && c <= QLatin1Char('9');
    const long value = whole ? digits.toLong(&whole) : 0;
    if (!whole) return std::nullopt;
    return value;
}

// The highest customer number stored, 0 when there is none: the numbers
// stored as numbers straight from the number's index (they sort before any
// text), and the few stored as text (another program's " 12 ") read one by
// one. Text that is no number counts for none.
long HighestCustomerNumber(Database& db) {
    long highest = 0;
    const QVariant number = db.SelectValue(
        QStringLiteral("SELECT customerid FROM Customer WHERE customerid < '' ORDER BY customerid DESC LIMIT 1"));
    if (number.typeId() == QMetaType::LongLong) {
        highest = std::max(highest, long(number.toLongLong()));
    } else if (number.isValid()) {  // a number stored with a fraction
        const double n = std::floor(number.toDouble());
        if (n >= double(std::numeric_limits<long>::max())) return std::numeric_limits<long>::max();
        highest = std::max(highest, long(n));
    }
    for (const QVariantList& row : db.SelectRows(QStringLiteral("SELECT customerid FROM Customer WHERE customerid >= ''")))
        if (const std::optional<long> n = WholeNumber(row.at(0).toString())) highest = std::max(highest, *n);
    return highest;
}

// The number the next customer gets: one past the counter, and never one a
// stored customer has (a counter behind the rows, after a restore or an
// outside edit, would give a number out again).
long NextCustomerNumber(Database& db) {
    const long highest = HighestCustomerNumber(db);
    const long counted = PeekSetupCounter(db, QStringLiteral("CustNum"));
    return highest < std::numeric_limits<long>::max() ? std::max(counted, highest + 1) : counted;
}

}  // namespace

CustomerRecord BlankCustomerRecord() {
    CustomerRecord blank;
    blank.firstName = blank.lastName = kNone;
    return blank;
}

bool ReadsNone(const QString& stored) { return TrimSpaces(stored) == kNone; }

bool IsBlankedCustomer(const CustomerRecord& stored) { return ReadsNone(stored.firstName) && ReadsNone(stored.lastName); }

QString NoneWhenEmpty(const QString& box) { return box.isEmpty() ? kNone : TrimSpaces(box); }

QString NoneWhenBlank(const QString& box) {
    const QString trimmed = TrimSpaces(box);
    return trimmed.isEmpty() ? kNone : trimmed;
}

QString JoinEmailList(const QStringList& addresses) {
    if (addresses.isEmpty()) return kNone;
    QString joined;
    for (const QString& a : addresses) joined += TrimSpaces(a) + QLatin1Char(';');
    return joined;
}

QStringList SplitEmailList(const QString& stored) {
    if (ReadsNone(stored)) return {};
    QStringList addresses = TrimSpaces(stored).split(QLatin1Char(';'));
    addresses.removeLast();  // what follows the last ";" (all of it when there is none)
    return addresses;
}

bool EmailListHolds(const QString& stored, const QString& typed) {
    const QString wanted = TrimSpaces(typed).toUpper() + QLatin1Char(';');
    const qsizetype n = wanted.size() - 1;
    const qsizetype m = TrimSpaces(stored).size();
    if (m == n + 1) return TrimSpaces(stored).toUpper() == wanted;
    if (m > n + 1)
        for (qsizetype i = 0; i <= m - n; ++i)
            if (TrimSpaces(stored.mid(i, n + 1).toUpper()) == wanted) return true;
    return false;
}

std::optional<CustomerRecord> FindCustomerByName(const QString& first, const QString& last, const QString& middle,
                                                 LoadedRecord* loaded) {
    if (middle.isEmpty()) return FindFirstCustomer(NamesEqual(false), {last, first}, loaded);
    return FindFirstCustomer(NamesEqual(true), {last, first, middle}, loaded);
}

std::optional<CustomerRecord> FindCustomerByFullName(const QString& fullName) {
    // The last name is what follows one of the full name's blanks: each such
    // part is looked up through the last names' index, and the whole name
    // confirmed by the program's own upper case (every letter, not only ASCII).
    const QString wanted = fullName.toUpper();
    std::optional<qint64> first;
    {
        auto file = OpenDatabase(DatabasePath);
        const QString sql = QStringLiteral("SELECT rowid, \"FName\", \"Lname\" FROM Customer WHERE %1")
                                .arg(KeyMatchSql(QStringLiteral("Customer"), QStringLiteral("Lname"), QStringLiteral("?1")));
        for (qsizetype blank = fullName.indexOf(QLatin1Char(' ')); blank >= 0;
             blank = fullName.indexOf(QLatin1Char(' '), blank + 1)) {
            file.db().ForEachRow(sql, {fullName.mid(blank + 1)}, [&](const QVariantList& row) {
                const qint64 rowid = row.at(0).toLongLong();
                if (first && *first < rowid) return;
                if (row.at(1).isNull() || row.at(2).isNull()) return;
                if ((row.at(1).toString() + QLatin1Char(' ') + row.at(2).toString()).toUpper() == wanted) first = rowid;
            });
        }
    }
    if (!first) return std::nullopt;
    return FindFirstCustomer(QStringLiteral("rowid = ?1"), {*first});
}

std::optional<CustomerRecord> FindCustomerByAnyPhone(const QString& phone) {
    // Each phone through its own index of trimmed phones; the first row.
    return FindFirstCustomer(QStringLiteral("rowid = (SELECT min(rowid) FROM (SELECT rowid FROM Customer WHERE "
                                            "trim(\"home\") = ?1 UNION ALL SELECT rowid FROM Customer WHERE "
                                            "trim(\"Cell\") = ?1 UNION ALL SELECT rowid FROM Customer WHERE "
                                            "trim(\"work\") = ?1))"),
                             {TrimSpaces(phone)});
}

bool CustomerNameOnFile(const QString& first, const QString& last, const QString& middleKey) {
    auto file = OpenDatabase(DatabasePath);
    return file.db()
        .SelectValue(QStringLiteral("SELECT 1 FROM Customer WHERE %1 LIMIT 1").arg(NamesEqual(true)),
                     {last, first, middleKey})
        .isValid();
}

std::optional<CustomerRecord> FindCustomerByPhone(CustomerPhone which, const QString& phone, LoadedRecord* loaded) {
    // trim() gives text without a collation of its own: compared exactly.
    return FindFirstCustomer(QStringLiteral("trim(\"%1\") = ?1").arg(QLatin1String(PhoneColumn(which))),
                             {TrimSpaces(phone)}, loaded);
}

std::optional<CustomerRecord> FindCustomerByEmail(const QString& typed, LoadedRecord* loaded) {
    // The folded typed address with its ";" is found within the folded list
    // of every row that may hold it, read from the e-mail index (the list
    // and its stored key) rather than the whole table; the rows whose key
    // the index may hold wrong are all candidates. Each is confirmed by the
    // program's rule, and the first in stored order wins.
    // A row of plain ASCII text has no stored key: its list is searched with
    // LIKE, which folds ASCII letters as the key would and needs no upper-cased
    // copy of every list.
    const QString table = QStringLiteral("Customer"), column = QStringLiteral("Email");
    const QString key = schema::Quoted(schema::FoldedKeyName(column));
    const QString sql =
        QStringLiteral("SELECT rowid, \"Email\" FROM Customer WHERE CASE WHEN %1 IS NULL"
                       " THEN \"Email\" LIKE ?2 ESCAPE '\\' ELSE instr(%1, ?1) > 0 END"
                       " UNION ALL SELECT rowid, \"Email\" FROM Customer WHERE %2")
            .arg(key, schema::UnkeyedSql(table, column));
    const QString sought = KeyOf(typed) + QLatin1Char(';');
    QString pattern = sought;
    pattern.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    auto t = OpenCustomer();
    QList<QVariantList> candidates =
        t.db().SelectRows(sql, {sought, QLatin1Char('%') + pattern + QLatin1Char('%')});
    std::sort(candidates.begin(), candidates.end(),
              [](const QVariantList& a, const QVariantList& b) { return a.at(0).toLongLong() < b.at(0).toLongLong(); });
    for (const QVariantList& row : candidates) {
        if (!EmailListHolds(row.at(1).toString(), typed)) continue;
        if (t->FindFirst(QStringLiteral("rowid = ?1"), {row.at(0)})) return TakeRow(t.rs(), loaded);
    }
    return std::nullopt;
}

std::optional<CustomerRecord> ReadLoadedCustomerAgain(LoadedRecord& loaded) {
    const qint64 rowid = loaded.RowId();
    loaded.Clear();
    if (rowid == 0) return std::nullopt;
    return FindFirstCustomer(QStringLiteral("rowid = ?1"), {rowid}, &loaded);
}

long PeekNextCustomerNumber() {
    auto file = OpenDatabase(DatabasePath);
    return NextCustomerNumber(file.db());
}

long AddCustomer(Database& shared, const CustomerRecord& record) {
    QStringList columns{QStringLiteral("\"customerid\"")}, places{QStringLiteral("?1")};
    QVariantList values{QVariant()};
    for (const TextColumn& c : kTextColumns) {
        columns << QLatin1Char('"') + Name(c) + QLatin1Char('"');
        values << record.*c.member;
        places << QStringLiteral("?%1").arg(values.size());
    }
    columns << QStringLiteral("\"specialssent\"");
    values << (record.specialsSent ? 1 : 0);
    places << QStringLiteral("?%1").arg(values.size());
    long number = 0;
    // The number is taken and used in one transaction: a failed add gives
    // it back, and no other register can take it meanwhile.
    InOneTransaction(shared, [&] {
        RaiseSetupCounter(shared, QStringLiteral("CustNum"), NextCustomerNumber(shared));
        number = IncreaseSetupCounter(shared, QStringLiteral("CustNum"));
        values[0] = qlonglong(number);
        shared.Execute(QStringLiteral("INSERT INTO Customer (%1) VALUES (%2)")
                           .arg(columns.join(QLatin1Char(',')), places.join(QLatin1Char(','))),
                       values);
        FillFoldedKeys(shared, QStringLiteral("Customer"));
    });
    return number;
}

long AddCustomer(const CustomerRecord& record) {
    auto file = OpenDatabase(DatabasePath);
    return AddCustomer(file.db(), record);
}

std::optional<long> CustomerNumberOnFile(const QString& number) {
    const std::optional<long> value = WholeNumber(number);
    if (!value) return std::nullopt;
    auto t = OpenCustomer();
    if (!t->FindFirst(QStringLiteral("trim(\"customerid\") = ?1"), {QString::number(*value)})) return std::nullopt;
    return value;
}

StoredState RewriteLoadedCustomer(const LoadedRecord& loaded, const CustomerRecord& record) {
    auto t = OpenCustomer();
    StoredState state = StoredState::Deleted;
    InOneTransaction(t.db(), [&] {
        // Written only while it is the customer the editor showed.
        state = loaded.IsEmpty() ? StoredState::Deleted : loaded.Now(t.db());
        if (state != StoredState::Unchanged) return;
        t->FindFirst(QStringLiteral("rowid = ?1"), {loaded.RowId()});
        t->Edit();
        for (const TextColumn& c : kTextColumns) t->SetValue(Name(c), record.*c.member);
        t->SetValue(QStringLiteral("specialssent"), record.specialsSent ? 1 : 0);
        t->Update();
        FillFoldedKeys(t.db(), QStringLiteral("Customer"));
    });
    return state;
}

std::optional<QString> CompleteCustomerColumn(CompletedColumn column, const QString& typed) {
    static const char* const kNames[] = {"FName", "Lname", "home", "Cell", "work", "city", "State", "Zip", "Country"};
    const QString customer = QStringLiteral("Customer"), name = QLatin1String(kNames[int(column)]);
    // A range over the key's index rather than a pattern, so that no typed
    // character acts as a wildcard, and every letter compares as the lookups
    // compare it.
    const CompletionSource source{customer, {name}, schema::KeySql(customer, name),
                                  QStringLiteral("qv_key(%1)").arg(schema::Quoted(name)),
                                  {schema::UnkeyedSql(customer, name)}};
    auto file = OpenDatabase(DatabasePath);
    return CompleteFromKeys(file.db(), source, typed);
}

std::optional<QString> CompleteCustomerFullName(const QString& typed) {
    // Straight from the full-name index in key order, and the few rows whose
    // first or last name that index may key wrong (written by another tool),
    // keyed by the program.
    const QString customer = QStringLiteral("Customer"), first = QStringLiteral("FName"), last = QStringLiteral("Lname");
    const CompletionSource source{customer,
                                  {first, last},
                                  schema::FullNameKeySql(),
                                  QStringLiteral(R"(qv_key("FName") || ' ' || qv_key("Lname"))"),
                                  {schema::UnkeyedSql(customer, first), schema::UnkeyedSql(customer, last)}};
    auto file = OpenDatabase(DatabasePath);
    return CompleteFromKeys(file.db(), source, typed);
}

}  // namespace qv
