#pragma once
// The row of eight sub-menu tabs over a menu of buttons, as the sale screen,
// the order screen and the two menu editors show it. A tab is a picture
// button (ImgCom, ClkImgCom) with its caption (LblCom) lying on it; the
// arrows ImgCom87 and ImgCom88 step to the next and the previous row. The
// looks, which tabs a row shows and which one stands pressed are the same on
// every screen; the table of rows and the walk between rows are each
// screen's own.
//
//   const SubMenuTabs tabs([this](const QString& name) { return Control(name); });
//   tabs.HideRow();
//   tabs.SetCaptions(names);
//   tabs.ShowUsed();

#include <QString>
#include <QStringList>
#include <functional>

class QLabel;
class QWidget;

namespace qv {

class SubMenuTabs {
public:
    static constexpr int kTabs = 8;
    // A screen's control by its name ("ImgCom91", "LblCom89").
    using Controls = std::function<QWidget*(const QString&)>;
    explicit SubMenuTabs(Controls controls) : controls_(std::move(controls)) {}

    // The control number of tab `slot` (1 to 8, left to right): ImgCom91, 90,
    // 93, 92, 94, 95, 96, 89.
    static int Number(int slot);
    // A free tab holds the name of its own slot: "Sub Menu 3" on tab 3.
    static QString Placeholder(int slot);

    QLabel* Caption(int slot) const;
    // The eight captions, left to right.
    void SetCaptions(const QStringList& names) const;

    // The look of the button `number`: a tab's, or any other made of the same
    // three controls (the order screen's modifiers).
    enum class Look { Normal, Pressed, Hidden };
    void SetLook(int number, Look look) const;

    // Hides the eight tabs and both pictures of the two arrows.
    void HideRow() const;
    // Shows the tabs whose caption names a sub-menu, the first one pressed and
    // the others normal, and the two arrows when there is any. It only shows:
    // the callers have hidden the row first.
    void ShowUsed() const;
    // A tap on tab `slot`: it stands pressed if it is showing, and the tab
    // that stood pressed goes back to normal.
    void Select(int slot) const;

private:
    QWidget* Control(const char* kind, int number) const;

    Controls controls_;
};

}  // namespace qv
