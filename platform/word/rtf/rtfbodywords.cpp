#include "platform/word/rtf/rtfparser_p.h"

namespace word {

using namespace rtf;

// The words of the story and of groups in it: each control word the reader
// interprets has its handler, found by its id; the words it keeps without
// interpreting are handled by their kind.
struct RtfParser::BodyWords
{
    using W = const ControlWord &;

    // ---- Kept as read, by kind ----

    static void docWord(RtfParser &r, W w)
    {
        // Inside a field instruction or another destination a document
        // word changes nothing; the group keeps it.
        if (r.inBody())
            appendWord(r.m_prologue, w.name, w.hasParam, w.param);
    }
    static void paraWord(RtfParser &r, W w)
    {
        r.top().pf.extra.append(w.name, w.optParam());
        if (r.inBody())
            r.startBody();
    }
    static void sectionWord(RtfParser &r, W w)
    {
        r.top().sf.extra.append(w.name, w.optParam());
        if (r.inBody())
            r.startBody();
    }
    static void rowWord(RtfParser &r, W w) { r.rowState().row.extra.append(w.name, w.optParam()); }
    static void cellWord(RtfParser &r, W w) { r.pendingCell().extra.append(w.name, w.optParam()); }
    static void borderWord(RtfParser &r, W w) { r.borderWord(w); }
    static void unknownWord(RtfParser &r, W w)
    {
        if (!r.m_bodyStarted && r.inBody()) {
            appendWord(r.m_prologue, w.name, w.hasParam, w.param);
        } else {
            r.top().cf.extra.set(w.name, w.optParam());
            r.charChanged();
        }
    }

    // ---- The document's header ----

    // The document's character set and default font are set in its header;
    // later words would change how what came before reads.
    static void charset(RtfParser &r, W w)
    {
        if (!r.m_bodyStarted)
            r.m_doc->m_charsetWord = w.name.toByteArray();
    }
    static void ansiCodePage(RtfParser &r, W w)
    {
        if (w.param > 0 && !r.m_bodyStarted)
            r.m_doc->m_ansiCodePage = std::min(w.param, 99999);
    }
    static void defaultFont(RtfParser &r, W w)
    {
        if (!r.m_bodyStarted)
            r.m_doc->m_defaultFont = std::max(w.param, 0);
    }
    template <int PageSetup::*Member>
    static void pageTwips(RtfParser &r, W w)
    {
        r.m_doc->m_pageSetup.*Member = std::clamp(w.param, 0, MaxTwips);
    }
    template <bool PageSetup::*Member>
    static void pageFlag(RtfParser &r, W)
    {
        r.m_doc->m_pageSetup.*Member = true;
    }
    static void fieldFlag(RtfParser &r, W w)
    {
        if (r.top().role == Role::FieldGroup && !r.m_fieldStack.empty())
            appendWord(r.m_doc->m_fields[size_t(r.m_fieldStack.back().id)].flags, w.name, w.hasParam, w.param, 256);
    }

    // ---- Character format ----

    template <bool CharFormat::*Member>
    static void charFlag(RtfParser &r, W w)
    {
        r.top().cf.*Member = w.on();
        r.charChanged();
    }
    template <int CharFormat::*Member>
    static void charNumber(RtfParser &r, W w)
    {
        r.top().cf.*Member = std::clamp(w.param, 0, 65535);
        r.charChanged();
    }
    // Every underline word replaces the underline in force, one kept by
    // name included, as \ul and \ulnone do.
    template <Underline Kind>
    static void underline(RtfParser &r, W w)
    {
        r.top().cf.underline = w.on() ? Kind : Underline::None;
        r.top().cf.underlineWord.clear();
        r.charChanged();
    }
    template <VerticalPosition Position>
    static void position(RtfParser &r, W w)
    {
        r.top().cf.position = w.on() ? Position : VerticalPosition::Normal;
        r.charChanged();
    }

    // ---- Paragraph and section formats ----

