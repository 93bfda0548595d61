/*
 * Keeps two vectors of equal length, indexed by slot number: one of window pointers that turn null
 * when their window is destroyed, one of open or closed states.
 */
#include "app/DocumentTable.h"

#include "app/DocumentWindow.h"

DocumentTable::DocumentTable() : DocumentList(1), DocumentState(1) {}

DocumentTable::~DocumentTable() = default;

void DocumentTable::reset()
{
    // Size 2 is index 0 plus slot 1, so count() becomes 1; the slot counts as open though it has
    // no window yet.
    DocumentList.assign(2, nullptr);
    DocumentState.assign(2, DocumentRecord{});
}

int DocumentTable::AllocateDocumentSlot()
{
    for (int slot = 1; slot <= count(); ++slot) {
        if (state(slot).Closed) {
            state(slot).Closed = false;
            return slot;
        }
    }
    DocumentList.push_back(nullptr);
    DocumentState.push_back(DocumentRecord{});
    // With slots 1 and 2 open, size 3 grows to 4 and this gives 3.
    return count();
}

bool DocumentTable::AnyDocumentOpen() const
{
    for (int slot = 1; slot <= count(); ++slot)
        if (!state(slot).Closed)
            return true;
    return false;
}

std::vector<DocumentWindow *> DocumentTable::openWindows() const
{
    std::vector<DocumentWindow *> windows;
    for (int slot = 1; slot <= count(); ++slot)
        if (!state(slot).Closed && window(slot))
            windows.push_back(window(slot));
    return windows;
}

DocumentWindow *DocumentTable::window(int slot) const
{
    return DocumentList.at(size_t(slot));
}

void DocumentTable::setWindow(int slot, DocumentWindow *window)
{
    DocumentList.at(size_t(slot)) = window;
}
