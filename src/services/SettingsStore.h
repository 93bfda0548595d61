#pragma once

#include <QString>

#include <functional>

class Prompts;
class QSettings;

// The per-user settings store (one INI file) as the program changes it:
// each change is written to the file at once and checked. A change the
// file does not take (a full disk, a file or folder that refuses writes)
// still holds while the program runs; the file stays as it was. The first
// such failure of a run is told through the prompts, naming the file and
// the system's reason; later ones are not.
class SettingsStore {
public:
    SettingsStore(Prompts &prompts, const QString &file) : prompts_(prompts), file_(file) {}

    // The store's file, for reading.
    const QString &file() const { return file_; }

    enum class Report {
        Once,  // the first failure of the run is told
        Never, // the system is ending the program: no message may wait
    };
    // Makes the change on the store and writes the store.
    void change(const std::function<void(QSettings &)> &edit, Report report = Report::Once);

private:
    Prompts &prompts_;
    QString file_;
    bool told_ = false;
};
