#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAction;
class QMenu;
class SettingsStore;

// The user's choices of how the editor behaves beyond its fixed commands.
// Each is remembered across runs in the per-user settings store (group
// "Options"), and each on/off choice is a checkable item that shows and
// changes it: in every Options menu, or in the menu its row names.
enum class Option {
    Toolbar,
    TagCompletion,
    Folding,
    StandardKeys,
    RestoreSession,
    ReloadUnmodifiedQuietly,
    NewDocumentsUseLf,
    TabbedView,
};

struct OptionRow {
    Option option;
    const char *key;        // below "Options/" in the settings store
    bool onByDefault;
    const char *objectName; // of its menu item
    const char *caption;
    bool inOptionsMenu;     // false: its menu's builder places it (see checkableItem)
};

// Every option, in the order the Options menu lists them.
const QList<OptionRow> &optionRows();

class Options : public QObject {
    Q_OBJECT

public:
    explicit Options(SettingsStore &store, QObject *parent = nullptr);

    bool isOn(Option option) const;
    void set(Option option, bool on);

    // The zoom of the last document window zoomed: what new windows start
    // with (0: the editor's own size).
    int zoom() const { return zoom_; }
    void setZoom(int zoom);

signals:
    void changed(Option option);

private:
    SettingsStore &store_;
    QHash<Option, bool> values_;
    int zoom_ = 0;
};

// The checkable item of one option: its mark follows the option, and
// choosing it flips the option.
QAction *checkableItem(QMenu *menu, Options &options, Option option);
// The items of every option the Options menu lists, at the menu's end.
void addOptionItems(QMenu *menu, Options &options);
