#pragma once

#include <QStringList>

// The entries of the script toolbox's word list, in the order shown:
// 14 groups of VBScript keywords, functions and operators with an empty
// entry between consecutive groups (151 entries in all). A word that
// belongs to several groups is listed in each, and every entry is pasted
// exactly as spelled ("Do..Loop", "NL=Chr(13)+Chr(10)", "OnError").
const QStringList &scriptToolboxEntries();
