#pragma once
// The walk-in waiting list: the guests waiting, with the date and time they
// came, in a grid; Add asks for a name and comments, Delete removes the guest
// selected in the grid. The list lives in the shared file, so every
// register sees the same list at its next refresh.
//
// Opened from the main screen's "Walk-In/Waiting List", modeless:
//   screen<Form63>().Show();

#include <QString>

#include "ui/screen.h"

class QTableView;

namespace qv {

class ClickLabel;
class QueryGridModel;

class Form63 : public Screen {
public:
    Form63() : Screen("Form63") {}

    static constexpr int kDesignWidth = 9090;
    static constexpr int kDesignHeight = 8355;

    Ctl<QTableView> DataGrid1{this};
    Ctl<ClickLabel> ImgCom2{this}, ClkImgCom2{this}, Label37{this};  // Add
    Ctl<ClickLabel> ImgCom5{this}, ClkImgCom5{this}, Label38{this};  // Delete
    Ctl<ClickLabel> ImgCom1{this}, ClkImgCom1{this}, Label39{this};  // " Main Menu"

    // The row last selected in the grid, from 1 in the order shown; 0 for none.
    int SelectedWaitListRow = 0;

    void ImgCom2_Click();  // Add
    void ImgCom5_Click();  // Delete
    void ImgCom1_Click();  // " Main Menu"
    void DataGrid1_RowSelected(int row);  // row from 0; -1 when none is shown selected
    void RefreshWaitList();

protected:
    void BuildControls() override;
    void Form_Load() override;

private:
    void TranslateCaptions();
    void SetColumnCaptions();
    void ClearSelection();

    QueryGridModel* model_ = nullptr;
    QString namePrompt_, commentsPrompt_;
};

}  // namespace qv
