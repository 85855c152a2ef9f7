// The registry file
// =================
//
// UTF-8 text, one entry per line, read in a single pass:
//
//     ; a comment ('#' too); blank lines are ignored
//     [HKEY_LOCAL_MACHINE\Software\TarvelV2]
//     "Username"=sz:"anna"
//     @=sz:"the default value"
//     "Port"=dword:00000019
//     "Blob"=hex:00,ff,10
//
//     [HKEY_LOCAL_MACHINE\Software\TarvelV2\Empty]
//
// - A section line names a key: a hive ("HKEY_LOCAL_MACHINE" or
//   "HKEY_CURRENT_USER"; "HKEY_CLASSES_ROOT" is read as HKEY_LOCAL_MACHINE
//   "SOFTWARE\Classes") and the key names below it, each after a backslash.
//   Key names stand as they are: they hold no backslash and no control
//   character, and the section ends at the line's last ']' (so a name may
//   hold ']'). A section without value lines is a key without values; the
//   keys on the way to a section exist as well, so a key that only leads to
//   others is written without a section of its own.
// - A value line belongs to the section above it: the value's name in double
//   quotes, or '@' for the default (unnamed) value; '='; the type and ':';
//   the data. Types: "sz" text in double quotes; "dword" a 32-bit number as
//   1 to 8 hexadecimal digits; "hex" bytes as two hexadecimal digits each,
//   separated by commas (nothing at all for no bytes).
// - Quoted text escapes \\ \" \n \r \t, other control characters as \xHH and
//   unpaired UTF-16 surrogates as \uHHHH; every other character, '=' and
//   non-ASCII included, stands for itself. So names and texts read back
//   exactly as they were written.
// - Names compare without regard to case: sections naming the same key
//   merge, and of two lines for the same value the later one wins.
// - Spaces and tabs around '=' and at either end of a line, and a carriage
//   return before the line feed, are ignored. Type and hive names are read
//   without regard to case.
//
// Anything else makes the file corrupt: parse() throws, naming the file and
// the line, and the file is never rewritten from a partial reading.

#include "platform/registry/fileformat.h"

#include "platform/registry/error.h"
#include "platform/registry/keypath.h"

#include <QStringDecoder>

#include <vector>

namespace registry {

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// The line number of the first line that is not valid UTF-8.
int firstBadUtf8Line(const QByteArray &bytes)
{
    int line = 1;
    qsizetype start = 0;
    while (start <= bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder decoder(QStringConverter::Utf8);
        const QString ignored = decoder(QByteArrayView(bytes).sliced(start, end - start));
        if (decoder.hasError())
            return line;
        start = end + 1;
        ++line;
    }
    return line;
}

class Parser
{
public:
    Parser(const QString &filePath, Tree &tree) : m_filePath(filePath), m_tree(tree) {}

    void parse(QStringView text)
    {
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(u'\n', start);
            if (end < 0)
                end = text.size();
            ++m_lineNumber;
            parseLine(text.sliced(start, end - start));
            start = end + 1;
        }
    }

private:
    [[noreturn]] void fail(const QString &reason) const { throw Error::corrupt(m_filePath, m_lineNumber, reason); }

    void parseLine(QStringView line)
    {
        qsizetype begin = 0;
        qsizetype end = line.size();
        while (begin < end && isBlank(line[begin]))
            ++begin;
        while (end > begin && isBlank(line[end - 1]))
            --end;
        m_line = line.sliced(begin, end - begin);
        m_pos = 0;
        if (m_line.isEmpty() || m_line[0] == u';' || m_line[0] == u'#')
            return;
        if (m_line[0] == u'[')
            parseSection();
        else if (m_line[0] == u'"' || m_line[0] == u'@')
            parseValue();
        else
            fail(QStringLiteral("the line is neither a section, a value nor a comment"));
    }

