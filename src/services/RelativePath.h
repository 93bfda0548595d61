#pragma once

#include <QString>

// The address that leads from the folder of the document at documentPath
// to the picked file, with "/" between the parts and one "../" for every
// folder to climb. The separator of both paths is a backslash when the
// picked path holds one and no "/", else "/" (so "/home/ann/site/a.htm" and
// "C:\web\a.htm" both work; on "/" paths the root is the shared first
// part). Comparisons are exact and case-sensitive. In the parts of the
// address, '%', '#', '?' and '\' are escaped (%25, %23, %3F, %5C), as a
// browser would otherwise read them as an escape, a fragment, a query or a
// "/"; and an address whose first part holds ':' starts with "./", so that
// it is not read as a scheme.
//
// Comes back unchanged: an empty text, a web address (any text holding
// "://"), a text with no separator after its first character, and a
// picked path that shares not even its first part with the document
// (another drive, or a document without a path: untitled or none open).
// A picked path equal to the document path gives its file name.
//
// Pure: reads nothing, reports nothing, never fails, any depth.
QString MakeRelativePath(const QString &picked, const QString &documentPath);
