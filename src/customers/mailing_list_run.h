#pragma once
// The mailing list: which customers a choice of the mailing-list screen
// selects, and what is made of them: the results text (one entry of lines a
// customer, an empty line between entries) and the merge file (a header of
// field names, then one line a customer; Windows-1252, CR LF, TAB between
// fields) from which the label sheets are filled.
//
//   MailingListChoice choice;            // "All Customers", the address
//   choice.emails = true;
//   const MailingList list = MakeMailingList(choice, Now().date());
//
// One walk of Customer in stored order: the ticked exclusions drop a
// customer first, then the one chosen criterion selects it or not.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/label_sheet.h"

namespace qv {

// The criteria, in the order in which the run tries them.
enum class MailingCriterion { All, Birthday, Purchase, Zip, State, Country, Comments };

struct MailingListChoice {
    MailingCriterion criterion = MailingCriterion::All;
    // The criteria's boxes: days, item number, zip code, state, country,
    // comment text.
    QString days, item, zip, state, country, comments;
    // The exclusions: ticked, and their boxes.
    bool excludeZip = false, excludeState = false, excludeCountry = false, excludeComments = false;
    QString notZip, notState, notCountry, notComments;
    // What each entry holds besides the name.
    bool address = true, emails = false, phones = false;
};

struct MailingList {
    QString text;          // the results: entries parted by "\n\n"
    QByteArray mergeFile;  // the merge file's bytes
    MergeFile merge;       // what they hold, as stored (not narrowed to the file's code page)
};

// The run over the shared database; a file that cannot be read is a
// DbError. The item's sale lines are read only for the purchase criterion
// with an item given. `lineBreak` parts the lines within one entry (a text
// box fills far faster with each entry one paragraph, its lines parted by
// QChar::LineSeparator, than with a paragraph a line).
MailingList MakeMailingList(const MailingListChoice& choice, const QDate& today, QChar lineBreak = u'\n');

// The merge file's field names for the includes: "Contact_Name", then
// "Address" .. "Country", "email", "Phone1" .. "Phone3" as ticked.
QStringList MailingMergeFields(bool address, bool emails, bool phones);

// Whether the search text is found in a comment field: anywhere in its
// trimmed text, letter case ignored. An empty text is found in every field
// that holds a value; a Null holds none.
bool CommentMatches(const QVariant& field, const QString& text);

// The days from `today` to the next birthday of a stored birthdate, 0 for
// today: this year's month and day, else next year's (29 February is the
// 28th in other years). None for a birthdate that reads as no date.
std::optional<int> DaysToBirthday(const QString& birthdate, const QDate& today);

}  // namespace qv