    void parseSection()
    {
        if (m_line.back() != u']')
            fail(QStringLiteral("a section line must end with ']'"));
        const QStringView inside = m_line.sliced(1, m_line.size() - 2);
        const qsizetype slash = inside.indexOf(u'\\');
        const QStringView hiveText = slash < 0 ? inside : inside.first(slash);
        const std::optional<Hive> hive = hiveFromName(hiveText);
        if (!hive)
            fail(QStringLiteral("unknown hive \"%1\"").arg(hiveText.toString()));
        const Hive stored = *hive == Hive::ClassesRoot ? Hive::LocalMachine : *hive;
        m_names.clear();
        if (*hive == Hive::ClassesRoot) {
            m_names.push_back(u"SOFTWARE");
            m_names.push_back(u"Classes");
        }
        if (slash >= 0) {
            for (QStringView name : inside.sliced(slash + 1).tokenize(u'\\', Qt::SkipEmptyParts)) {
                const QString reason = KeyPath::invalidNameReason(name);
                if (!reason.isEmpty())
                    fail(QStringLiteral("a key name cannot be used: %1").arg(reason));
                m_names.push_back(name);
            }
        }
        // Sections come in tree order, so most begin with the keys of the
        // section before: those are taken as found then, without folding
        // or searching their names again. (Adding keys further down moves
        // no key of that shared beginning.)
        std::size_t same = 0;
        if (stored == m_pathHive) {
            while (same < m_names.size() && same < m_path.size() && m_path[same].name == m_names[same])
                ++same;
        }
        m_path.resize(same);
        Tree::Node *node = same ? m_path[same - 1].node : &m_tree.mutableRoot(stored);
        for (std::size_t i = same; i < m_names.size(); ++i) {
            node = &node->ensureChild(m_names[i].toString());
            m_path.push_back({m_names[i], node});
        }
        m_pathHive = stored;
        m_key = node;
    }

    void parseValue()
    {
        if (!m_key)
            fail(QStringLiteral("a value line comes before the first section"));
        QString name;
        if (m_line[0] == u'@')
            ++m_pos;
        else
            name = quoted();
        skipBlanks();
        if (m_pos >= m_line.size() || m_line[m_pos] != u'=')
            fail(QStringLiteral("'=' expected after the value name"));
        ++m_pos;
        skipBlanks();
        const qsizetype colon = m_line.indexOf(u':', m_pos);
        if (colon < 0)
            fail(QStringLiteral("a value type and ':' expected after '='"));
        const QStringView type = m_line.sliced(m_pos, colon - m_pos);
        m_pos = colon + 1;
        Value value;
        if (type.compare(u"sz", Qt::CaseInsensitive) == 0)
            value = quoted();
        else if (type.compare(u"dword", Qt::CaseInsensitive) == 0)
            value = Value::dword(dword());
        else if (type.compare(u"hex", Qt::CaseInsensitive) == 0)
            value = Value::binary(bytes());
        else
            // The type is not quoted back: on a damaged line it may be part of
            // a secret's text.
            fail(QStringLiteral("unknown value type (sz, dword or hex expected)"));
        skipBlanks();
        if (m_pos != m_line.size())
            fail(QStringLiteral("unexpected text after the value"));
        m_key->setValue(name, value);
    }

    void skipBlanks()
    {
        while (m_pos < m_line.size() && isBlank(m_line[m_pos]))
            ++m_pos;
    }

    // Text in double quotes at m_pos, escapes resolved.
    QString quoted()
    {
        if (m_pos >= m_line.size() || m_line[m_pos] != u'"')
            fail(QStringLiteral("quoted text expected"));
        ++m_pos;
        QString out;
        for (;;) {
            const qsizetype stop = [&] {
                qsizetype i = m_pos;
                while (i < m_line.size() && m_line[i] != u'"' && m_line[i] != u'\\')
                    ++i;
                return i;
            }();
            out.append(m_line.sliced(m_pos, stop - m_pos));
            m_pos = stop;
            if (m_pos >= m_line.size())
                fail(QStringLiteral("quoted text is not closed"));
            if (m_line[m_pos] == u'"') {
                ++m_pos;
                return out;
            }
            ++m_pos; // the backslash
            if (m_pos >= m_line.size())
                fail(QStringLiteral("quoted text is not closed"));
            const QChar c = m_line[m_pos++];
            switch (c.unicode()) {
            case u'\\':
            case u'"':
                out.append(c);
                break;
            case u'n':
                out.append(u'\n');
                break;
            case u'r':
                out.append(u'\r');
                break;
            case u't':
                out.append(u'\t');
                break;
            case u'x':
                out.append(QChar(char16_t(hexNumber(2, 2))));
                break;
            case u'u':
                out.append(QChar(char16_t(hexNumber(4, 4))));
                break;
            default:
                fail(QStringLiteral("unknown escape '\\%1' in quoted text").arg(c));
            }
        }
    }

    // minDigits to maxDigits hexadecimal digits at m_pos.
    quint32 hexNumber(int minDigits, int maxDigits)
    {
        quint32 number = 0;
        int digits = 0;
        while (digits < maxDigits && m_pos < m_line.size()) {
            const int d = hexDigit(m_line[m_pos]);
            if (d < 0)
                break;
            number = number << 4 | quint32(d);
            ++digits;
            ++m_pos;
        }
        if (digits < minDigits)
            fail(QStringLiteral("%1 hexadecimal digits expected").arg(minDigits));
        return number;
    }

