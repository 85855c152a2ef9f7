#pragma once

#include "database/datasource/sampledata.h"
#include "database/schema/schema.h"
#include "desktop/frame/globals/constants.h"
#include "desktop/frame/messaging/windowreceiver.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/wordhelpers/wordinstallation.h"
#include "platform/ado/recordset.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "platform/automation/threadslots.h"
#include "platform/registry/registry.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QList>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace trellistest {

// A command line's words, as the navigator passes them.
inline QStringList words(const char *line)
{
    return QString::fromLatin1(line).split(u' ', Qt::SkipEmptyParts);
}

// The cells of a list's row; none where the row is missing.
inline QStringList row(const QTreeWidget *list, int index)
{
    QStringList cells;
    const QTreeWidgetItem *item = list->topLevelItem(index);
    for (int c = 0; item && c < list->columnCount(); ++c)
        cells << item->text(c);
    return cells;
}

// The navigator's window as the editor finds it, recording the messages
// it is sent.
struct RecordingNavigator
{
    QWidget window;
    frame::WindowReceiver *receiver;
    QList<quint32> received;

    RecordingNavigator()
    {
        window.setWindowTitle(frame::NavigatorCaption);
        receiver = new frame::WindowReceiver(&window, QStringLiteral("TfrmMain"));
        receiver->setHandler([this](const shell::WindowMessage &m) {
            received << m.message;
            return qint64(0);
        });
    }
};

// The editor as the navigator starts it, in-process: a registry of the
// test's own with the data service, the transfer library and the word
// processor registered from the build's programs' folder, the word
// processor's document class of the case, a throw-away SQLite data source
// with the suite's schema and sample data, and every message box answered
// here.
class TrellisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
            qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
        for (const char *library : {"libquarry.so", "libhearth.so", "libtessel.so", "libauxlink.so", "libwordserver.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(library));
        m_source = std::make_unique<testsupport::SchemaDataSource>();
        ASSERT_TRUE(m_source->isAvailable()) << m_source->unavailableReason().toStdString();
        m_source->insertSampleData();
        wordhelpers::WordInstallation::reset();
        registerWord(QStringLiteral("Word.Document.8"));
    }

    void TearDown() override
    {
        wordhelpers::WordInstallation::reset();
        // The data service keeps its connection per thread: the next case
        // has a data source of its own.
        automation::ThreadSlots::clearCurrentThread();
    }

    // The ".doc" class that tells the word processor's version.
    void registerWord(const QString &documentClass) const
    {
        const auto r = m_registry.registry();
        const QString classes = QStringLiteral("SOFTWARE\\Classes\\");
        r.writeValue(registry::Hive::LocalMachine, classes + QStringLiteral(".doc"), QString(), documentClass);
        r.writeValue(registry::Hive::LocalMachine,
                     classes + documentClass + QStringLiteral("\\protocol\\StdFileEditing\\Server"), QString(),
                     automation::LibraryLoader::programsFolder() + QStringLiteral("/libwordserver.so"));
    }

    void execute(const QString &sql) { m_source->open()->Execute(sql, {}); }

    testsupport::TempRegistry m_registry;
    testsupport::TempDir m_tmp;
    testsupport::ScopedEnv m_tmpdir{"TMPDIR", m_tmp.path()};
    std::unique_ptr<testsupport::SchemaDataSource> m_source;
    frametest::ScriptedMessageBox m_boxes;
};

} // namespace trellistest
