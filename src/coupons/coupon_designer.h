#pragma once
// The coupon designer: a coupon's name, the code the register rings up like
// an item number, a discount by amount or by percentage, the size and
// alignment of its barcode line, and its printed lines, each with a look of
// its own. A rich-text preview shows the coupon as it will print.
//
// Opened modeless over the main screen ("Coupon Designer"). Coupon printing
// drives it unseen through this accessor:
//   Form59& d = screen<Form59>();     // touching a control loads it, hidden
//   d.LoadForPrinting(name);          // Clear All, the name, its Click
//   d.Text12->text(), d.Text5->text(), d.Combo1->currentText(), d.LineLists()
//   d.Unload();
//
// A coupon's lines live in the nine lists List5..List13 (line number, text,
// font name, font size, colour, style, effect, alignment, line spacing),
// entry i of each belonging to line i; they are the one in-memory form of
// the lines, written and read by the storage and rendered by the preview.

#include <QRgb>
#include <QString>
#include <array>
#include <optional>

#include "db/loaded_record.h"
#include "ui/changed_elsewhere.h"
#include "ui/screen.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace qv {

class ClickLabel;

class Form59 : public Screen {
public:
    Form59() : Screen("Form59") {}

    static constexpr int kDesignWidth = 15240;
    static constexpr int kDesignHeight = 10620;
    static constexpr int kLineColumns = 9;

    // The designer's default code and the name of the coupon that comes
    // with the data.
    static inline const QString kDefaultCode = QStringLiteral("000000000001");
    static inline const QString kExampleCoupon = QStringLiteral("Example Coupon");

    // ---- the coupon ----
    Ctl<QComboBox> Combo2{this};  // the name; its list holds every stored coupon's name
    Ctl<QLineEdit> Text12{this};  // Coupon code (i.e. ItemID)
    Ctl<QLineEdit> Text4{this};   // Price Discount
    Ctl<QLineEdit> Text6{this};   // Percentage Discount
    Ctl<QLineEdit> Text5{this};   // Size of barcode (points)
    Ctl<QComboBox> Combo1{this};  // the barcode line's alignment word

    // ---- the line being made (in Frame1) ----
    Ctl<QLineEdit> Text17{this};  // Line #
    Ctl<QLineEdit> Text14{this};  // Text
    Ctl<QComboBox> Combo6{this};  // Font Name
    Ctl<QLineEdit> Text15{this};  // Font Size
    Ctl<QComboBox> Combo3{this};  // Font Color: opening it opens the colour chooser
    Ctl<QComboBox> Combo4{this};  // Font Style
    Ctl<QComboBox> Combo5{this};  // Font Effect
    Ctl<QComboBox> Combo7{this};  // Alignment
    Ctl<QLineEdit> Text13{this};  // Line Spacing

    // ---- the lines (in Frame2), in the column order above ----
    Ctl<QListWidget> List5{this}, List6{this}, List7{this}, List8{this}, List9{this}, List10{this}, List11{this},
        List12{this}, List13{this};

    Ctl<QTextEdit> Text16{this};  // Line look: the line being made, in its look
    Ctl<QTextEdit> RTB1{this};    // Coupon look: the preview

    Ctl<QGroupBox> Frame1{this};  // Create the Coupon Line by Line
    Ctl<QGroupBox> Frame2{this};  // All of your Coupon's Lines

    // ---- captions ----
    Ctl<ClickLabel> Label7{this}, Label21{this}, Label22{this}, Label9{this}, Label2{this}, Label1{this};
    Ctl<ClickLabel> Label32{this}, Label16{this}, Label20{this}, Label10{this}, Label11{this}, Label17{this},
        Label18{this}, Label40{this}, Label39{this};  // above the line's fields
    Ctl<ClickLabel> Label28{this}, Label36{this}, Label27{this}, Label33{this}, Label31{this}, Label30{this},
        Label29{this}, Label42{this}, Label41{this};  // above the lists
    Ctl<ClickLabel> Label26{this}, Label24{this};
    Ctl<ClickLabel> Label8{this};  // the help of external mode
    Ctl<QLabel> ASF{this};         // hidden: frame captions are fitted on it

    // ---- picture buttons and their captions ----
    Ctl<ClickLabel> ImgCom7{this}, ClkImgCom7{this}, Label19{this};   // Add Line
    Ctl<ClickLabel> ImgCom8{this}, ClkImgCom8{this}, Label37{this};   // Remove Line(s)
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label38{this};   // Example Coupon
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label23{this};   // Save Coupon
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label25{this};   // Delete Coupon
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label3{this};    // Clear All
    Ctl<ClickLabel> ImgCom6{this}, ClkImgCom6{this}, Label34{this};   // External Coupons
    Ctl<ClickLabel> ImgCom9{this}, ClkImgCom9{this}, Label4{this};    // Coupon Rules
    Ctl<ClickLabel> ImgCom11{this}, ClkImgCom11{this}, Label5{this};  // Print Coupons
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label35{this};   // < Back