    quint32 dword()
    {
        const quint32 number = hexNumber(1, 8);
        if (m_pos < m_line.size() && hexDigit(m_line[m_pos]) >= 0)
            fail(QStringLiteral("a dword has at most 8 hexadecimal digits"));
        return number;
    }

    QByteArray bytes()
    {
        QByteArray out;
        skipBlanks();
        if (m_pos == m_line.size())
            return out;
        out.reserve((m_line.size() - m_pos + 1) / 3);
        for (;;) {
            skipBlanks();
            out.append(char(hexNumber(2, 2)));
            skipBlanks();
            if (m_pos < m_line.size() && m_line[m_pos] == u',') {
                ++m_pos;
                continue;
            }
            if (m_pos < m_line.size())
                fail(QStringLiteral("bytes must be two hexadecimal digits each, separated by ','"));
            return out;
        }
    }

    const QString &m_filePath;
    Tree &m_tree;
    int m_lineNumber = 0;
    QStringView m_line;
    qsizetype m_pos = 0;
    Tree::Node *m_key = nullptr;

    struct Step
    {
        QStringView name; // as written in the text
        Tree::Node *node;
    };
    std::vector<QStringView> m_names;
    std::vector<Step> m_path;            // the keys of the last section, from the hive down
    Hive m_pathHive = Hive::ClassesRoot; // never a stored hive: nothing cached yet
};

void appendQuoted(QString &out, const QString &text)
{
    static const char digits[] = "0123456789abcdef";
    out.append(u'"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
            out.append(u"\\\\");
            continue;
        case u'"':
            out.append(u"\\\"");
            continue;
        case u'\n':
            out.append(u"\\n");
            continue;
        case u'\r':
            out.append(u"\\r");
            continue;
        case u'\t':
            out.append(u"\\t");
            continue;
        default:
            break;
        }
        if (u < 0x20 || u == 0x7f) {
            out.append(u"\\x");
            out.append(QChar(digits[u >> 4]));
            out.append(QChar(digits[u & 0xf]));
        } else if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out.append(c);
            out.append(text[++i]);
        } else if (c.isSurrogate()) {
            out.append(u"\\u");
            for (int shift = 12; shift >= 0; shift -= 4)
                out.append(QChar(digits[(u >> shift) & 0xf]));
        } else {
            out.append(c);
        }
    }
    out.append(u'"');
}

void appendValue(QString &out, const Tree::NamedValue &v)
{
    if (v.name.isEmpty())
        out.append(u'@');
    else
        appendQuoted(out, v.name);
    switch (v.value.type()) {
    case ValueType::String:
        out.append(u"=sz:");
        appendQuoted(out, v.value.toString());
        break;
    case ValueType::DWord:
        out.append(u"=dword:");
        out.append(QString::number(v.value.toDWord(), 16).rightJustified(8, u'0'));
        break;
    case ValueType::Binary:
        out.append(u"=hex:");
        out.append(QString::fromLatin1(v.value.toBinary().toHex(',')));
        break;
    }
    out.append(u'\n');
}

void appendKey(QString &out, const QString &path, const Tree::Node &node, bool isHiveRoot)
{
    // A section is needed for values and for a key with no subkeys; the
    // sections of its subkeys make a key exist, and a hive root always does.
    if (!node.values.empty() || (!isHiveRoot && node.children.empty())) {
        out.append(u"\n[");
        out.append(path);
        out.append(u"]\n");
        for (const Tree::NamedValue &v : node.values)
            appendValue(out, v);
    }
    for (const Tree::Node &child : node.children)
        appendKey(out, path + u'\\' + child.name, child, false);
}

} // namespace

Tree FileFormat::parse(const QByteArray &bytes, const QString &filePath)
{
    QStringDecoder decoder(QStringConverter::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        throw Error::corrupt(filePath, firstBadUtf8Line(bytes), QStringLiteral("the text is not valid UTF-8"));
    Tree tree;
    Parser(filePath, tree).parse(text);
    tree.setModified(false);
    return tree;
}

QByteArray FileFormat::serialize(const Tree &tree)
{
    QString out;
    out.append(u"; Tarvel settings. The programs of the suite read this file afresh for every\n"
               u"; operation and replace it whole when they change it.\n");
    for (Hive hive : {Hive::LocalMachine, Hive::CurrentUser})
        appendKey(out, hiveName(hive), tree.root(hive), true);
    return out.toUtf8();
}

} // namespace registry
