#include "customers/mailing_list_run.h"

#include <QSet>
#include <QStringBuilder>
#include <cmath>

#include "customers/customer_file.h"
#include "db/key_index.h"
#include "db/table_openers.h"
#include "platform/text.h"
#include "reports/report_texts.h"
#include "ui/regional.h"

namespace qv {
namespace {

// The Customer columns the run reads, in this order.
enum Column {
    FName,
    Mi,
    Lname,
    Address,
    City,
    State,
    Zip,
    Country,
    Home,
    Cell,
    Work,
    Email,
    Birthdate,
    Comments,
    Comment2,
    Comment3,
    CustomerId
};
const char* const kColumns =
    "FName, mi, Lname, Address, city, State, Zip, Country, home, Cell, work, Email, birthdate, "
    "Comments, Comment2, comment3, customerid";

// A field as it is written: Null as empty, anything else as stored.
QString Text(const QVariantList& row, Column c) { return row[c].isNull() ? QString() : row[c].toString(); }

// A field compared with a box: both trimmed, letter case ignored (a Null is
// the empty text).
bool SameKey(const QVariantList& row, Column c, const QString& box) { return KeyOf(Text(row, c)) == KeyOf(box); }

bool AnyCommentMatches(const QVariantList& row, const QString& text) {
    bool found = false;
    for (Column c : {Comments, Comment2, Comment3}) found = CommentMatches(row[c], text) || found;
    return found;
}

bool Excluded(const MailingListChoice& choice, const QVariantList& row) {
    if (choice.excludeZip && SameKey(row, Zip, choice.notZip)) return true;
    if (choice.excludeState && SameKey(row, State, choice.notState)) return true;
    if (choice.excludeCountry && SameKey(row, Country, choice.notCountry)) return true;
    return choice.excludeComments && AnyCommentMatches(row, choice.notComments.trimmed());
}

// The number of days of the birthday criterion: the box's number rounded,
// halves to the even neighbour; none when it holds no number.
std::optional<double> DaysBox(const QString& box) {
    const std::optional<double> n = ParseNumber(box);
    if (!n) return std::nullopt;
    return std::nearbyint(*n);
}

// A whole-value criterion: nobody for an empty box.
bool WholeValue(const QVariantList& row, Column c, const QString& box) {
    const QString key = KeyOf(box);
    return !key.isEmpty() && !row[c].isNull() && KeyOf(row[c].toString()) == key;
}

// The customers who bought the item: the distinct customer numbers of its
// sale lines, refunds included.
QSet<qint64> Purchasers(const QString& item) {
    QSet<qint64> numbers;
    auto t = OpenCross();
    t.db().ForEachRow(QStringLiteral("SELECT customerid FROM \"Cross\" WHERE ") +
                          KeyMatchSql(QStringLiteral("Cross"), QStringLiteral("ItemID"), QStringLiteral("?1")),
                      {item.trimmed()}, [&numbers](const QVariantList& row) {
                          if (!row[0].isNull()) numbers.insert(row[0].toLongLong());
                      });
    return numbers;
}

class Run {
public:
    Run(const MailingListChoice& choice, const QDate& today, QChar lineBreak)
        : choice_(choice), today_(today), lineBreak_(lineBreak) {
        merge_.fields = MailingMergeFields(choice.address, choice.emails, choice.phones);
        days_ = DaysBox(choice.days);
        if (choice.criterion == MailingCriterion::Purchase && !choice.item.trimmed().isEmpty())
            purchasers_ = Purchasers(choice.item);
    }

    void Take(const QVariantList& row) {
        if (Excluded(choice_, row)) return;
        if (entryOpen_) {
            // The entry before is ended when the walk reaches the next
            // customer it keeps, chosen or not.
            text_ += QStringLiteral("\n\n");
            merge_.lastLineEnded = true;
            entryOpen_ = false;
        }
        if (Selected(row)) Append(row);
    }

