// One job of the word engine, run once, for instruction counts where the
// machine is too loaded for timings:
//
//   valgrind --tool=callgrind --toggle-collect='word::RtfReader::read*' word_profile read FILE
//   valgrind --tool=callgrind --toggle-collect='word::RtfWriter::write*' word_profile write FILE
//   valgrind --tool=callgrind --toggle-collect='word::Selection::insertText*' word_profile type PAGES
//   word_profile build PARAGRAPHS     (times building a document by typing)
//
// read and write take an RTF file; type reads a document of PAGES pages
// (five paragraphs a page) and types a character in its middle after one
// typed there before (only the second counts, with --toggle-collect); build
// types PARAGRAPHS paragraphs through Selection at the end of the story.

#include "platform/word/bench/benchdocuments.h"
#include "platform/word/editing/selection.h"
#include "platform/word/model/document.h"
#include "platform/word/rtf/rtfreader.h"
#include "platform/word/rtf/rtfwriter.h"

#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: word_profile read|write FILE | type PAGES | build PARAGRAPHS\n");
        return 2;
    }
    const char *job = argv[1];
    if (std::strcmp(job, "read") == 0 || std::strcmp(job, "write") == 0) {
        QFile f(QString::fromLocal8Bit(argv[2]));
        if (!f.open(QIODevice::ReadOnly))
            return 1;
        const QByteArray bytes = f.readAll();
        word::RtfReader reader;
        auto doc = reader.read(bytes);
        if (!doc)
            return 1;
        if (std::strcmp(job, "write") == 0) {
            word::RtfWriter::Options options;
            options.regenerate = true;
            std::printf("%lld bytes written\n", static_cast<long long>(word::RtfWriter::write(*doc, options).size()));
        }
        std::printf("%d code units read\n", doc->length());
        return 0;
    }
    const int count = std::atoi(argv[2]);
    if (std::strcmp(job, "type") == 0) {
        word::RtfReader reader;
        auto doc = reader.read(benchdocuments::pages(count));
        // A first character there, not counted: the cursor has moved there
        // and typed before, as when a user types.
        const int pos = benchdocuments::middleOfText(*doc);
        doc->insertText(pos, QStringLiteral("x"), doc->insertionFormat(pos));
        word::Selection sel(*doc);
        sel.setPosition(pos + 1);
        sel.insertText(QStringLiteral("x"));
        std::printf("%d code units\n", doc->length());
        return 0;
    }
    if (std::strcmp(job, "build") == 0) {
        QElapsedTimer timer;
        timer.start();
        word::Document doc;
        benchdocuments::typeParagraphs(doc, count);
        std::printf("%d paragraphs typed in %.3f s (%d code units)\n", count, timer.nsecsElapsed() / 1e9, doc.length());
        return 0;
    }
    return 2;
}
