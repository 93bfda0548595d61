#pragma once

#include <QPointer>

#include <vector>

class DocumentWindow;

// A slot's record. Whether its document is modified is the document's own
// to say (Document::isModified), so it is not kept here.
struct DocumentRecord {
    bool Closed = false;
};

// The table of document windows: slots numbered from 1 that only grow;
// a closed slot keeps its place and is handed out again, lowest first.
class DocumentTable {
public:
    DocumentTable();
    ~DocumentTable();

    // Back to the single open slot 1 (the frame's start).
    void reset();

    int AllocateDocumentSlot();
    bool AnyDocumentOpen() const;

    int count() const { return int(DocumentState.size()) - 1; }
    DocumentRecord &state(int slot) { return DocumentState.at(size_t(slot)); }
    const DocumentRecord &state(int slot) const { return DocumentState.at(size_t(slot)); }
    DocumentWindow *window(int slot) const;
    void setWindow(int slot, DocumentWindow *window);

    // The windows of the open slots, in ascending slot order.
    std::vector<DocumentWindow *> openWindows() const;

private:
    // Index 0 is unused so that slot numbers index directly.
    std::vector<QPointer<DocumentWindow>> DocumentList;
    std::vector<DocumentRecord> DocumentState;
};
