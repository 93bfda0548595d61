#pragma once

class Document;

// Where new documents come from: the file commands read files into them
// and the crash recovery restores copies into them. The frame implements
// it with a document window for each.
class DocumentFactory {
public:
    virtual ~DocumentFactory() = default;

    // A new empty document captioned "Untitled:" and its slot, in a window
    // of its own in the lowest free slot, shown and active.
    virtual Document &NewDocument() = 0;
};
