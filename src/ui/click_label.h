#pragma once
// The clickable label every screen is made of: label, picture, and the
// pictures of the picture buttons, options and check boxes (ui/controls.h
// makes them). Headers that only point to one forward-declare it.

#include <QLabel>

class QMouseEvent;

namespace qv {

// A label or picture that can be clicked (Click on release inside it,
// DblClick on a double click).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(QWidget* parent = nullptr);

signals:
    void clicked();
    void doubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

}  // namespace qv
