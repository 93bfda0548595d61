#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

class QWidget;

// The boundary between the program and the preview engine, a module that
// the program loads the first time the preview pane opens (PreviewLoader).
// Nothing here names the engine's own classes, so the program itself never
// links it.

// The attribute that marks the element reveal() shows, added to its start
// tag in the text handed to show().
inline constexpr char kRevealMark[] = "data-tavelo-reveal";

// One document as the preview shows it.
struct PreviewContent {
    // The document's file, which relative addresses resolve against; empty
    // while the document is untitled, and then they resolve against nothing.
    QString filePath;
    // Tells untitled documents apart (their window's slot).
    int untitledNumber = 0;
    // The text as it stands, saved or not.
    QByteArray utf8;
};

// What a preview view tells the program. Called on the user-interface
// thread, never from inside show() or reveal().
class PreviewEvents {
public:
    virtual ~PreviewEvents() = default;
    // The text last given to show() has been loaded, pictures and frames
    // included; ok is false when the engine could not show it.
    virtual void pageLoaded(bool ok) = 0;
    // The user followed a link to a page on this computer.
    virtual void openLocalPage(const QString &path) = 0;
    // The user followed a link to any other address (a file: address for
    // a local file that is not a page).
    virtual void openAddress(const QString &address) = 0;
    // The page called alert(): its text, shown without stopping anyone.
    virtual void pageSays(const QString &text) = 0;
    // The answer to reveal(): whether the page has that element.
    virtual void revealed(bool found) = 0;
};

// One rendered view of a document. Links never navigate it away from the
// document, and the page opens no windows or dialogs.
class PreviewView {
public:
    virtual ~PreviewView() = default;
    // The widget to put in a layout; it is a child of the parent the view
    // was made with and deletes the view with it.
    virtual QWidget *widget() = 0;
    // Shows this text. Each document keeps its own scroll position across
    // refreshes and while another is shown.
    virtual void show(const PreviewContent &content) = 0;
    // Scrolls the element to the middle of the view and outlines it for a
    // moment: the first element of the page as last shown whose start tag
    // bears the attribute kRevealMark, which comes off every element that
    // bears it (the parser copies it to the clones it makes of an element).
    virtual void reveal() = 0;
};

class PreviewEngine {
public:
    virtual ~PreviewEngine() = default;
    virtual PreviewView *createView(PreviewEvents &events, QWidget *parent) = 0;
};

#define TAVELO_PREVIEW_ENGINE_IID "org.tavelo.PreviewEngine/2"
Q_DECLARE_INTERFACE(PreviewEngine, TAVELO_PREVIEW_ENGINE_IID)
