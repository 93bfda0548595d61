#pragma once

#include "markup/Markup.h"

#include <QString>

#include <array>

// The frame wizards: a frame set and one frame. Values go into the markup
// unchanged; a field counts as empty only when it holds no character.

struct FrameSetFields {
    static constexpr int Sizes = 5;
    using SizeList = std::array<QString, Sizes>;

    bool writeRows = true;
    SizeList rows{QStringLiteral("10"), QStringLiteral("80"), QStringLiteral("10")};
    bool writeColumns = false;
    SizeList columns;
    QString noFramesText = QStringLiteral(
        "This page contains frames. Your Browser Does Not Support Frames.");
};

// The sizes that are filled, in order, each followed by "%" (whatever was
// typed) and separated by ", ": {"", "80", "20"} gives "80%, 20%", and
// nothing filled gives an empty text.
QString frameSizeList(const FrameSetFields::SizeList &sizes);

// Wraps the selected text in a frame set:
//   opening: CR LF "<FRAMESET" [rows="sizes"] [cols="sizes"] ">" CR LF
//            "<NOFRAMES>" text "</NOFRAMES>" CR LF
//   closing: "</FRAMESET>" CR LF
// An attribute is written whenever it is switched on, even with no size
// filled (an empty value).
Markup buildFrameSetMarkup(const FrameSetFields &fields);

struct FrameSourceFields {
    QString source; // the address written, relative or as typed
    QString scrolling;
    bool noResize = false;
    QString marginWidth = QStringLiteral("1");
    QString marginHeight = QStringLiteral("1");
    QString name;
};

// Wraps the selected text in a frame:
//   opening: CR LF "<FRAME" src="..." [scrolling="..."] [NORESIZE]
//            [marginwidth="..."] [marginheight="..."] [name="..."] ">" CR LF
//   closing: "</FRAME>" CR LF
// The source is always written, even when empty.
Markup buildFrameSourceMarkup(const FrameSourceFields &fields);
