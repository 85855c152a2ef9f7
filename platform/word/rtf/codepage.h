#pragma once

#include <QByteArrayView>
#include <QString>
#include <array>
#include <map>
#include <memory>

namespace word {

// Decodes the bytes of RTF text (\'hh and plain characters) from the code
// page of the font in use, through glibc's iconv. Single-byte code pages are
// turned into a table once; double-byte ones (932, 936, 949, 950, ...) are
// converted a run at a time so lead and trail bytes meet. Bytes that are not
// valid in the code page become U+FFFD.
class CodePageDecoder
{
public:
    static constexpr int Symbol = 42; // the symbol character set: bytes map to U+F0xx

    CodePageDecoder();
    ~CodePageDecoder();
    CodePageDecoder(const CodePageDecoder &) = delete;
    CodePageDecoder &operator=(const CodePageDecoder &) = delete;

    void decode(int codePage, QByteArrayView bytes, QString &out);

    // The code page of an RTF \fcharset, or -1 when the charset follows the
    // document's code page (1, the default charset, and charsets not known).
    // ANSI (0) is Windows-1252 whatever \ansicpg says: a font that declares
    // its charset is read in it.
    static int codePageForCharset(int charset);
    static bool isDoubleByte(int codePage);
    // Code pages RTF text comes in: the Windows, OEM and Mac ones that keep
    // ASCII as it is. Others (EBCDIC and the like) are not taken.
    static bool isSupported(int codePage);

private:
    struct Table
    {
        std::array<char16_t, 256> map{};
        bool usable = false;
    };
    const Table &table(int codePage);
    void decodeMultiByte(int codePage, QByteArrayView bytes, QString &out);

    std::map<int, std::unique_ptr<Table>> m_tables;
    std::map<int, void *> m_converters; // iconv_t per double-byte code page
};

} // namespace word
