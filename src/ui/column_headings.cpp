#include "ui/column_headings.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionHeaderV2>
#include <cmath>

#include "ui/caption_fitting.h"

namespace qv {
namespace {

class HeadingStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        const auto* header = qstyleoption_cast<const QStyleOptionHeader*>(option);
        // A heading with a picture keeps the style's own drawing (the grids
        // have none).
        if (element != CE_HeaderLabel || !header || !header->icon.isNull() || header->text.isEmpty())
            return QProxyStyle::drawControl(element, option, painter, widget);
        // The label's room is the section less the style's margins; the
        // section, where the header clips it, is what can be read.
        const QRect label = header->rect;
        const QRect section = painter->hasClipping() ? painter->clipBoundingRect().toAlignedRect() : label;
        const int room = label.width();
        QFont font = painter->font();
        if (font.pixelSize() <= 0) font.setPixelSize(QFontInfo(font).pixelSize());
        // The heading of a column holding the selection is drawn bold.
        QFont drawn = font;
        if (header->state & State_On) drawn.setBold(true);
        const QStringList lines = header->text.split(QLatin1Char('\n'));
        QString widest;
        for (const QString& line : lines)
            if (QFontMetrics(drawn).horizontalAdvance(line) > QFontMetrics(drawn).horizontalAdvance(widest))
                widest = line;
        // A heading the section shows whole, into the margins or not, is
        // drawn as it always was.
        const int width = int(std::ceil(QFontMetricsF(drawn).horizontalAdvance(widest)));
        const QRect placed = alignedRect(header->direction, header->textAlignment, QSize(width, label.height()), label);
        if (placed.left() >= section.left() && placed.left() + width <= section.left() + section.width())
            return QProxyStyle::drawControl(element, option, painter, widget);

        drawn = FontToFit(drawn, widest, room);
        font.setPixelSize(drawn.pixelSize());
        const QFontMetrics fm(drawn);
        QStringList shown;
        // Measured as the fitting measures it: a line it found to fit is drawn whole.
        for (const QString& line : lines)
            shown << (fm.horizontalAdvance(line) <= room ? line : fm.elidedText(line, Qt::ElideRight, room));
        QStyleOptionHeaderV2 fitted;
        if (const auto* v2 = qstyleoption_cast<const QStyleOptionHeaderV2*>(option))
            fitted = *v2;
        else
            static_cast<QStyleOptionHeader&>(fitted) = *header;
        fitted.text = shown.join(QLatin1Char('\n'));
        fitted.fontMetrics = QFontMetrics(font);
        fitted.textElideMode = Qt::ElideNone;
        painter->save();
        painter->setFont(font);
        QProxyStyle::drawControl(element, &fitted, painter, widget);
        painter->restore();
    }
};

}  // namespace

void KeepHeadingsInColumns(QHeaderView* header) {
    static HeadingStyle* const style = new HeadingStyle;  // lives as long as the program
    if (header->style() != style) header->setStyle(style);
}

void KeepHeadingsInColumns(QWidget* window) {
    for (QHeaderView* header : window->findChildren<QHeaderView*>()) KeepHeadingsInColumns(header);
}

}  // namespace qv
