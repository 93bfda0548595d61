#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class Prompts;
class SharedFileDialog;

// The four programs the user chooses: each is a full program path, held
// here while the program runs and mirrored in a one-line settings file
// (the path and CR LF) in the per-user configuration folder.
enum class ProgramSetting { Browser, GraphicEditor, MapEditor, UserProgram };

// The help pages' index, below the help site base; each wizard names its
// own page (WizardTraits).
namespace HelpPages {
inline const char *const Index = "Tavelo/index.html";
} // namespace HelpPages

// The program settings, the starting of programs and the help pages.
// Every dialog and message goes through the prompts and the shared file
// dialog; programs are started without a shell, each argument whole.
class ExternalPrograms {
public:
    ExternalPrograms(Prompts &prompts, SharedFileDialog &fileDialog);

    // The setting's program path, empty while none is chosen.
    QString path(ProgramSetting setting) const;

    // The settings file in the per-user configuration folder.
    static QString settingsFilePath(ProgramSetting setting);

    // Reads the setting from its file; when there is no file, asks for the
    // program and writes the file unless the dialog is cancelled. A file
    // that cannot be written is told (the choice holds for this run), and
    // one that was there stays as it was.
    // Both asking functions refuse, with a message, a path with a line
    // break in it, which the one-line file could not give back whole: the
    // setting and its file stay as they were, as after a cancel.
    void LoadProgramPath(ProgramSetting setting);
    // The four in start order: browser, graphic editor, map editor, user
    // program.
    void loadAllAtStart();
    // The Preferences item: reads the file anew (leaving an empty one where
    // there was none), asks starting from the current program and stores
    // the choice.
    void SelectProgramPath(ProgramSetting setting);

    // Starts the program without waiting, in workingFolder (empty: the
    // folder Tavelo runs in); when it cannot start (an empty path included)
    // shows the three-line message and returns false. An argument that
    // begins with "-" (a relative path) is passed with "./" in front, which
    // names the same file and is never read as an option.
    bool RunExternalProgram(const QString &program, const QStringList &arguments,
                            const QString &workingFolder = QString());

    // The browser on the active document's caption (its saved file).
    void PreviewDocument(const QString &activeCaption);
    // The graphic editor on the text; an empty text passes no argument.
    // The text is usually an address relative to the document it comes
    // from (documentCaption, as its window shows it): the editor gets the
    // path it names, its escapes decoded (DecodeRelativeAddress), and
    // starts in that document's folder; any other text goes as it is. An
    // untitled document has no folder: the editor starts in Tavelo's own,
    // the one Tavelo also reads relative file names of its command line
    // against. So does a document whose folder is gone, which no program
    // could start in.
    void EditGraphicFile(const QString &text, const QString &documentCaption);
    void StartMapEditor();
    void StartUserProgram();
    // The browser on the help site base followed by the page path.
    void ShowHelpPage(const QString &pagePath);

    // The base address of the help pages, ending in "/": the value stored
    // under "Help/HelpSiteBase" in the settings store, else the default.
    QString helpSiteBase() const;
    // The file address of the help folder of the installed program, or of
    // the source tree when run from a build.
    static QString defaultHelpSiteBase();

    // The FTP item: a message only.
    void showFtpMessage();

private:
    // "datfile.dat", "datfile2.dat", "datfile4.dat", "datfile3.dat".
    static QString settingsFileName(ProgramSetting setting);
    // "Select Browser", ... : the dialog asked at start for a missing file.
    static QString startUpTitle(ProgramSetting setting);
    // "Select browser", ... : the dialog of the Preferences item.
    static QString preferencesTitle(ProgramSetting setting);
    static QString notDefinedMessage();
    static QString ftpMessage();
    static int index(ProgramSetting setting) { return int(setting); }
    void prepareDialog(const QString &title);
    // Shows the prepared dialog: the chosen program, or nothing when it is
    // cancelled or the choice is refused.
    std::optional<QString> askForProgram();
    // Writes the program chosen to the setting's file; a failure is told.
    void keepSetting(const QString &file, const QString &program);

    Prompts &prompts_;
    SharedFileDialog &fileDialog_;
    QString paths_[4];
};
