#include "services/ExternalPrograms.h"

#include "services/AppPaths.h"
#include "services/Prompts.h"
#include "services/RelativePath.h"
#include "services/SharedFileDialog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QUrl>

namespace {

struct SettingInfo {
    const char *fileName;
    const char *startUpTitle;
    const char *preferencesTitle;
};

// Indexed by ProgramSetting.
const SettingInfo kSettings[] = {
    {"datfile.dat", "Select Browser", "Select browser"},
    {"datfile2.dat", "Select Graphic Editor", "Select Graphic Editor"},
    {"datfile4.dat", "Select Map Editor", "Select Image Map Editor"},
    {"datfile3.dat", "Select A User Application", "Select User Defined favorite App"},
};

// Programs have no particular extension here: every file is offered.
const char *const kProgramFilter = "All Files|*";

const char *const kHelpSiteBaseKey = "Help/HelpSiteBase";

// The first line without its line end; empty when the file cannot be read.
QString readFirstLine(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    qsizetype end = 0;
    while (end < bytes.size() && bytes.at(end) != '\r' && bytes.at(end) != '\n')
        ++end;
    return QFile::decodeName(bytes.left(end));
}

// Replaces the file with the path and CR LF, whole or not at all: a write
// that fails leaves the file as it was. The system's reason for a failure,
// or empty.
QString writeSetting(const QString &path, const QString &program)
{
    QSaveFile file(path);
    const QByteArray line = QFile::encodeName(program) + "\r\n";
    // Flushed before the commit: a write the disk refuses at the flush
    // goes unseen by the commit, which would put the short copy in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(line) != line.size() || !file.flush()
        || !file.commit())
        return file.errorString();
    return QString();
}

QString folderAddress(const QString &folder)
{
    return QUrl::fromLocalFile(QDir::cleanPath(folder)).toString(QUrl::FullyEncoded)
        + QLatin1Char('/');
}

bool holdsHelpIndex(const QString &folder)
{
    return QFileInfo(folder + QLatin1Char('/') + QLatin1String(HelpPages::Index)).isFile();
}

// Every argument here is a path or an address: one that begins with "-"
// is a relative path, and "./" before it names the same file without
// letting the program take it for an option.
QString programArgument(const QString &argument)
{
    if (argument.startsWith(QLatin1Char('-')))
        return QStringLiteral("./") + argument;
    return argument;
}

QStringList argumentUnlessEmpty(const QString &argument)
{
    return argument.isEmpty() ? QStringList() : QStringList{argument};
}

// The folder of the saved document of this caption; empty for an untitled
// one ("Untitled", "Untitled:2"), for none, and when the folder is gone.
QString documentFolder(const QString &caption)
{
    const QFileInfo document(caption);
    if (!document.isAbsolute())
        return QString();
    const QString folder = document.absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

// The settings file holds one line, so a path with a line break in it
// would come back cut short at the next start.
bool fitsOneLine(const QString &program)
{
    return !program.contains(QLatin1Char('\n')) && !program.contains(QLatin1Char('\r'));
}

} // namespace

ExternalPrograms::ExternalPrograms(Prompts &prompts, SharedFileDialog &fileDialog)
    : prompts_(prompts), fileDialog_(fileDialog)
{
}

QString ExternalPrograms::path(ProgramSetting setting) const
{
    return paths_[index(setting)];
}

QString ExternalPrograms::settingsFileName(ProgramSetting setting)
{
    return QLatin1String(kSettings[index(setting)].fileName);
}

QString ExternalPrograms::settingsFilePath(ProgramSetting setting)
{
    return AppPaths::configDir() + QLatin1Char('/') + settingsFileName(setting);
}

QString ExternalPrograms::startUpTitle(ProgramSetting setting)
{
    return QLatin1String(kSettings[index(setting)].startUpTitle);
}

QString ExternalPrograms::preferencesTitle(ProgramSetting setting)
{
    return QLatin1String(kSettings[index(setting)].preferencesTitle);
}

void ExternalPrograms::prepareDialog(const QString &title)
{
    fileDialog_.setTitle(title);
    fileDialog_.setFilter(QLatin1String(kProgramFilter));
    fileDialog_.setFilterIndex(1);
}

void ExternalPrograms::LoadProgramPath(ProgramSetting setting)
{
    const QString file = settingsFilePath(setting);
    QString &program = paths_[index(setting)];
    if (QFileInfo::exists(file)) {
        // An unreadable file gives an empty setting and asks nothing.
        program = readFirstLine(file);
        return;
    }
    // The file name is left as the last caller chose it.
    prepareDialog(startUpTitle(setting));
    const std::optional<QString> chosen = askForProgram();
    if (!chosen)
        return; // stays empty and unwritten, so the next start asks again
    program = *chosen;
    keepSetting(file, program);
}

