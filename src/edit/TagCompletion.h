#pragma once

#include "edit/TagVocabulary.h"

#include <QObject>

#include <memory>

class TextBox;

// Tag completion in a text box, while it is on:
//  - typing "<" in running text offers the element names of the
//    vocabulary;
//  - typing "</" writes the name of the innermost element left open
//    before it, as its start tag has it, and the ">"; typing that name and
//    ">" on nonetheless passes over them, so the tag is there once; a "/"
//    typed between the "<" and the name of a tag already there writes
//    nothing more;
//  - typing a space inside a start tag, after its name, offers the
//    element's attribute names that the tag does not have yet.
// The lists are the editor's own completion lists. Names are offered in
// lower case where the tag before the caret is written so, else in upper
// case, as the markup menus write them.
class TagCompletion : public QObject {
    Q_OBJECT

public:
    // Lives as long as the box.
    TagCompletion(TextBox *box, std::shared_ptr<VocabularySource> vocabulary);

    void setEnabled(bool on) { enabled_ = on; }

private:
    void typed(QChar character);

    TextBox *box_;
    std::shared_ptr<VocabularySource> vocabulary_;
    bool enabled_ = true;
};
