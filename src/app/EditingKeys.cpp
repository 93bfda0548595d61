/*
 * Tests a key press first against Qt's standard editing shortcuts, which vary by platform, then
 * against a fixed list that holds on all of them.
 */
#include "app/EditingKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

bool isEditingKey(const QKeyEvent *key)
{
    static const QKeyCombination own[] = {
        Qt::ALT | Qt::Key_Backspace, Qt::SHIFT | Qt::ALT | Qt::Key_Backspace, Qt::CTRL | Qt::Key_Y,
        Qt::SHIFT | Qt::Key_Delete,  Qt::CTRL | Qt::Key_Insert,                Qt::SHIFT | Qt::Key_Insert,
    };
    for (const QKeySequence::StandardKey standard : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste,
                                                     QKeySequence::Delete, QKeySequence::Undo, QKeySequence::Redo})
        if (key->matches(standard))
            return true;
    // The key and its modifiers must both be equal: Ctrl+Shift+Y does not match the listed Ctrl+Y.
    const QKeyCombination combination = key->keyCombination();
    for (const QKeyCombination &keys : own)
        if (combination == keys)
            return true;
    return false;
}
