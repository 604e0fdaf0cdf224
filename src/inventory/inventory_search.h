#pragma once
// The inventory search: items found by a piece of their description,
// optionally only those in stock; a click on an item number puts it on the
// clipboard for pasting into another screen.
//
//   screen<Form30>().Show();

#include <QLineEdit>
#include <QListWidget>

#include "ui/screen.h"

namespace qv {

class ClickLabel;

// How many entries a description gets for a search text (both as given):
// one when the two are equal trimmed, else one for every position of the
// description as stored where the trimmed search text stands, letter case
// ignored. A search text of blanks gives one entry per character of the
// trimmed description and one more.
int SearchMatches(const QString& description, const QString& searchText);

class Form30 : public Screen {
public:
    Form30() : Screen("Form30") {}

    Ctl<ClickLabel> Label3{this};  // "Item Description"
    Ctl<QLineEdit> Text2{this};    // the search text
    Ctl<ClickLabel> ImgChk1{this}, ImgUnChk1{this};
    Ctl<ClickLabel> Label4{this};  // "Search only items in stock"
    Ctl<ClickLabel> Label2{this};  // "Item #"
    Ctl<ClickLabel> Label1{this};  // "Item Description"
    Ctl<QListWidget> List1{this};  // item numbers
    Ctl<QListWidget> List2{this};  // descriptions
    Ctl<ClickLabel> ImgCom4{this}, ClkImgCom4{this}, Label24{this};  // Submit
    Ctl<ClickLabel> ImgCom3{this}, ClkImgCom3{this}, Label26{this};  // Clear All
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};  // Main Menu

    void ImgCom4_Click();
    void ImgCom3_Click();
    void ImgCom1_Click();
    void ImgUnChk1_Click();
    void ImgChk1_Click();
    void Text2_KeyPress(int& keyAscii);
    void List1_Click();

    // The in-stock option: on exactly while ImgChk1 shows.
    bool InStockOnly();

    // Adds the matches of the search text to the two lists.
    void SearchInventory();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
    void SetInStockOnly(bool on);
};

}  // namespace qv