    // ---- screen variables (they live while the screen is loaded) ----
    // The alignment words shown and stored: "Left", "Center", "Right" in
    // English, else the language's phrases.
    QString LeftWord, CenterWord, RightWord;
    // The colour chooser's custom colours.
    std::array<QRgb, 16> CustomColors{};

    // The nine line lists, List5 to List13.
    std::array<QListWidget*, kLineColumns> LineLists();
    // True while the designer shows an external coupon (code, name and
    // discounts, no lines): the help text is up and the line group hidden.
    bool ExternalMode();

    // ---- handlers ----
    void Combo2_Click();  // a name chosen: that coupon is loaded
    // A stored name typed and left: that coupon is loaded. The focus only
    // passing through, or a new name typed, leaves the fields as they are
    // (the lines made before the name was typed are the new coupon's).
    void Combo2_LostFocus();
    void Combo3_DropDown();  // the colour chooser
    void ImgCom7_Click();    // Add Line
    void ImgCom8_Click();    // Remove Line(s)
    void ImgCom4_Click();    // Example Coupon
    void ImgCom5_Click();    // Save Coupon
    void ImgCom2_Click();    // Delete Coupon
    void ImgCom3_Click();    // Clear All
    void ImgCom6_Click();    // External Coupons
    void ImgCom9_Click();    // Coupon Rules
    void ImgCom11_Click();   // Print Coupons
    void ImgCom1_Click();    // < Back

    // ---- operations ----
    // Writes the coupon named in Combo2 from the fields and the lists: the
    // coupon row and its lines in one transaction. A coupon loaded is written
    // only while it is stored as loaded, a new name only while no coupon has
    // it; else nothing is written and the result says how the stored one
    // stands.
    StoredState SaveCoupon();
    // Resets the fields and lists and loads the coupon named in Combo2.
    void LoadCoupon();
    // Deletes the coupon named in Combo2 with its lines; its rules stay.
    // False when the coupon shown was changed at another register meanwhile:
    // nothing is deleted and the designer shows it as stored.
    bool DeleteCoupon();
    // Coupon printing's way of reading a coupon: Clear All, the name into
    // Combo2 and its Click, which loads the coupon into the fields and the
    // lists. False when the name names no saved coupon (the designer then
    // holds only its reset fields).
    bool LoadForPrinting(const QString& name);
    // Puts the nine lists in the order of their line numbers.
    void SortCouponLines();
    // The line being made, in its look, in Text16.
    void ShowLineLook();
    // Rebuilds the preview from the lists, the code and the barcode fields.
    void PreviewCoupon();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void BuildCouponFields();
    void BuildLineFrames();
    void BuildLooks();
    void BuildButtons();
    void ConnectHandlers();
    void TranslateCaptions();

    // True when the name box's list holds `name` (trimmed, letter case ignored).
    bool NameListed(const QString& name);
    // Lists the name of a stored coupon the list does not hold yet.
    void ListNameIfStored(const QString& name);
    // The name box's text when it last got the focus.
    QString nameOnFocus_;
    // True when the last LoadCoupon found the coupon's row.
    bool couponFound_ = false;
    // The coupon the designer loaded (its row and lines as read), and its
    // name; empty for a new coupon.
    LoadedRecord loaded_;
    QString loadedName_;
    // A save or delete refused: the coupon as stored now, and the message.
    void ShowStoredCouponAgain(StoredState state, ShownRecordUse use = ShownRecordUse::Save);

    // The name box's prompt in the designer's language.
    QString NamePrompt() const;
    // "Select" in the designer's language.
    QString ColorPrompt() const;
    // The line fields, Combo1 and the sample back at their first values.
    void ResetLineFields();
    // The controls external mode hides; the pressed pictures are hidden
    // either way.
    void ShowLineGroup(bool shown);

    // The tests of Save Coupon, in order; false after the first that failed
    // (its message shown, the focus moved).
    bool CouponCanBeSaved();
    // A code Code 39 cannot draw is named, and saved only when the user
    // says so.
    bool BarcodeAccepted();
    // The code the coupon is stored with: the code box, trimmed, or the
    // name when the box is blank.
    QString CodeToStore();
    // The first test of Add Line's fields that fails: its message shown and
    // the focus on its field; false when all pass.
    bool LineFieldRefused();
    void AppendLine(const std::array<QString, kLineColumns>& values);
};

}  // namespace qv
