// Fuzz entry point for the RTF reader and writer.
//
// Every input must read without a crash or a hang. When it reads, the model
// must keep its rules, and writing it and reading that back must give the
// same model again. A failed check aborts, which the fuzzer reports.

#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/model/documentdump.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void failWith(const char *what, const QString &detail)
{
    std::fprintf(stderr, "rtf fuzz check failed: %s: %s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    word::RtfReader reader;
    const std::unique_ptr<word::Document> doc = reader.read(bytes);
    if (!doc) {
        if (reader.errorString().startsWith(QLatin1String("internal")))
            failWith("reader", reader.errorString());
        return 0;
    }
    QString why;
    if (!doc->checkInvariants(&why))
        failWith("invariants", why);
    if (word::RtfWriter::write(*doc) != bytes)
        failWith("unchanged document", QStringLiteral("not written as its own bytes"));

    word::RtfWriter::Options options;
    options.regenerate = true;
    const QByteArray written = word::RtfWriter::write(*doc, options);
    word::RtfReader again;
    const std::unique_ptr<word::Document> back = again.read(written);
    if (!back)
        failWith("reading what was written", again.errorString());
    const QString before = word::DocumentDump::toText(*doc);
    const QString after = word::DocumentDump::toText(*back);
    if (before != after)
        failWith("round trip",
                 QStringLiteral("model changed\n--- read:\n%1\n--- written and read again:\n%2").arg(before, after));

    // Edits chosen by the input's bytes must keep the model's rules, and
    // the edited model must survive writing and reading too.
    word::Document &d = *doc;
    word::Selection sel(d);
    quint32 seed = 2166136261u;
    for (uint8_t b : QByteArrayView(bytes).first(std::min<qsizetype>(bytes.size(), 64)))
        seed = (seed ^ b) * 16777619u;
    auto next = [&seed](int bound) {
        seed = seed * 1103515245u + 12345u;
        return bound > 0 ? int((seed >> 8) % quint32(bound)) : 0;
    };
    for (int step = 0; step < 12; ++step) {
        const int len = d.length();
        const int a = next(len);
        const int b = std::min(len, a + next(40));
        switch (next(9)) {
        case 0:
            d.remove(a, b);
            break;
        case 1:
            d.insertText(a, QStringLiteral("x\ry"), d.insertionFormat(a));
            break;
        case 2: {
            const int rows = 1 + next(3);
            const int columns = 1 + next(3);
            d.insertTable(a, rows, columns);
            break;
        }
        case 3:
            d.applyCharFormat(a, b, [](word::CharFormat &f) { f.bold = !f.bold; });
            break;
        case 4: {
            const auto fields = d.formFields();
            if (!fields.empty())
                d.setFieldResult(fields[size_t(next(int(fields.size())))].id, QStringLiteral("v\rw"));
            break;
        }
        case 5:
            sel.select(a, b);
            sel.deleteSelection();
            break;
        case 6:
            sel.setPosition(a);
            sel.moveLines(next(5) - 2, word::MoveMode::Extend);
            sel.insertText(QStringLiteral("t"));
            break;
        case 7:
            sel.setPosition(a);
            sel.moveWords(next(5) - 2);
            sel.moveCells(1);
            sel.insertBreak(word::marks::Section);
            break;
        default: {
            word::FormField ff;
            ff.name = QStringLiteral("f%1").arg(step);
            sel.setPosition(a);
            sel.insertFormField(ff, QStringLiteral("r"));
            break;
        }
        }
        if (!d.checkInvariants(&why))
            failWith("invariants after an edit", why);
    }
    const QByteArray editedRtf = word::RtfWriter::write(d, options);
    const std::unique_ptr<word::Document> edited = again.read(editedRtf);
    if (!edited)
        failWith("reading an edited document", again.errorString());
    if (word::DocumentDump::toText(*edited) != word::DocumentDump::toText(d))
        failWith("round trip after edits",
                 QStringLiteral("model changed\n--- read:\n%1\n--- written and read again:\n%2\n--- written:\n%3")
                     .arg(word::DocumentDump::toText(d), word::DocumentDump::toText(*edited),
                          QString::fromLatin1(editedRtf)));
    return 0;
}
