// The text of the registry file: what it looks like, what reads back
// exactly, what a hand-edited file may hold and what makes it corrupt.

#include "platform/registry/fileformat.h"
#include "platform/registry/error.h"
#include "platform/registry/keypath.h"
#include "platform/registry/registry.h"
#include "testsupport/core/casename.h"
#include "testsupport/registry/tempregistry.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cstdint>
#include <functional>

using registry::Error;
using registry::FileFormat;
using registry::Hive;
using registry::Registry;
using registry::Tree;
using registry::Value;

namespace {

const QString fileName = QStringLiteral("/somewhere/registry.conf");

Tree parse(const QByteArray &text)
{
    return FileFormat::parse(text, fileName);
}

TEST(RegistryFileFormat, isPlainTextThatAPersonCanRead)
{
    Tree t;
    t.writeValue(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2"), QStringLiteral("Username"),
                 QStringLiteral("anna"));
    t.writeValue(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2"), QStringLiteral("MailPort"), Value::dword(25));
    t.writeValue(Hive::ClassesRoot, QStringLiteral(".doc"), QString(), QStringLiteral("Word.Document.8"));
    t.writeValue(Hive::CurrentUser, QStringLiteral("Blob"), QStringLiteral("b"),
                 Value::binary(QByteArray("\x00\xff\x10", 3)));
    t.createKey(Hive::CurrentUser, QStringLiteral("Empty"));
    const QByteArray text = FileFormat::serialize(t);
    const char *expected[] = {
        "\n[HKEY_LOCAL_MACHINE\\Software\\Classes\\.doc]\n@=sz:\"Word.Document.8\"\n",
        "\n[HKEY_LOCAL_MACHINE\\Software\\TarvelV2]\n\"Username\"=sz:\"anna\"\n\"MailPort\"=dword:00000019\n",
        "\n[HKEY_CURRENT_USER\\Blob]\n\"b\"=hex:00,ff,10\n",
        "\n[HKEY_CURRENT_USER\\Empty]\n",
    };
    for (const char *part : expected)
        EXPECT_TRUE(text.contains(part)) << part << "\nnot in\n" << text.constData();
    // Keys on the way to others need no section of their own.
    EXPECT_FALSE(text.contains("[HKEY_LOCAL_MACHINE]"));
    EXPECT_FALSE(text.contains("[HKEY_LOCAL_MACHINE\\Software]"));
    EXPECT_TRUE(parse(text).keyExists(Hive::LocalMachine, QStringLiteral("Software")));
}

// Names and texts that a careless format would break.
const char *const awkward[] = {
    "",
    "plain",
    "with \"quotes\" and \\backslashes\\",
    "line one\nline two\r\nline three\r",
    "tab\there",
    "=equals=sign=",
    "sz:\"looks like a value\"",
    "; not a comment",
    "# not a comment either",
    "[HKEY_LOCAL_MACHINE\\not a section]",
    "@",
    "  spaces at both ends  ",
    "Grüße — 日本語 — 😀",
    "control \x01\x02\x1b\x7f characters",
    "\\x41 and \\u0041 are not escapes here",
    "ends with a backslash\\",
};

class RegistryRoundTrip : public ::testing::TestWithParam<const char *>
{};

TEST_P(RegistryRoundTrip, namesAndTextsReadBackExactly)
{
    const QString text = QString::fromUtf8(GetParam());
    testsupport::TempRegistry temp;
    const Registry reg = temp.registry();
    const QString name = text.isEmpty() ? QStringLiteral("empty") : text;
    reg.writeValue(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2"), name, text);
    reg.writeValue(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2"), QStringLiteral("bytes"),
                   Value::binary(text.toUtf8()));
    const bool usableAsKey = !text.isEmpty() && !text.contains(u'\\')
                             && registry::KeyPath::invalidNameReason(text).isEmpty();
    if (usableAsKey)
        reg.writeValue(Hive::CurrentUser, text, text, QStringLiteral("under an awkward key"));

    const Registry again(temp.path());
    EXPECT_EQ(again.valueNames(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2")),
              (QStringList{name, QStringLiteral("bytes")}));
    EXPECT_EQ(again.readValue(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2"), name), Value(text));
    EXPECT_EQ(again.readValue(Hive::LocalMachine, QStringLiteral("Software\\TarvelV2"), QStringLiteral("bytes")),
              Value::binary(text.toUtf8()));
    if (usableAsKey) {
        EXPECT_EQ(again.subKeys(Hive::CurrentUser, QString()), QStringList{text});
        EXPECT_EQ(again.readValue(Hive::CurrentUser, text, text), Value(QStringLiteral("under an awkward key")));
    }
}

INSTANTIATE_TEST_SUITE_P(Awkward, RegistryRoundTrip, ::testing::ValuesIn(awkward));

TEST(RegistryFileFormat, holdsEveryUtf16Unit)
{
    // Every unit, unpaired surrogates and NUL included, as a name and a text.
    QString all;
    for (char32_t u = 0; u <= 0xffff; ++u)
        all.append(QChar(char16_t(u)));
    Tree t;
    t.writeValue(Hive::LocalMachine, QStringLiteral("K"), all, all);
    const QByteArray text = FileFormat::serialize(t);
    EXPECT_EQ(text.count('\n'), 5) << "a value stays on one line";
    const Tree back = parse(text);
    EXPECT_EQ(back.valueNames(Hive::LocalMachine, QStringLiteral("K")), QStringList{all});
    EXPECT_EQ(back.readValue(Hive::LocalMachine, QStringLiteral("K"), all), Value(all));
    EXPECT_EQ(FileFormat::serialize(back), text);
}

TEST(RegistryFileFormat, aLargeTreeReadsBackAsItWasWritten)
{
    // Keys made in a scrambled order, in both spellings of their names, so
    // the file's sections share beginnings in every way.
    Tree t;
    std::uint32_t seed = 12345;
    const auto next = [&](std::uint32_t range) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % range;
    };
    for (int i = 0; i < 400; ++i) {
        QStringList names;
        const std::uint32_t depth = 1 + next(5);
        for (std::uint32_t d = 0; d < depth; ++d) {
            QString name = QStringLiteral("Key%1").arg(next(6));
            names.append(next(2) ? name.toUpper() : name);
        }
        const Hive hive = next(3) == 0 ? Hive::CurrentUser : (next(2) ? Hive::ClassesRoot : Hive::LocalMachine);
        const QString path = names.join(u'\\');
        if (next(3) == 0)
            t.createKey(hive, path);
        else
            t.writeValue(hive, path, QStringLiteral("v%1").arg(next(4)), Value::dword(quint32(i)));
    }
    const QByteArray text = FileFormat::serialize(t);
    const Tree back = parse(text);
    EXPECT_EQ(FileFormat::serialize(back), text);

    // The same keys, values and spellings, walked from each hive down.
    std::function<void(Hive, const QString &)> compare = [&](Hive hive, const QString &path) {
        ASSERT_EQ(back.subKeys(hive, path), t.subKeys(hive, path)) << path.toStdString();
        ASSERT_EQ(back.valueNames(hive, path), t.valueNames(hive, path)) << path.toStdString();
        for (const QString &name : t.valueNames(hive, path))
            ASSERT_EQ(back.readValue(hive, path, name), t.readValue(hive, path, name));
        for (const QString &sub : t.subKeys(hive, path))
            compare(hive, path + u'\\' + sub);
    };
    compare(Hive::LocalMachine, QString());
    compare(Hive::CurrentUser, QString());
}

TEST(RegistryFileFormat, readsWhatAPersonMayHaveWritten)
{
    const QByteArray text = "\xef\xbb\xbf; written by hand\r\n"
                            "# another comment\r\n"
                            "\r\n"
                            "   [hkey_local_machine\\\\Software\\TarvelV2\\]   \r\n"
                            "\"Username\" = SZ:\"anna\"\t\r\n"
                            "\"Port\"=DWORD:2a\n"
                            "\"Bytes\"=hex: 0a, 0B ,ff\n"
                            "\"None\"=hex:\n"
                            "[HKEY_CLASSES_ROOT\\.doc]\n"
                            "@=sz:\"Word.Document.8\"\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\TARVELV2]\n"
                            "\"USERNAME\"=sz:\"bert\"\n"
                            "\"\"=sz:\"quoted default\"\n"
                            "[HKEY_CURRENT_USER\\SOFTWARE\\TARVELV2]\n"
                            "\"Own\"=sz:\"yes\"\n"
                            "[HKEY_CURRENT_USER]\n"
                            "\"AtRoot\"=sz:\"a]b\"\n"
                            "[HKEY_CURRENT_USER\\a]b]\n";
    const Tree t = parse(text);
    const QString key = QStringLiteral("Software\\TarvelV2");
    EXPECT_EQ(t.valueNames(Hive::LocalMachine, key),
              (QStringList{QStringLiteral("Username"), QStringLiteral("Port"), QStringLiteral("Bytes"),
                           QStringLiteral("None"), QString()}));
    EXPECT_EQ(t.readValue(Hive::LocalMachine, key, QStringLiteral("Username")), Value(QStringLiteral("bert")));
    EXPECT_EQ(t.readValue(Hive::LocalMachine, key, QStringLiteral("Port")), Value::dword(42));
    EXPECT_EQ(t.readValue(Hive::LocalMachine, key, QStringLiteral("Bytes")), Value::binary("\x0a\x0b\xff"));
    EXPECT_EQ(t.readValue(Hive::LocalMachine, key, QStringLiteral("None")), Value::binary(QByteArray()));
    EXPECT_EQ(t.readValue(Hive::LocalMachine, key, QString()), Value(QStringLiteral("quoted default")));
    EXPECT_EQ(t.readValue(Hive::ClassesRoot, QStringLiteral(".doc"), QString()),
              Value(QStringLiteral("Word.Document.8")));
    EXPECT_EQ(t.readValue(Hive::CurrentUser, key, QStringLiteral("Own")), Value(QStringLiteral("yes")));
    EXPECT_EQ(t.readValue(Hive::CurrentUser, QString(), QStringLiteral("AtRoot")), Value(QStringLiteral("a]b")));
    EXPECT_TRUE(t.keyExists(Hive::CurrentUser, QStringLiteral("a]b")));
    EXPECT_FALSE(t.isModified());
}

struct CorruptCase
{
    const char *what;
    QByteArray text;
    int line;
};

void PrintTo(const CorruptCase &c, std::ostream *os)
{
    *os << c.what;
}

class RegistryCorruptFile : public ::testing::TestWithParam<CorruptCase>
{};

TEST_P(RegistryCorruptFile, isAnErrorNamingTheFileAndTheLine)
{
    const CorruptCase &c = GetParam();
    try {
        parse(c.text);
        ADD_FAILURE() << "a corrupt file was read";
    } catch (const Error &e) {
        EXPECT_EQ(e.kind(), Error::Kind::Corrupt);
        EXPECT_EQ(e.line(), c.line);
        EXPECT_EQ(e.filePath(), fileName);
        EXPECT_TRUE(e.message().contains(fileName)) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("line %1").arg(c.line))) << e.what();
        // The data of a damaged value may be a secret: it never shows.
        EXPECT_FALSE(e.message().contains(QStringLiteral("s3cret"))) << e.what();
    }
}

const QByteArray section = "; settings\n[HKEY_LOCAL_MACHINE\\Software\\TarvelV2]\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, RegistryCorruptFile,
    ::testing::Values(CorruptCase{"value before any section", "\"Password\"=sz:\"s3cret\"\n", 1},
                      CorruptCase{"unknown hive", "[HKEY_NOWHERE\\Software]\n", 1},
                      CorruptCase{"section not closed", section + "[HKEY_LOCAL_MACHINE\\Software\n", 3},
                      CorruptCase{"text after a section", section + "[HKEY_LOCAL_MACHINE\\Software] x\n", 3},
                      CorruptCase{"control character in a key name",
                                  section
                                      + "[HKEY_LOCAL_MACHINE\\a\x01"
                                        "b]\n",
                                  3},
                      CorruptCase{"unterminated text", section + "\"Password\"=sz:\"s3cret\n", 3},
                      CorruptCase{"unterminated name", section + "\"Pass=sz:\"s3cret\"\n", 3},
                      CorruptCase{"unknown type", section + "\"Password\"=secret:\"s3cret\"\n", 3},
                      CorruptCase{"no type", section + "\"Password\"=\"s3cret:x\"\n", 3},
                      CorruptCase{"no equals sign", section + "\"Password\" sz:\"s3cret\"\n", 3},
                      CorruptCase{"text after the value", section + "\"Password\"=sz:\"a\" s3cret\n", 3},
                      CorruptCase{"unknown escape", section + "\"Password\"=sz:\"s3c\\qret\"\n", 3},
                      CorruptCase{"short \\x escape", section + "\"Password\"=sz:\"s3cret\\x4\"\n", 3},
                      CorruptCase{"dword too long", section + "\"Port\"=dword:123456789\n", 3},
                      CorruptCase{"dword not hexadecimal", section + "\"Port\"=dword:s3cret\n", 3},
                      CorruptCase{"dword empty", section + "\"Port\"=dword:\n", 3},
                      CorruptCase{"odd hex byte", section + "\"B\"=hex:00,1,ff\n", 3},
                      CorruptCase{"hex trailing comma", section + "\"B\"=hex:00,\n", 3},
                      CorruptCase{"hex without commas", section + "\"B\"=hex:00ff\n", 3},
                      CorruptCase{"neither section nor value", section + "\"a\"=sz:\"b\"\ns3cret\n", 4},
                      CorruptCase{"binary garbage", section + QByteArray("\0\0\0\n", 4), 3},
                      CorruptCase{"invalid UTF-8", section + "\"a\"=sz:\"b\"\n\"c\"=sz:\"\xff\xfe\"\n", 4}),
    [](const ::testing::TestParamInfo<CorruptCase> &info) { return testsupport::caseName(info.param.what); });

} // namespace
