/*
 * Keeps the on/off options and the zoom in memory, writes each change through to the settings
 * store, and builds the menu items that show them. One table of rows drives loading, saving and
 * menu building alike. A click on an item goes to set(), which stores the value and emits
 * changed(), and that signal brings every item of the option up to date.
 */
#include "app/Options.h"

#include "services/SettingsStore.h"

#include <QAction>
#include <QMenu>
#include <QSettings>

namespace {

QString keyOf(const OptionRow &row)
{
    return QStringLiteral("Options/") + QLatin1String(row.key);
}

const QString kZoomKey = QStringLiteral("Options/Zoom");

} // namespace

const QList<OptionRow> &optionRows()
{
    // An option needs a row here to be loaded, saved or shown. The keys name stored values, so
    // renaming one loses the user's earlier choice.
    static const QList<OptionRow> rows = {
        {Option::Toolbar, "Toolbar", true, "mnuOToolbar", "&Toolbar", false},
        {Option::TagCompletion, "TagCompletion", true, "mnuOTagCompletion", "Tag &Completion", true},
        {Option::Folding, "Folding", false, "mnuOFolding", "F&olding", true},
        {Option::StandardKeys, "StandardKeys", false, "mnuOStandardKeys", "&Standard Keys", true},
        {Option::RestoreSession, "RestoreSession", false, "mnuORestoreSession",
         "&Reopen Documents at Start", true},
        {Option::ReloadUnmodifiedQuietly, "ReloadUnmodifiedQuietly", false, "mnuOReloadQuietly",
         "Reload &Unchanged Files Quietly", true},
        {Option::NewDocumentsUseLf, "NewDocumentsUseLf", false, "mnuOLineBreakLf",
         "&LF Line Breaks for New Documents", true},
        {Option::TabbedView, "TabbedView", false, "mnuWTabbed", "Ta&bbed View", false},
    };
    return rows;
}

Options::Options(SettingsStore &store, QObject *parent) : QObject(parent), store_(store)
{
    // The file is read only here; afterwards the values in memory answer. A missing key gives the
    // row's default.
    const QSettings stored(store_.file(), QSettings::IniFormat);
    for (const OptionRow &row : optionRows())
        values_.insert(row.option, stored.value(keyOf(row), row.onByDefault).toBool());
    zoom_ = stored.value(kZoomKey, 0).toInt();
}

bool Options::isOn(Option option) const
{
    return values_.value(option);
}

void Options::set(Option option, bool on)
{
    // Setting the present value neither writes nor signals.
    if (values_.value(option) == on)
        return;
    // Memory changes before the signal, so a receiver that calls isOn() gets the new value.
    values_.insert(option, on);
    for (const OptionRow &row : optionRows())
        if (row.option == option)
            store_.change([&](QSettings &store) { store.setValue(keyOf(row), on); });
    emit changed(option);
}

void Options::setZoom(int zoom)
{
    // A new zoom is stored without a signal: windows already open are not told.
    if (zoom == zoom_)
        return;
    zoom_ = zoom;
    store_.change([zoom](QSettings &store) { store.setValue(kZoomKey, zoom); });
}

QAction *checkableItem(QMenu *menu, Options &options, Option option)
{
    const auto rows = optionRows();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [option](const OptionRow &r) { return r.option == option; });
    Q_ASSERT(row != rows.end());
    QAction *item = menu->addAction(QString::fromUtf8(row->caption));
    item->setObjectName(QLatin1String(row->objectName));
    item->setCheckable(true);
    item->setChecked(options.isOn(option));
    // triggered() comes from the user's choice and not from setChecked(), so the update below
    // cannot call set() again.
    QObject::connect(item, &QAction::triggered, &options,
                     [&options, option](bool checked) { options.set(option, checked); });
    // With the item as context, the connection ends when the item is deleted, while the options
    // live on. Items of one option in several menus stay in step this way.
    QObject::connect(&options, &Options::changed, item, [item, &options, option](Option changed) {
        if (changed == option)
            item->setChecked(options.isOn(option));
    });
    return item;
}

void addOptionItems(QMenu *menu, Options &options)
{
    for (const OptionRow &row : optionRows())
        if (row.inOptionsMenu)
            checkableItem(menu, options, row.option);
}
