// The transfer object as the programs use it: created by its class id from
// the registered library, both members called late-bound by name.
#include "platform/automation/error.h"
#include "platform/automation/libraryloader.h"
#include "platform/automation/object.h"
#include "platform/automation/serverlibrary.h"
#include "testsupport/core/qtprinters.h"
#include "testsupport/core/tempdir.h"
#include "testsupport/registry/tempregistry.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using automation::Object;
using automation::Variant;

namespace {

const QString kClassId = QStringLiteral("{708042ED-8F70-11D2-9329-00C0DFE69018}");

class QELMAidsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        automation::registerServerLibrary(automation::LibraryLoader::programsFolder()
                                          + QStringLiteral("/libauxlink.so"));
        m_aids = Object::create(kClassId);
    }

    QByteArray readFile(const QString &path) const
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path;
        return f.readAll();
    }

    void writeFile(const QString &path, const QByteArray &bytes) const
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
        f.write(bytes);
    }

    bool docFromVariant(const Variant &content, const QString &file) const
    {
        return m_aids.call("DocFromVariant", {content, file}).toBool();
    }

    testsupport::TempRegistry m_registry;
    testsupport::TempDir m_dir;
    Object m_aids;
};

QByteArray sampleDocument()
{
    QByteArray bytes("{\\rtf1\\ansi Hello\\par}");
    // Content is bytes, not text: every byte value must survive.
    for (int i = 0; i < 256; ++i)
        bytes.append(char(i));
    bytes.append(QByteArray(40000, '\xAB')); // more than one piece of the data service
    return bytes;
}

TEST_F(QELMAidsTest, ContentGoesToTheFileAndComesBackUnchanged)
{
    const QByteArray bytes = sampleDocument();
    const QString file = m_dir.filePath(QStringLiteral("doc1234.DOC"));
    ASSERT_TRUE(docFromVariant(Variant(bytes), file));
    EXPECT_EQ(readFile(file), bytes);

    const Variant back = m_aids.call("DocToVariant", {file});
    EXPECT_EQ(back.type(), Variant::Type::Bytes);
    EXPECT_EQ(back.toBytes(), bytes);
    // What comes back can go out again as it is.
    const QString copy = m_dir.filePath(QStringLiteral("copy.DOC"));
    ASSERT_TRUE(docFromVariant(back, copy));
    EXPECT_EQ(readFile(copy), bytes);
}

TEST_F(QELMAidsTest, CreatedByItsProgrammaticIdAndNamedArguments)
{
    Object byName = Object::create(QStringLiteral("Auxlink.QELMAids"));
    const QString file = m_dir.filePath(QStringLiteral("named.doc"));
    EXPECT_TRUE(byName
                    .call("docfromvariant",
                          {automation::named("strFileName", file), automation::named("varContent", QByteArray("abc"))})
                    .toBool());
    EXPECT_EQ(byName.call("DOCTOVARIANT", {automation::named("strFileName", file)}).toBytes(), "abc");
}

TEST_F(QELMAidsTest, AnExistingFileIsReplacedWholeAndKeepsItsPermissions)
{
    const QString file = m_dir.filePath(QStringLiteral("doc.DOC"));
    writeFile(file, QByteArray(5000, 'x'));
    ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0600), 0);
    ASSERT_TRUE(docFromVariant(Variant(QByteArray("short")), file));
    EXPECT_EQ(readFile(file), "short");
    struct stat info
    {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(QELMAidsTest, ContentThatHoldsNothingWritesAnEmptyFile)
{
    for (const Variant &nothing : {Variant::null(), Variant(), Variant(QByteArray())}) {
        const QString file = m_dir.filePath(QStringLiteral("empty.DOC"));
        writeFile(file, "old");
        EXPECT_TRUE(docFromVariant(nothing, file)) << nothing.debugText();
        EXPECT_TRUE(readFile(file).isEmpty());
        EXPECT_TRUE(m_aids.call("DocToVariant", {file}).toBytes().isEmpty());
    }
}

TEST_F(QELMAidsTest, AFailedWriteAnswersFalseAndLosesNothing)
{
    // A folder stands where the file should go.
    const QString folder = m_dir.filePath(QStringLiteral("taken.DOC"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(docFromVariant(Variant(QByteArray("x")), folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A folder that does not exist.
    EXPECT_FALSE(docFromVariant(Variant(QByteArray("x")), m_dir.filePath(QStringLiteral("none/doc.DOC"))));
    EXPECT_FALSE(docFromVariant(Variant(QByteArray("x")), QString()));

    // Content that is no document: the file is left as it was.
    const QString file = m_dir.filePath(QStringLiteral("kept.DOC"));
    writeFile(file, "kept");
    EXPECT_FALSE(docFromVariant(Variant(qint32(7)), file));
    EXPECT_FALSE(docFromVariant(Variant(nullptr), file));
    EXPECT_EQ(readFile(file), "kept");
}

TEST_F(QELMAidsTest, AFileThatCannotBeReadRaisesAnErrorNamingIt)
{
    const QString missing = m_dir.filePath(QStringLiteral("missing.DOC"));
    for (const QString &name : {missing, m_dir.path(), QString()}) {
        try {
            m_aids.call("DocToVariant", {name});
            ADD_FAILURE() << "no error for " << name;
        } catch (const automation::Error &e) {
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("The file \"%1\" cannot be read").arg(name)))
                << e.description();
            EXPECT_EQ(e.source(), QStringLiteral("Auxlink.QELMAids"));
        }
    }
}

} // namespace
