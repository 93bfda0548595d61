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

// The way back: the file an address leads to from the folder of the
// document at documentPath, resolved as a browser resolves an address
// against the document's file address. "." stays in the folder, ".."
// climbs one (never above the first part: the root, or the drive), "\"
// parts an address as "/" does, and %-escapes are decoded (UTF-8). The
// path's separator is the document path's: a backslash when it holds one
// and no "/", else "/". So an address MakeRelativePath made gives back
// the path it was made from.
//
// Comes back unchanged: an empty text; an address that is no relative
// one: with a scheme (a web address, "mailto:", also "C:\b.gif") or
// starting with "/" or "\"; an address with a query or a fragment, which
// no file name holds; and any address beside a document without a folder
// (untitled or none open).
//
// Pure, as MakeRelativePath.
QString ResolveRelativePath(const QString &address, const QString &documentPath);

// The path a relative address names from the folder of its document, the
// folder left out: the address read as ResolveRelativePath reads it ("\"
// parts it as "/" does, %-escapes decoded), its "." and ".." parts left
// for the file system to follow. What ResolveRelativePath gives back
// unchanged for being no relative address comes back unchanged.
//
// Pure, as MakeRelativePath.
QString DecodeRelativeAddress(const QString &address);
