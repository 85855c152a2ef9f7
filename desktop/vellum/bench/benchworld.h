#pragma once

#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/vellum/tfrmmain.h"
#include "platform/ado/recordset.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/serverlibrary.h"
#include "testsupport/core/scopedenv.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/database/schemadatasource.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>

#include <memory>

namespace vellumbench {

// What the viewer's benchmarks share, as a user starts the viewer: a
// registry of their own with the data service, the transfer library and the
// word processor registered from the programs' folder, a temporary folder,
// a data source with the schema and the sample data (each bench adds its
// own rows through connection()), the Notice kept away and every message
// box answered.
struct ViewerWorld
{
    testsupport::TempRegistry registry;
    testsupport::TempDir tmp;
    testsupport::ScopedEnv tmpdir{"TMPDIR", tmp.path()};
    testsupport::TempDir notice;
    std::unique_ptr<testsupport::SchemaDataSource> source;
    frametest::ScriptedMessageBox boxes;

    ViewerWorld()
    {
        for (const char *library : {"libquarry.so", "libauxlink.so", "libwordserver.so"})
            automation::registerServerLibrary(automation::LibraryLoader::programsFolder() + u'/'
                                              + QString::fromLatin1(library));
        source = std::make_unique<testsupport::SchemaDataSource>();
        source->insertSampleData();
        QFile marker(QDir(notice.path()).filePath(vellum::TfrmMain::NoticeFile));
        if (marker.open(QIODevice::WriteOnly))
            marker.write("YES\n");
        vellum::TfrmMain::setNoticeFolder(notice.path());
    }

    ado::ConnectionPtr connection() const { return source->open(); }
};

} // namespace vellumbench
