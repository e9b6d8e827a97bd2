// The Qt side of a list view: the model that holds the rows' items (ListModel.h) and a
// QListView that turns the user's mouse and keys into selection and invocation messages,
// finds rows by typing (TypeAhead.h) and shows cut-off rows whole in tooltips.
#pragma once

#include <QListView>

#include "platform/qt/ListModel.h"
#include "platform/qt/RowDelegate.h"
#include "platform/qt/TypeAhead.h"
#include "platform/qt/ViewPeer.h"

class BListItem;
class BListView;

namespace platform {

class ListWidget : public QListView {
public:
    explicit ListWidget(ListModel* model);
    ~ListWidget() override;

    BListView* owner = nullptr;

    int SelectedRow() const;
    // At least three rows high, so that a list in a pane that shrinks stays of use.
    QSize minimumSizeHint() const override;
    // The height of one row, also while there are none.
    int RowHeight() const;
    // Selects `row` (-1: none) and shows it, without telling anyone.
    void SetSelectedRow(int row);
    // The text drawn while there are no rows, and the description told meanwhile.
    void SetEmptyText(const QString& text);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The user's choice of `row`: selects it and sends the selection message when the
    // selection changed.
    void SelectByUser(int row);
    int RowsPerPage() const;
    // Selects the row that typing `typed` at time `when` (milliseconds) leads to, as the
    // user's choice. False when `typed` is no text to look for.
    bool TypeToFind(const QString& typed, std::uint64_t when);
    // The tooltip asked for at `help`'s place: the row's whole text when the row shows it
    // cut off, else none.
    void ShowWholeText(const QHelpEvent* help);
    // Tells assistive technology that the focus is on the selected row, if there is one.
    void TellFocusedRow();
    // The user did something to the list other than typing: its window's burst is over.
    void EndTyping() const;
    // The description is the empty text while the list has no rows, else none.
    void DescribeEmptiness();

    RowDelegate* fDelegate;
    TypeAhead fTypeAhead;
    QString fEmptyText;
};

struct ListPeer : ViewPeer {
    ListPeer();

    ListModel* model;
    ListWidget* list;
};

}  // namespace platform
