#include "platform/qt/ListPeer.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBoundaryFinder>
#include <QTextOption>
#include <QToolTip>
#include <algorithm>

#include "platform/ListView.h"
#include "platform/StringItem.h"
#include "platform/qt/ToolkitStart.h"
#include "platform/qt/WindowPeer.h"

namespace platform {

ListWidget::ListWidget(ListModel* model) : fDelegate(new RowDelegate(this)) {
    model->setParent(this);
    setModel(model);
    setItemDelegate(fDelegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row as high as the first: appending and scrolling stay cheap for long lists.
    setUniformItemSizes(true);
    setFocusPolicy(Qt::StrongFocus);
    setTabKeyNavigation(false);
    verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Rows coming and going decide whether the empty text is the list's description.
    connect(model, &QAbstractItemModel::rowsInserted, this, [this] { DescribeEmptiness(); });
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { DescribeEmptiness(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { DescribeEmptiness(); });
}

// Typing into a list that is gone opens nothing more.
ListWidget::~ListWidget() { EndTyping(); }

void ListWidget::EndTyping() const {
    if (TypingBurst* burst = WindowPeer::TypingOf(this)) burst->End();
}

int ListWidget::SelectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

QSize ListWidget::minimumSizeHint() const {
    constexpr int kLeastRows = 3;
    QSize least = QListView::minimumSizeHint();
    least.setHeight(std::max(least.height(), kLeastRows * RowHeight() + 2 * frameWidth()));
    return least;
}

int ListWidget::RowHeight() const {
    if (model()->rowCount() > 0) return std::max(1, sizeHintForRow(0));
    // Every row is as high as one with a line of text.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.text = QStringLiteral("Xg");
    return std::max(
        1, style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).height());
}

void ListWidget::SetSelectedRow(int row) {
    const int count = model()->rowCount();
    if (row < 0 || row >= count) {
        selectionModel()->clearSelection();
        selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex index = model()->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    scrollTo(index);
}

void ListWidget::SetEmptyText(const QString& text) {
    if (text == fEmptyText) return;
    fEmptyText = text;
    DescribeEmptiness();
    viewport()->update();
}

void ListWidget::DescribeEmptiness() {
    // The rows the views have not heard of count too: they are shown next.
    const bool empty = static_cast<ListModel*>(model())->rows.empty();
    const QString description = empty ? fEmptyText : QString();
    // The toolkit tells assistive technology of a changed description itself.
    if (accessibleDescription() != description) setAccessibleDescription(description);
}

namespace {

// The font of an empty list's text: the list's own, made smaller where the text's longest
// word is wider than `width` (a narrow list, a language of long words), down to 70% of
// its size at the least so that it stays easy to read.
QFont EmptyTextFont(const QFont& font, const QString& text, int width) {
    // The pieces between the places where a line may break: words, or in Chinese and
    // Japanese mostly single characters.
    QStringList words;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > from;
         from = to, to = breaks.toNextBoundary())
        words.append(text.mid(from, to - from).trimmed());
    const auto fits = [&](const QFont& candidate) {
        const QFontMetricsF metrics(candidate);
        for (const QString& word : words)
            if (metrics.horizontalAdvance(word) > width) return false;
        return true;
    };
    QFont smaller = font;
    const qreal size = font.pointSizeF();
    // A quarter point at a time: the widths of a hinted font do not follow its size evenly.
    const qreal least = 0.7 * size;
    for (qreal step = size; size > 0 && step > least && !fits(smaller);) {
        step = std::max(least, step - 0.25);
        smaller.setPointSizeF(step);
    }
    return smaller;
}

}  // namespace

void ListWidget::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (fEmptyText.isEmpty() || !static_cast<ListModel*>(model())->rows.empty()) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const int margin = fontMetrics().height() / 2;
    const QRect area = viewport()->rect().adjusted(margin / 2, margin, -margin / 2, -margin);
    painter.setFont(EmptyTextFont(font(), fEmptyText, area.width()));
    // Lines break between words, and inside a word only where the word alone is still
    // wider than the list: it goes on whole rather than being cut at the list's edge.
    QTextOption layout(Qt::AlignHCenter | Qt::AlignTop);
    layout.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    painter.drawText(QRectF(area), fEmptyText, layout);
}

void ListWidget::SelectByUser(int row) {
    if (row == SelectedRow()) return;
    SetSelectedRow(row);
    if (owner != nullptr) owner->SendSelection();
}

int ListWidget::RowsPerPage() const { return std::max(1, viewport()->height() / RowHeight()); }

namespace {

// Text that a key types: printable characters, with at most Shift (or the keyboard's
// third level) held. Keys with Ctrl, Alt or Meta are shortcuts and menus, not typing.
bool IsTyping(const QKeyEvent* event) {
    const Qt::KeyboardModifiers held =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier | Qt::GroupSwitchModifier);
    if (held != Qt::NoModifier || event->text().isEmpty()) return false;
    for (const QChar c : event->text()) {
        if (!c.isPrint()) return false;
    }
    return true;
}

// A key that only changes what the next key types.
bool IsModifier(const QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_CapsLock:
        case Qt::Key_Mode_switch:
            return true;
        default:
            return false;
    }
}

}  // namespace

