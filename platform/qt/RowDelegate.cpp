#include "platform/qt/RowDelegate.h"

#include <QTextDocument>

namespace platform {

RowDelegate::RowDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

QSize RowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    return QSize(0, QStyledItemDelegate::sizeHint(option, index).height());
}

bool RowDelegate::CutsOff(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The width the text needs with the row's margins, against the row's width.
    return QStyledItemDelegate::sizeHint(option, index).width() > option.rect.width();
}

QString TooltipShowing(const QString& text) {
    if (!Qt::mightBeRichText(text)) return text;
    return "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>";
}

}  // namespace platform
