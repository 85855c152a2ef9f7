#include "platform/word/rtf/codepage.h"

#include <cerrno>
#include <iconv.h>

namespace word {

namespace {

QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case 10000:
        return "MACINTOSH";
    case 1361:
        return "JOHAB";
    case 65001:
        return "UTF-8";
    case 20127:
        return "ASCII";
    case 28591:
        return "ISO-8859-1";
    default:
        break;
    }
    if (codePage > 0 && codePage < 100000)
        return "CP" + QByteArray::number(codePage);
    return "CP1252";
}

iconv_t openConverter(int codePage)
{
    iconv_t cd = iconv_open("UTF-16LE", iconvName(codePage).constData());
    if (cd == iconv_t(-1))
        cd = iconv_open("UTF-16LE", "CP1252");
    return cd;
}

} // namespace

CodePageDecoder::CodePageDecoder() = default;

CodePageDecoder::~CodePageDecoder()
{
    for (auto &[cp, cd] : m_converters)
        if (cd != reinterpret_cast<void *>(-1))
            iconv_close(static_cast<iconv_t>(cd));
}

int CodePageDecoder::codePageForCharset(int charset)
{
    switch (charset) {
    case 0:
        return 1252;
    case 2:
        return Symbol;
    case 77:
        return 10000;
    case 128:
        return 932;
    case 129:
        return 949;
    case 130:
        return 1361;
    case 134:
        return 936;
    case 136:
        return 950;
    case 161:
        return 1253;
    case 162:
        return 1254;
    case 163:
        return 1258;
    case 177:
        return 1255;
    case 178:
        return 1256;
    case 186:
        return 1257;
    case 204:
        return 1251;
    case 222:
        return 874;
    case 238:
        return 1250;
    case 254:
        return 437;
    case 255:
        return 850;
    default:
        return -1;
    }
}

bool CodePageDecoder::isSupported(int codePage)
{
    switch (codePage) {
    case Symbol:
    case 437:
    case 708:
    case 720:
    case 737:
    case 775:
    case 850:
    case 852:
    case 855:
    case 857:
    case 860:
    case 861:
    case 862:
    case 863:
    case 864:
    case 865:
    case 866:
    case 869:
    case 874:
    case 932:
    case 936:
    case 949:
    case 950:
    case 1361:
    case 10000:
    case 65001:
        return true;
    default:
        return codePage >= 1250 && codePage <= 1258;
    }
}

bool CodePageDecoder::isDoubleByte(int codePage)
{
    return codePage == 932 || codePage == 936 || codePage == 949 || codePage == 950 || codePage == 1361
           || codePage == 65001;
}

const CodePageDecoder::Table &CodePageDecoder::table(int codePage)
{
    auto it = m_tables.find(codePage);
    if (it != m_tables.end())
        return *it->second;
    auto t = std::make_unique<Table>();
    if (codePage == Symbol) {
        for (int b = 0; b < 256; ++b)
            t->map[size_t(b)] = b <= 0x20 ? char16_t(b) : char16_t(0xF000 + b);
        t->usable = true;
    } else {
        iconv_t cd = openConverter(codePage);
        if (cd != iconv_t(-1)) {
            for (int b = 0; b < 256; ++b) {
                char in = char(b);
                char16_t outUnit[2] = {0xFFFD, 0};
                char *inPtr = &in;
                size_t inLeft = 1;
                char *outPtr = reinterpret_cast<char *>(outUnit);
                size_t outLeft = sizeof(outUnit);
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
                // Some converters (CP1258) hold a character back to combine
                // it with what follows: ask for it.
                if (r != size_t(-1))
                    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
                t->map[size_t(b)] = (r == size_t(-1) || outLeft == sizeof(outUnit)) ? char16_t(0xFFFD) : outUnit[0];
            }
            iconv_close(cd);
            t->usable = true;
        } else {
            for (int b = 0; b < 256; ++b)
                t->map[size_t(b)] = char16_t(b);
        }
    }
    return *m_tables.emplace(codePage, std::move(t)).first->second;
}

void CodePageDecoder::decodeMultiByte(int codePage, QByteArrayView bytes, QString &out)
{
    auto it = m_converters.find(codePage);
    if (it == m_converters.end())
        it = m_converters.emplace(codePage, static_cast<void *>(openConverter(codePage))).first;
    iconv_t cd = static_cast<iconv_t>(it->second);
    if (cd == iconv_t(-1)) {
        for (char c : bytes)
            out += QChar(uchar(c));
        return;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char16_t buffer[512];
    char *inPtr = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        char *outPtr = reinterpret_cast<char *>(buffer);
        size_t outLeft = sizeof(buffer);
        const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        const size_t produced = (sizeof(buffer) - outLeft) / sizeof(char16_t);
        out.append(reinterpret_cast<const QChar *>(buffer), qsizetype(produced));
        if (r != size_t(-1))
            continue;
        if (errno == E2BIG)
            continue;
        // An invalid or incomplete sequence: one replacement character for
        // its first byte, then go on after it.
        out += QChar(0xFFFD);
        ++inPtr;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    char *outPtr = reinterpret_cast<char *>(buffer);
    size_t outLeft = sizeof(buffer);
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(reinterpret_cast<const QChar *>(buffer), qsizetype((sizeof(buffer) - outLeft) / sizeof(char16_t)));
}

void CodePageDecoder::decode(int codePage, QByteArrayView bytes, QString &out)
{
    if (bytes.isEmpty())
        return;
    if (isDoubleByte(codePage)) {
        decodeMultiByte(codePage, bytes, out);
        return;
    }
    const Table &t = table(codePage);
    const qsizetype base = out.size();
    out.resize(base + bytes.size());
    QChar *dst = out.data() + base;
    for (qsizetype i = 0; i < bytes.size(); ++i)
        dst[i] = QChar(t.map[uchar(bytes[i])]);
}

} // namespace word