bool ListWidget::TypeToFind(const QString& typed, std::uint64_t when) {
    if (typed.isEmpty()) return false;
    model()->rowCount();  // the view knows of every row before one is chosen
    const QByteArray bytes = typed.toUtf8();
    const int row = fTypeAhead.Type(std::string_view(bytes.constData(), bytes.size()), when,
                                    static_cast<ListModel*>(model())->rows, SelectedRow());
    if (TypingBurst* burst = WindowPeer::TypingOf(this)) burst->Took(when);
    if (row >= 0) SelectByUser(row);
    return true;
}

void ListWidget::keyPressEvent(QKeyEvent* event) {
    // Events made by the window system carry the time of the key; others have none.
    const std::uint64_t when = event->timestamp() != 0 ? event->timestamp() : KeyTimeNow();
    if (IsTyping(event)) {
        TypeToFind(event->text(), when);
        event->accept();
        return;
    }
    const int count = model()->rowCount();
    const int selected = SelectedRow();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const bool invoking = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (plain && invoking) {
        // Enter pressed again soon after the one that invoked a row answers no alert that
        // the invocation opened (a launch that could not run): like typing, it was meant
        // for the list, and the user has not yet read the alert.
        if (TypingBurst* burst = WindowPeer::TypingOf(this)) burst->Took(when);
        if (selected >= 0 && owner != nullptr) owner->SendInvocation();
        event->accept();
        return;
    }
    if (!IsModifier(event)) EndTyping();
    if (!plain) {
        event->ignore();
        return;
    }
    int target = selected;
    switch (event->key()) {
        case Qt::Key_Up:
            target = selected < 0 ? count - 1 : std::max(0, selected - 1);
            break;
        case Qt::Key_Down:
            target = selected < 0 ? 0 : std::min(count - 1, selected + 1);
            break;
        case Qt::Key_PageUp:
            target = selected < 0 ? count - 1 : std::max(0, selected - RowsPerPage());
            break;
        case Qt::Key_PageDown:
            target = selected < 0 ? 0 : std::min(count - 1, selected + RowsPerPage());
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = count - 1;
            break;
        default:
            // Not for the list: the key goes on to the window.
            event->ignore();
            return;
    }
    event->accept();
    if (count == 0) return;
    SelectByUser(target);
}

void ListWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    EndTyping();
    setFocus(Qt::MouseFocusReason);
    const QModelIndex index = indexAt(event->position().toPoint());
    SelectByUser(index.isValid() ? index.row() : -1);
    event->accept();
}

void ListWidget::mouseMoveEvent(QMouseEvent* event) {
    // Dragging does not change the selection; only presses do.
    event->accept();
}

void ListWidget::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }

void ListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    event->accept();
    if (!index.isValid()) return;
    SelectByUser(index.row());
    if (owner != nullptr) owner->SendInvocation();
}

void ListWidget::focusInEvent(QFocusEvent* event) {
    QListView::focusInEvent(event);
    // The base makes the first row current on focus; here the focus selects nothing and
    // marks nothing.
    if (SelectedRow() < 0) selectionModel()->clearCurrentIndex();
    TellFocusedRow();
}

void ListWidget::TellFocusedRow() {
    if (!QAccessible::isActive()) return;
    // After the toolkit has told of the focus on the list as a whole, so that a screen
    // reader goes on to the selected row and speaks it.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const int row = SelectedRow();
            if (row < 0 || !hasFocus()) return;
            QAccessibleEvent event(this, QAccessible::Focus);
            event.setChild(row);
            QAccessible::updateAccessibility(&event);
        },
        Qt::QueuedConnection);
}

void ListWidget::inputMethodEvent(QInputMethodEvent* event) {
    // Text composed with an input method (a dead key, say) finds rows as typed keys do; the
    // base's own search, which knows nothing of the rows' bytes, is not used.
    if (TypeToFind(event->commitString(), KeyTimeNow())) {
        event->accept();
        return;
    }
    event->ignore();
}

bool ListWidget::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QListView::viewportEvent(event);
    ShowWholeText(static_cast<QHelpEvent*>(event));
    return true;
}

void ListWidget::ShowWholeText(const QHelpEvent* help) {
    const QModelIndex index = indexAt(help->pos());
    const QString text =
        index.isValid() ? static_cast<ListModel*>(model())->TextOf(index.row()) : QString();
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(index);
    if (text.isEmpty() || !fDelegate->CutsOff(option, index)) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(help->globalPos(), TooltipShowing(text), viewport(), option.rect);
}

void ListWidget::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) {
    // The base would move the selection of a single-selection view to the next row when the
    // selected row goes; here removing the selected row leaves nothing selected.
    const int selected = SelectedRow();
    if (selected >= start && selected <= end) SetSelectedRow(-1);
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() >= start && current.row() <= end) {
        selectionModel()->clearCurrentIndex();
    }
    QListView::rowsAboutToBeRemoved(parent, start, end);
}

ListPeer::ListPeer() : ViewPeer(nullptr) {
    EnsureToolkit();
    model = new ListModel();
    list = new ListWidget(model);
    widget = list;
    focus = list;
}

}  // namespace platform
