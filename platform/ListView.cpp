#include "platform/ListView.h"

#include <QScrollBar>
#include <algorithm>

#include "platform/ListItem.h"
#include "platform/Message.h"
#include "platform/Window.h"
#include "platform/qt/Accessibility.h"
#include "platform/qt/ListPeer.h"
#include "platform/qt/ViewPeer.h"

namespace {

platform::ListPeer* ListOf(const BView* view) {
    return static_cast<platform::ListPeer*>(platform::ViewPeer::Of(view));
}

}  // namespace

BListView::BListView(BRect frame, const char* name, list_view_type, uint32 resizingMode,
                     uint32 flags)
    : BView(frame, name, resizingMode, flags, new platform::ListPeer()) {
    ListOf(this)->list->owner = this;
    ListOf(this)->list->setAccessibleName(platform::AccessibleListName(name));
}

BListView::~BListView() {
    // The items are not the list's, but those it made; they all stop pointing at it, and the
    // model deletes those it made.
    ReleaseItems();
    delete fSelectionMessage;
    delete fInvocationMessage;
}

void BListView::SetSelectionMessage(BMessage* message) {
    if (message == fSelectionMessage) return;
    delete fSelectionMessage;
    fSelectionMessage = message;
}

void BListView::SetInvocationMessage(BMessage* message) {
    if (message == fInvocationMessage) return;
    delete fInvocationMessage;
    fInvocationMessage = message;
}

bool BListView::AddItem(BListItem* item) { return AddItem(item, CountItems()); }

bool BListView::AddItem(BListItem* item, int32 index) {
    platform::ListModel* model = ListOf(this)->model;
    if (item == nullptr || item->fOwner != nullptr || index < 0 || index > CountItems()) {
        return false;
    }
    item->fOwner = this;
    if (index == CountItems()) {
        model->Append(item);
    } else {
        model->Insert(index, item);
    }
    return true;
}

void BListView::AddText(std::string_view text) { ListOf(this)->model->AppendTexts(&text, 1); }

void BListView::AddTexts(const std::vector<std::string_view>& texts) {
    ListOf(this)->model->AppendTexts(texts.data(), texts.size());
}

void BListView::AddBorrowedText(std::string_view text) {
    ListOf(this)->model->AppendBorrowedText(text);
}

void BListView::KeepTexts() { ListOf(this)->model->KeepBorrowedTexts(); }

void BListView::MakeRoomFor(int32 count) {
    if (count > 0) ListOf(this)->model->ReserveRows(static_cast<std::size_t>(count));
}

bool BListView::TextAt(int32 index, std::string_view* text) const {
    const auto& rows = ListOf(this)->model->rows;
    if (index < 0 || static_cast<size_t>(index) >= rows.size()) return false;
    return platform::RowBytes(rows[static_cast<size_t>(index)], text);
}

void BListView::ReleaseItems() {
    for (const platform::ListRow& row : ListOf(this)->model->rows)
        if (row.Item() != nullptr) row.Item()->fOwner = nullptr;
}

BListItem* BListView::RemoveItem(int32 index) {
    platform::ListPeer* peer = ListOf(this);
    if (index < 0 || index >= CountItems()) return nullptr;
    BListItem* item = peer->model->Take(index);
    item->fOwner = nullptr;
    // Removing the selected row leaves nothing selected and nothing marked as current.
    if (peer->list->SelectedRow() < 0) peer->list->selectionModel()->clearCurrentIndex();
    return item;
}

bool BListView::RemoveItem(BListItem* item) {
    const int32 index = IndexOf(item);
    return index >= 0 && RemoveItem(index) != nullptr;
}

void BListView::MakeEmpty() {
    platform::ListPeer* peer = ListOf(this);
    ReleaseItems();
    peer->model->Clear();
    // The rows that come next start at the top. The view lays its rows out later, when the
    // new ones may be there already, so it would keep the old scroll position by itself.
    peer->list->scrollToTop();
}

int32 BListView::CountItems() const { return static_cast<int32>(ListOf(this)->model->rows.size()); }

BListItem* BListView::ItemAt(int32 index) const {
    platform::ListModel* model = ListOf(this)->model;
    if (index < 0 || static_cast<size_t>(index) >= model->rows.size()) return nullptr;
    BListItem* item = model->ItemOf(index);
    // Made just now for a row of text: it is in this list, as every row's item is.
    if (item->fOwner == nullptr) item->fOwner = const_cast<BListView*>(this);
    return item;
}

int32 BListView::IndexOf(const BListItem* item) const {
    if (item == nullptr) return -1;
    const auto& rows = ListOf(this)->model->rows;
    auto found = std::find_if(rows.begin(), rows.end(),
                              [item](const platform::ListRow& row) { return row.Item() == item; });
    return found == rows.end() ? -1 : static_cast<int32>(found - rows.begin());
}

int32 BListView::CurrentSelection(int32 index) const {
    if (index != 0) return -1;
    return ListOf(this)->list->SelectedRow();
}

bool BListView::IsItemSelected(int32 index) const {
    return index >= 0 && index < CountItems() && CurrentSelection() == index;
}

void BListView::Select(int32 index) { ListOf(this)->list->SetSelectedRow(index); }

void BListView::DeselectAll() { ListOf(this)->list->SetSelectedRow(-1); }

void BListView::InvalidateItem(int32 index) {
    platform::ListPeer* peer = ListOf(this);
    if (index < 0 || index >= CountItems()) return;
    peer->list->update(peer->model->index(index, 0));
}

void BListView::SetEmptyText(const char* text) {
    ListOf(this)->list->SetEmptyText(QString::fromUtf8(text != nullptr ? text : ""));
}

void BListView::SetBusy(bool busy) {
    QWidget* viewport = ListOf(this)->list->viewport();
    if (busy) {
        viewport->setCursor(Qt::BusyCursor);
    } else {
        viewport->unsetCursor();
    }
}

void BListView::SendSelection() { Send(fSelectionMessage); }

void BListView::SendInvocation() { Send(fInvocationMessage); }

void BListView::Send(const BMessage* model) {
    BWindow* window = Window();
    if (model == nullptr || window == nullptr) return;
    BMessage message(*model);
    // Cannot fail: the field has a name.
    (void)message.AddInt32("index", CurrentSelection());
    // Deliberately ignored: a window that is going away no longer takes its messages.
    (void)window->PostMessage(&message);
}
