#pragma once

#include "database/datasource/sampledata.h"
#include "database/schema/schema.h"
#include "desktop/frame/tests/support/scriptedanswers.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/vellum/tfrmmain.h"
#include "platform/ado/field.h"
#include "platform/ado/recordset.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "platform/automation/threadslots.h"
#include "platform/word/automation/documentclass.h"
#include "testsupport/core/missing.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

namespace vellumtest {

// The viewer as a user starts it, in-process: a registry of the test's own
// with the data service, the transfer library and the word processor
// registered from the build's programs' folder, a throw-away data source
// holding the suite's schema and its sample data, temporary files in a
// folder of the test's own, "Show.txt" in place (the Notice stays away
// unless a case removes it), and every message box answered here.
//
// The data source is SQLite's unless the case runs on each engine
// (EngineCases below); a case whose engine is not available here is
// skipped with the reason, so a fixture's own SetUp returns when
// IsSkipped() after this one's.
class ViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("TARVEL_BIN_DIR"))
            qputenv("TARVEL_BIN_DIR", TARVEL_TEST_BIN_DIR);
        for (const char *library : {"libquarry.so", "libauxlink.so", "libwordserver.so", "libtessel.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(library));
        m_source = std::make_unique<testsupport::SchemaDataSource>(engine());
        if (!m_source->isAvailable())
            TARVEL_MISSING(qPrintable(testsupport::TempDataSource::engineName(engine()))
                           << " is not available: " << qPrintable(m_source->unavailableReason()));
        m_source->insertSampleData();
        vellum::TfrmMain::setNoticeFolder(m_noticeDir.path());
        writeFile(noticeMarker(), "YES\n");
        vellum::setApplicationTag(0);
    }

    // The engine of the case's data source.
    virtual ado::Engine engine() const { return ado::Engine::SQLite; }

    void TearDown() override
    {
        m_window.reset();
        vellum::TfrmMain::setNoticeFolder(QString());
        // The data service keeps its connection per thread: the next case
        // has a data source of its own.
        automation::ThreadSlots::clearCurrentThread();
    }

    // A statement on the data source, outside the viewer.
    void execute(const QString &sql, const QList<automation::Variant> &params = {})
    {
        m_source->open()->Execute(sql, params);
    }
    automation::Variant scalar(const QString &sql, const QList<automation::Variant> &params = {})
    {
        const ado::RecordsetPtr rows = m_source->open()->Execute(sql, params);
        return rows->Fields(0).Value();
    }

    // The ".doc" class of the earlier word processor, served by ours: the
    // viewer then drives documents through WordBasic.
    void registerWordBasicClass()
    {
        namespace dc = wordauto::documentclass;
        const auto r = m_registry.registry();
        r.writeValue(registry::Hive::LocalMachine, dc::DocKey, QString(), dc::Word95Class);
        r.writeValue(registry::Hive::LocalMachine, dc::serverKey(dc::Word95Class), QString(),
                     automation::LibraryLoader::programsFolder() + QStringLiteral("/libwordserver.so"));
    }

    vellum::TfrmMain &open(const QStringList &words)
    {
        m_window = std::make_unique<vellum::TfrmMain>(words);
        return *m_window;
    }

    QString noticeMarker() const { return QDir(m_noticeDir.path()).filePath(vellum::TfrmMain::NoticeFile); }
    QStringList tempDocFiles() const
    {
        return QDir(m_tmp.path()).entryList({QStringLiteral("doc*.DOC")}, QDir::Files, QDir::Name);
    }

    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(bytes);
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    testsupport::TempRegistry m_registry;
    testsupport::TempDir m_tmp;
    testsupport::ScopedEnv m_tmpdir{"TMPDIR", m_tmp.path()};
    testsupport::TempDir m_noticeDir;
    std::unique_ptr<testsupport::SchemaDataSource> m_source;
    frametest::ScriptedMessageBox m_boxes;
    frametest::ScriptedAnswers m_dialogs;
    std::unique_ptr<vellum::TfrmMain> m_window;
};

// A fixture's cases on each engine, as TARVEL_INSTANTIATE_ENGINES makes
// them:
//     class MyTest : public EngineCases<ViewerTest> {};
//     TEST_P(MyTest, Works) { ... }
//     TARVEL_INSTANTIATE_ENGINES(MyTest);
// With a table of its own (Case) a case runs on each engine for each row:
// the parameter is (engine, row), made by onEngines and named by
// EngineCaseName; testCase() is the row.
template <class Fixture, class Case = void>
class EngineCases : public Fixture, public ::testing::WithParamInterface<std::tuple<ado::Engine, Case>>
{
protected:
    using Param = ::testing::WithParamInterface<std::tuple<ado::Engine, Case>>;
    ado::Engine engine() const override { return std::get<0>(Param::GetParam()); }
    static const Case &testCase() { return std::get<1>(Param::GetParam()); }
};

template <class Fixture>
class EngineCases<Fixture, void> : public Fixture, public ::testing::WithParamInterface<ado::Engine>
{
protected:
    ado::Engine engine() const override { return GetParam(); }
};

// Every row of a table on both engines, for INSTANTIATE_TEST_SUITE_P.
template <class Rows>
auto onEngines(const Rows &rows)
{
    return ::testing::Combine(::testing::Values(ado::Engine::SQLite, ado::Engine::PostgreSQL), rows);
}

// Names an (engine, row) case: the row's name (from the function given),
// then the engine's.
template <class Case>
struct EngineCaseName
{
    std::string (*name)(const Case &);
    std::string operator()(const ::testing::TestParamInfo<std::tuple<ado::Engine, Case>> &info) const
    {
        return name(std::get<1>(info.param)) + '_'
               + testsupport::TempDataSource::engineName(std::get<0>(info.param)).toStdString();
    }
};

// The two ways the viewer drives the word processor: WordBasic, when the
// ".doc" class is the earlier word processor's, or its object model.
enum class Path { WordBasic, ObjectModel };

inline auto bothPaths()
{
    return ::testing::Values(Path::WordBasic, Path::ObjectModel);
}

inline std::string pathName(const Path &path)
{
    return path == Path::WordBasic ? "WordBasic" : "ObjectModel";
}

} // namespace vellumtest