    template <Alignment A>
    static void alignment(RtfParser &r, W)
    {
        r.top().pf.alignment = A;
    }
    template <int ParaFormat::*Member>
    static void paraTwips(RtfParser &r, W w)
    {
        r.top().pf.*Member = clampTwips(w.param);
    }
    template <SectionBreak Kind>
    static void sectionBreak(RtfParser &r, W)
    {
        r.top().sf.breakKind = Kind;
    }
    template <int SectionFormat::*Member>
    static void sectionTwips(RtfParser &r, W w)
    {
        r.top().sf.*Member = std::clamp(w.param, 0, MaxTwips);
    }
    template <bool SectionFormat::*Member>
    static void sectionFlag(RtfParser &r, W w)
    {
        r.top().sf.*Member = w.on();
    }

    // ---- Rows and cells ----

    template <int RowFormat::*Member>
    static void rowTwips(RtfParser &r, W w)
    {
        r.rowState().row.*Member = clampTwips(w.param);
    }
    template <bool RowFormat::*Member>
    static void rowFlag(RtfParser &r, W w)
    {
        r.rowState().row.*Member = w.on();
    }
    template <RowAlignment A>
    static void rowAlignment(RtfParser &r, W)
    {
        r.rowState().row.alignment = A;
    }
    template <VerticalAlignment A>
    static void cellAlignment(RtfParser &r, W)
    {
        r.pendingCell().verticalAlignment = A;
    }
    template <CellMerge CellFormat::*Member, CellMerge Merge>
    static void cellMerge(RtfParser &r, W)
    {
        r.pendingCell().*Member = Merge;
    }
    template <Border CellFormat::*Member, BorderTarget Target>
    static void cellBorder(RtfParser &r, W)
    {
        r.pendingCell().*Member = Border{};
        r.top().border = Target;
    }

    // ---- Characters and marks ----

    template <char16_t C>
    static void character(RtfParser &r, W)
    {
        r.appendUnicode(C);
    }
    template <char16_t Mark>
    static void inlineMark(RtfParser &r, W)
    {
        r.inlineMark(Mark);
    }

