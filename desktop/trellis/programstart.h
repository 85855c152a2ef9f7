#pragma once

#include "desktop/trellis/commandline.h"
#include "desktop/trellis/programlists.h"
#include "desktop/trellis/tmainform.h"
#include "desktop/trellis/ttemplateform.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace trellis {

// The editor's start, in order: the start-up window, the word processor's
// version for the appraisal verbs, the command line, the lists of the verb
// and the main window of the verb. start() answers whether there is a main
// window to run; every end before it has shown its box.
class ProgramStart
{
public:
    static inline const QString ApplicationTitle = QStringLiteral("Trellis");
    static inline const QString HelpFile = QStringLiteral("trellis");
    static inline const QString CannotRunAlone = QStringLiteral("This program cannot be run by itself.");
    static inline const QString NoIdentifier = QStringLiteral("No Identifier Supplied.");
    static inline const QString WordMissing = QStringLiteral(
        "It appears that either you do not have Microsoft Word installed, \r"
        "or the version you do have installed is incompatible.\r");

    ProgramStart() = default;
    ProgramStart(const ProgramStart &) = delete;
    ProgramStart &operator=(const ProgramStart &) = delete;

    bool start(const QStringList &words);

    const CommandLine &commandLine() const { return m_line; }
    ProgramLists *lists() const { return m_lists.get(); }
    // The main window made for the verb, or none.
    QWidget *mainWindow() const
    {
        return m_template ? static_cast<QWidget *>(m_template.get()) : static_cast<QWidget *>(m_employee.get());
    }
    TTemplateForm *templateForm() const { return m_template.get(); }
    TMainForm *employeeForm() const { return m_employee.get(); }
    qint32 recordId() const { return m_recordId; }
    qint32 partyId() const { return m_partyId; }
    QString versionName() const { return m_versionName; }
    // What the start-up window's lines showed, in order, and its last
    // version line.
    QStringList statusLines() const { return m_statusLines; }
    QString buildLine() const { return m_buildLine; }
    QString versionLine() const { return m_versionLine; }

private:
    CommandLine m_line;
    std::unique_ptr<ProgramLists> m_lists;
    // Made after the lists it shows, freed before them.
    std::unique_ptr<TTemplateForm> m_template;
    std::unique_ptr<TMainForm> m_employee;
    qint32 m_recordId = 0;
    qint32 m_partyId = 0;
    QString m_versionName;
    QStringList m_statusLines;
    QString m_buildLine;
    QString m_versionLine;
};

} // namespace trellis