    MailingList Result() const { return {text_, MergeFileBytes(merge_), merge_}; }

private:
    bool Selected(const QVariantList& row) const {
        switch (choice_.criterion) {
            case MailingCriterion::All:
                return true;
            case MailingCriterion::Birthday: {
                if (!days_) return false;
                const std::optional<int> d = DaysToBirthday(Text(row, Birthdate), today_);
                return d && *d <= *days_;
            }
            case MailingCriterion::Purchase: {
                bool number = false;
                const qint64 id = Text(row, CustomerId).trimmed().toLongLong(&number);
                return number && purchasers_.contains(id);
            }
            case MailingCriterion::Zip:
                return WholeValue(row, Zip, choice_.zip);
            case MailingCriterion::State:
                return WholeValue(row, State, choice_.state);
            case MailingCriterion::Country:
                return WholeValue(row, Country, choice_.country);
            case MailingCriterion::Comments: {
                const QString text = choice_.comments.trimmed();
                return !text.isEmpty() && AnyCommentMatches(row, text);
            }
        }
        return false;
    }

    void Append(const QVariantList& row) {
        // Every value on one line: a line break or TAB in a stored street
        // would start a line of its own in the results and a record of its
        // own in the merge file.
        const auto out = [&row](Column c) { return SingleLine(Text(row, c)); };
        const QString first = out(FName), mi = out(Mi), last = out(Lname);
        const QChar blank = QLatin1Char(' ');
        const bool noMiddle = Text(row, Mi) == QLatin1String("none") || row[Mi].isNull();
        const QString name = noMiddle ? QString(first % blank % last) : QString(first % blank % mi % blank % last);
        text_ += name;
        QStringList record{name};
        const QChar br = lineBreak_;
        if (choice_.address) {
            text_ += br % out(Address) % br % out(City) % QLatin1String(", ") % out(State) % blank % out(Zip) % br %
                     out(Country);
            record << out(Address) << out(City) << out(State) << out(Zip) << out(Country);
        }
        if (choice_.emails) {
            QStringList addresses = SplitEmailList(Text(row, Email));
            for (QString& a : addresses) text_ += br % (a = SingleLine(a));
            record << addresses.value(0);
        }
        if (choice_.phones) {
            text_ += br % out(Home) % br % out(Cell) % br % out(Work);
            record << out(Home) << out(Cell) << out(Work);
        }
        merge_.records << record;
        merge_.lastLineEnded = false;
        entryOpen_ = true;
    }

    const MailingListChoice& choice_;
    const QDate today_;
    const QChar lineBreak_;
    std::optional<double> days_;
    QSet<qint64> purchasers_;
    QString text_;
    MergeFile merge_;
    bool entryOpen_ = false;
};

// This year's date of a birthday, 29 February the 28th in other years.
QDate BirthdayIn(int year, const QDate& birth) {
    if (birth.month() == 2 && birth.day() == 29 && !QDate::isLeapYear(year)) return QDate(year, 2, 28);
    return QDate(year, birth.month(), birth.day());
}

}  // namespace

QStringList MailingMergeFields(bool address, bool emails, bool phones) {
    QStringList fields{QStringLiteral("Contact_Name")};
    if (address)
        fields << QStringLiteral("Address") << QStringLiteral("City") << QStringLiteral("State")
               << QStringLiteral("Postal_Code") << QStringLiteral("Country");
    if (emails) fields << QStringLiteral("email");
    if (phones) fields << QStringLiteral("Phone1") << QStringLiteral("Phone2") << QStringLiteral("Phone3");
    return fields;
}

bool CommentMatches(const QVariant& field, const QString& text) {
    if (field.isNull()) return false;
    return field.toString().trimmed().toUpper().contains(text.toUpper());
}

std::optional<int> DaysToBirthday(const QString& birthdate, const QDate& today) {
    const std::optional<QDate> read = ReadDateText(birthdate);
    if (!read) return std::nullopt;
    // The month and day as the birthdate begins ("05/17/" of "05/17/1980"),
    // else those of the date read ("5/7/1980", a long form).
    QDate birth = ReadDateText(birthdate.left(6) + QString::number(today.year())).value_or(QDate());
    if (!birth.isValid()) birth = *read;
    const int days = int(today.daysTo(BirthdayIn(today.year(), birth)));
    if (days >= 0) return days;
    return int(today.daysTo(BirthdayIn(today.year() + 1, birth)));
}

MailingList MakeMailingList(const MailingListChoice& choice, const QDate& today, QChar lineBreak) {
    Run run(choice, today, lineBreak);
    auto t = OpenCustomer();
    t.db().ForEachRow(QStringLiteral("SELECT %1 FROM Customer ORDER BY rowid").arg(QLatin1String(kColumns)), {},
                      [&run](const QVariantList& row) { run.Take(row); });
    return run.Result();
}

}  // namespace qv