void ExternalPrograms::loadAllAtStart()
{
    for (ProgramSetting setting : {ProgramSetting::Browser, ProgramSetting::GraphicEditor,
                                   ProgramSetting::MapEditor, ProgramSetting::UserProgram})
        LoadProgramPath(setting);
}

void ExternalPrograms::SelectProgramPath(ProgramSetting setting)
{
    const QString file = settingsFilePath(setting);
    QString &program = paths_[index(setting)];
    {
        // Leaves an empty file where there was none; failing here is harmless.
        QFile touch(file);
        if (touch.open(QIODevice::ReadWrite))
            touch.close();
    }
    program = readFirstLine(file);
    prepareDialog(preferencesTitle(setting));
    fileDialog_.setFileName(program);
    const std::optional<QString> chosen = askForProgram();
    if (!chosen)
        return;
    program = *chosen;
    keepSetting(file, program);
}

void ExternalPrograms::keepSetting(const QString &file, const QString &program)
{
    const QString error = writeSetting(file, program);
    if (error.isEmpty())
        return;
    // The choice holds all the same, for this run.
    prompts_.warn(QStringLiteral("Can't save the program chosen: ") + file + QStringLiteral("\r\n") + error
                  + QStringLiteral("\r\nTavelo uses it only until it ends."));
}

std::optional<QString> ExternalPrograms::askForProgram()
{
    const QString before = fileDialog_.fileName();
    if (!fileDialog_.showOpen())
        return std::nullopt;
    const QString chosen = fileDialog_.fileName();
    if (!fitsOneLine(chosen)) {
        // Refused as if cancelled, the shared dialog's name included.
        fileDialog_.setFileName(before);
        prompts_.inform(QStringLiteral("A program path with a line break cannot be kept.\r\n"
                                       "Rename the program or choose another."));
        return std::nullopt;
    }
    return chosen;
}

QString ExternalPrograms::notDefinedMessage()
{
    return QStringLiteral(" External Application Has Not\r\n"
                          " Been Defined Or Path Has Changed\r\n"
                          "To Correct: Select Application in File-Preferences");
}

QString ExternalPrograms::ftpMessage()
{
    return QStringLiteral("Not Supported in this version.\r\n"
                          "Use Preferences to setup \"User Program\" as a FTP program\r\n"
                          "Then Run \"Your Program\"");
}

bool ExternalPrograms::RunExternalProgram(const QString &program, const QStringList &arguments,
                                          const QString &workingFolder)
{
    QStringList passed;
    for (const QString &argument : arguments)
        passed << programArgument(argument);
    if (prompts_.startProgram(program, passed, workingFolder))
        return true;
    prompts_.inform(notDefinedMessage());
    return false;
}

void ExternalPrograms::PreviewDocument(const QString &activeCaption)
{
    RunExternalProgram(path(ProgramSetting::Browser), argumentUnlessEmpty(activeCaption));
}

void ExternalPrograms::EditGraphicFile(const QString &text, const QString &documentCaption)
{
    RunExternalProgram(path(ProgramSetting::GraphicEditor),
                       argumentUnlessEmpty(DecodeRelativeAddress(text)),
                       documentFolder(documentCaption));
}

void ExternalPrograms::StartMapEditor()
{
    RunExternalProgram(path(ProgramSetting::MapEditor), {});
}

void ExternalPrograms::StartUserProgram()
{
    RunExternalProgram(path(ProgramSetting::UserProgram), {});
}

void ExternalPrograms::ShowHelpPage(const QString &pagePath)
{
    RunExternalProgram(path(ProgramSetting::Browser), {helpSiteBase() + pagePath});
}

QString ExternalPrograms::helpSiteBase() const
{
    const QSettings store(AppPaths::settingsFile(), QSettings::IniFormat);
    const QVariant stored = store.value(QLatin1String(kHelpSiteBaseKey));
    return stored.isValid() ? stored.toString() : defaultHelpSiteBase();
}

QString ExternalPrograms::defaultHelpSiteBase()
{
    const QString installed =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../share/tavelo/help");
    const QString candidates[] = {
        installed,
        QStringLiteral(TAVELO_SOURCE_HELP_DIR),
        QStringLiteral(TAVELO_INSTALLED_HELP_DIR),
    };
    for (const QString &folder : candidates) {
        if (holdsHelpIndex(folder))
            return folderAddress(folder);
    }
    return folderAddress(QStringLiteral(TAVELO_INSTALLED_HELP_DIR));
}

void ExternalPrograms::showFtpMessage()
{
    prompts_.inform(ftpMessage());
}