    static constexpr BodyWordTable make();
};

constexpr RtfParser::BodyWordTable RtfParser::BodyWords::make()
{
    BodyWordTable t{};
    t.byKind[size_t(KeywordKind::Unknown)] = &unknownWord;
    t.byKind[size_t(KeywordKind::DocWord)] = &docWord;
    t.byKind[size_t(KeywordKind::ParaWord)] = &paraWord;
    t.byKind[size_t(KeywordKind::SectionWord)] = &sectionWord;
    t.byKind[size_t(KeywordKind::RowWord)] = &rowWord;
    t.byKind[size_t(KeywordKind::CellWord)] = &cellWord;
    t.byKind[size_t(KeywordKind::BorderWord)] = &borderWord;
    // A destination word not at the start of its group means nothing: no
    // handler for the destination kinds.

    auto on = [&t](Kw id, WordHandler handle) { t.handled[size_t(id)] = BodyEntry{handle, false}; };
    // Words of the document's header change nothing inside a destination.
    auto doc = [&t](Kw id, WordHandler handle) { t.handled[size_t(id)] = BodyEntry{handle, true}; };

    doc(Kw::Ansi, &charset);
    doc(Kw::Mac, &charset);
    doc(Kw::Pc, &charset);
    doc(Kw::Pca, &charset);
    doc(Kw::Ansicpg, &ansiCodePage);
    doc(Kw::Deff, &defaultFont);
    on(Kw::Uc, [](RtfParser &r, W w) { r.top().uc = std::clamp(w.param, 0, 16); });
    doc(Kw::Paperw, &pageTwips<&PageSetup::paperWidth>);
    doc(Kw::Paperh, &pageTwips<&PageSetup::paperHeight>);
    doc(Kw::Margl, &pageTwips<&PageSetup::marginLeft>);
    doc(Kw::Margr, &pageTwips<&PageSetup::marginRight>);
    doc(Kw::Margt, &pageTwips<&PageSetup::marginTop>);
    doc(Kw::Margb, &pageTwips<&PageSetup::marginBottom>);
    doc(Kw::Gutter, &pageTwips<&PageSetup::gutter>);
    doc(Kw::Landscape, &pageFlag<&PageSetup::landscape>);
    doc(Kw::Facingp, &pageFlag<&PageSetup::facingPages>);

    for (Kw id : {Kw::Flddirty, Kw::Fldedit, Kw::Fldlock, Kw::Fldpriv})
        on(id, &fieldFlag);

    on(Kw::Plain, [](RtfParser &r, W) {
        r.top().cf = CharFormat{};
        r.charChanged();
    });
    on(Kw::B, &charFlag<&CharFormat::bold>);
    on(Kw::I, &charFlag<&CharFormat::italic>);
    on(Kw::Strike, &charFlag<&CharFormat::strike>);
    on(Kw::Striked, &charFlag<&CharFormat::strike>);
    on(Kw::V, &charFlag<&CharFormat::hidden>);
    on(Kw::Caps, &charFlag<&CharFormat::caps>);
    on(Kw::Scaps, &charFlag<&CharFormat::smallCaps>);
    on(Kw::Ul, [](RtfParser &r, W w) {
        r.top().cf.underline = w.on() ? Underline::Single : Underline::None;
        r.top().cf.underlineWord.clear();
        r.charChanged();
    });
    on(Kw::Ulnone, [](RtfParser &r, W) {
        r.top().cf.underline = Underline::None;
        r.top().cf.underlineWord.clear();
        r.charChanged();
    });
    on(Kw::Uld, &underline<Underline::Dotted>);
    on(Kw::Uldb, &underline<Underline::Double>);
    on(Kw::Uldash, &underline<Underline::Dashed>);
    on(Kw::Ulth, &underline<Underline::Thick>);
    on(Kw::Ulw, &underline<Underline::Words>);
    on(Kw::Ulwave, &underline<Underline::Wave>);
    on(Kw::UlOther, [](RtfParser &r, W w) {
        r.top().cf.underline = w.on() ? Underline::Other : Underline::None;
        r.top().cf.underlineWord = w.on() ? w.name.toByteArray() : QByteArray();
        r.charChanged();
    });
    on(Kw::Super, &position<VerticalPosition::Superscript>);
    on(Kw::Sub, &position<VerticalPosition::Subscript>);
    on(Kw::Nosupersub, [](RtfParser &r, W) {
        r.top().cf.position = VerticalPosition::Normal;
        r.charChanged();
    });
    on(Kw::F, [](RtfParser &r, W w) {
        r.top().cf.font = w.hasParam ? std::clamp(w.param, 0, 65535) : 0;
        r.charChanged();
    });
    on(Kw::Fs, [](RtfParser &r, W w) {
        r.top().cf.sizeHalfPoints = (w.hasParam && w.param > 0) ? std::clamp(w.param, 2, 3276)
                                                                : CharFormat::DefaultSize;
        r.charChanged();
    });
    on(Kw::Cf, &charNumber<&CharFormat::color>);
    on(Kw::Highlight, &charNumber<&CharFormat::highlight>);
    on(Kw::Cs, &charNumber<&CharFormat::charStyle>);

    on(Kw::Pard, [](RtfParser &r, W) {
        State &s = r.top();
        s.pf = ParaFormat{};
        s.intbl = false;
        s.itap = 0;
        s.border = BorderTarget::None;
        if (r.inBody())
            r.startBody();
    });
    on(Kw::Ql, &alignment<Alignment::Left>);
    on(Kw::Qc, &alignment<Alignment::Center>);
    on(Kw::Qr, &alignment<Alignment::Right>);
    on(Kw::Qj, &alignment<Alignment::Justify>);
    on(Kw::Qd, &alignment<Alignment::Distribute>);
    on(Kw::Li, &paraTwips<&ParaFormat::leftIndent>);
    on(Kw::Ri, &paraTwips<&ParaFormat::rightIndent>);
    on(Kw::Fi, &paraTwips<&ParaFormat::firstIndent>);
    on(Kw::Sb, &paraTwips<&ParaFormat::spaceBefore>);
    on(Kw::Sa, &paraTwips<&ParaFormat::spaceAfter>);
    on(Kw::Sl, &paraTwips<&ParaFormat::lineSpacing>);
    on(Kw::Slmult, [](RtfParser &r, W w) { r.top().pf.lineMultiple = w.on(); });
    on(Kw::S, [](RtfParser &r, W w) { r.top().pf.style = std::clamp(w.param, 0, 65535); });
    on(Kw::Intbl, [](RtfParser &r, W w) { r.top().intbl = w.on(); });
    on(Kw::Itap, [](RtfParser &r, W w) { r.top().itap = std::clamp(w.param, 0, Document::MaxTableDepth); });

    on(Kw::Sectd, [](RtfParser &r, W) {
        r.top().sf = SectionFormat{};
        if (r.inBody())
            r.startBody();
    });
    on(Kw::Sbknone, &sectionBreak<SectionBreak::None>);
    on(Kw::Sbkcol, &sectionBreak<SectionBreak::Column>);
    on(Kw::Sbkpage, &sectionBreak<SectionBreak::Page>);
    on(Kw::Sbkeven, &sectionBreak<SectionBreak::Even>);
    on(Kw::Sbkodd, &sectionBreak<SectionBreak::Odd>);
    on(Kw::Pgwsxn, &sectionTwips<&SectionFormat::pageWidth>);
    on(Kw::Pghsxn, &sectionTwips<&SectionFormat::pageHeight>);
    on(Kw::Marglsxn, &sectionTwips<&SectionFormat::marginLeft>);
    on(Kw::Margrsxn, &sectionTwips<&SectionFormat::marginRight>);
    on(Kw::Margtsxn, &sectionTwips<&SectionFormat::marginTop>);
    on(Kw::Margbsxn, &sectionTwips<&SectionFormat::marginBottom>);
    on(Kw::Lndscpsxn, &sectionFlag<&SectionFormat::landscape>);
    on(Kw::Titlepg, &sectionFlag<&SectionFormat::titlePage>);
    on(Kw::Cols, [](RtfParser &r, W w) { r.top().sf.columns = std::clamp(w.param, 0, 100); });

    on(Kw::Trowd, [](RtfParser &r, W) {
        r.top().row = std::make_shared<RowState>();
        r.top().border = BorderTarget::None;
    });
    on(Kw::Trgaph, &rowTwips<&RowFormat::gap>);
    on(Kw::Trleft, &rowTwips<&RowFormat::left>);
    on(Kw::Trrh, &rowTwips<&RowFormat::height>);
    on(Kw::Trql, &rowAlignment<RowAlignment::Left>);
    on(Kw::Trqc, &rowAlignment<RowAlignment::Center>);
    on(Kw::Trqr, &rowAlignment<RowAlignment::Right>);
    on(Kw::Trhdr, &rowFlag<&RowFormat::header>);
    on(Kw::Trkeep, &rowFlag<&RowFormat::keep>);
    on(Kw::Cellx, [](RtfParser &r, W w) { r.cellx(w.param); });
    on(Kw::Clvertalt, &cellAlignment<VerticalAlignment::Top>);
    on(Kw::Clvertalc, &cellAlignment<VerticalAlignment::Center>);
    on(Kw::Clvertalb, &cellAlignment<VerticalAlignment::Bottom>);
    on(Kw::Clmgf, &cellMerge<&CellFormat::horizontalMerge, CellMerge::First>);
    on(Kw::Clmrg, &cellMerge<&CellFormat::horizontalMerge, CellMerge::Continue>);
    on(Kw::Clvmgf, &cellMerge<&CellFormat::verticalMerge, CellMerge::First>);
    on(Kw::Clvmrg, &cellMerge<&CellFormat::verticalMerge, CellMerge::Continue>);
    on(Kw::Clbrdrt, &cellBorder<&CellFormat::top, BorderTarget::CellTop>);
    on(Kw::Clbrdrl, &cellBorder<&CellFormat::left, BorderTarget::CellLeft>);
    on(Kw::Clbrdrb, &cellBorder<&CellFormat::bottom, BorderTarget::CellBottom>);
    on(Kw::Clbrdrr, &cellBorder<&CellFormat::right, BorderTarget::CellRight>);
    on(Kw::ParaBorder, [](RtfParser &r, W w) {
        r.top().border = BorderTarget::Para;
        r.top().pf.extra.append(w.name, w.optParam());
    });
    on(Kw::RowBorder, [](RtfParser &r, W w) {
        r.top().border = BorderTarget::Row;
        r.rowState().row.extra.append(w.name, w.optParam());
    });
    on(Kw::CharBorder, [](RtfParser &r, W w) {
        r.top().border = BorderTarget::Char;
        r.top().cf.extra.append(w.name, w.optParam());
        r.charChanged();
    });
    on(Kw::PageBorder, [](RtfParser &r, W w) {
        r.top().border = BorderTarget::Page;
        r.top().sf.extra.append(w.name, w.optParam());
    });
    on(Kw::Brdrw, &borderWord);
    on(Kw::Brdrcf, &borderWord);
    on(Kw::Brsp, &borderWord);

    on(Kw::Par, [](RtfParser &r, W) { r.endParagraph(marks::Paragraph, r.stateDepth()); });
    on(Kw::Sect, [](RtfParser &r, W) { r.sectionBreak(); });
    on(Kw::Page, &inlineMark<marks::PageBreak>);
    on(Kw::Column, &inlineMark<marks::ColumnBreak>);
    on(Kw::Line, &inlineMark<marks::LineBreak>);
    on(Kw::Tab, &inlineMark<u'\t'>);
    on(Kw::Cell, [](RtfParser &r, W) { r.endParagraph(marks::Cell, 1); });
    on(Kw::Nestcell, [](RtfParser &r, W) { r.endParagraph(marks::Cell, std::max(2, r.stateDepth())); });
    on(Kw::Row, [](RtfParser &r, W) { r.endRow(1); });
    on(Kw::Nestrow, [](RtfParser &r, W) { r.endRow(std::max(2, r.stateDepth())); });
    on(Kw::Emdash, &character<0x2014>);
    on(Kw::Endash, &character<0x2013>);
    on(Kw::Emspace, &character<0x2003>);
    on(Kw::Enspace, &character<0x2002>);
    on(Kw::Qmspace, &character<0x2005>);
    on(Kw::Bullet, &character<0x2022>);
    on(Kw::Lquote, &character<0x2018>);
    on(Kw::Rquote, &character<0x2019>);
    on(Kw::Ldblquote, &character<0x201C>);
    on(Kw::Rdblquote, &character<0x201D>);
    on(Kw::Zwj, &character<0x200D>);
    on(Kw::Zwnj, &character<0x200C>);
    on(Kw::Ltrmark, &character<0x200E>);
    on(Kw::Rtlmark, &character<0x200F>);
    on(Kw::U, [](RtfParser &r, W w) { r.unicodeWord(w.param); });
    on(Kw::Bin, [](RtfParser &r, W w) {
        // Binary data is skipped, never beyond what is left.
        const qint64 len = w.hasParam && w.param > 0 ? std::min<qint64>(w.param, r.n - r.pos) : 0;
        r.pos += qsizetype(len);
    });
    on(Kw::AutoChar, [](RtfParser &r, W w) {
        QByteArray raw;
        appendWord(raw, w.name, w.hasParam, w.param);
        raw += ' ';
        r.keepInline(OpaqueKind::AutoText, raw, w.name);
    });
    // Any other word means something only in another destination: nothing here.
    return t;
}

const RtfParser::BodyWordTable &RtfParser::bodyWords()
{
    static constexpr BodyWordTable table = BodyWords::make();
    return table;
}

void RtfParser::bodyWord(const ControlWord &w)
{
    const BodyWordTable &table = bodyWords();
    if (w.kw.kind != KeywordKind::Handled) {
        if (const WordHandler handle = table.byKind[size_t(w.kw.kind)])
            handle(*this, w);
        return;
    }
    const BodyEntry &entry = table.handled[size_t(w.kw.id)];
    if (entry.handle && (!entry.bodyOnly || inBody()))
        entry.handle(*this, w);
}

void RtfParser::charChanged()
{
    top().cfValid = false;
    if (inBody())
        startBody();
}

void RtfParser::unicodeWord(int param)
{
    int v = param;
    if (v < 0)
        v += 65536;
    v = std::clamp(v, 0, 65535);
    if (v == marks::Object)
        v = 0xFFFD;
    appendUnicode(char16_t(v));
    m_skip = top().uc;
}

} // namespace word
