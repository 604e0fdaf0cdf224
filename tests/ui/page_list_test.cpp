// The column lists of printed pages, drawn as a printed page is drawn: into
// a picture first, then onto the page.

#include "ui/page_list.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QPicture>
#include <QWidget>

namespace qv {
namespace {

// The page drawn through a picture, as the printer layer prints a screen.
QImage DrawnThroughPicture(QWidget& page) {
    QPicture picture;
    {
        QPainter painter(&picture);
        page.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
    QImage image(page.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawPicture(0, 0, picture);
    return image;
}

// Whether any pixel from column `x` on is darker than light grey.
bool InkFrom(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        for (int c = x; c < image.width(); ++c)
            if (qGray(image.pixel(c, y)) < 160) return true;
    return false;
}

TEST(PageListTest, AText_WiderThanItsColumn_IsCutAtTheColumnsEdgeOnThePrintedPage) {
    QWidget page;
    page.resize(400, 100);
    page.setAutoFillBackground(true);
    page.setPalette(QPalette(Qt::white));
    // 100 pixels wide, five rows; the neighbouring column is left empty.
    QListWidget* list = MakePageList(&page, 0, 0, 1500, 1500, 5, QFont(QStringLiteral("Tahoma"), 10));
    list->addItem(QStringLiteral("A description far too long for its column, running on over the next ones"));
    list->addItem(QStringLiteral("Short"));
    list->doItemsLayout();

    const QImage printed = DrawnThroughPicture(page);
    EXPECT_TRUE(InkFrom(printed, 0)) << "the rows are printed";
    EXPECT_FALSE(InkFrom(printed, list->geometry().right() + 2)) << "nothing is printed past the column";
}

}  // namespace
}  // namespace qv
