#pragma once

#include <QByteArrayView>

namespace word {

// What the reader does with an RTF control word.
enum class KeywordKind : quint8 {
    Unknown,            // not known: kept with the character format (or the prologue)
    Handled,            // interpreted by the reader (id says which)
    DocWord,            // document-level word kept in the prologue
    ParaWord,           // paragraph word kept with the paragraph format
    SectionWord,        // section word kept with the section format
    RowWord,            // row word kept with the row format
    CellWord,           // cell word kept with the cell being defined
    BorderWord,         // a border style or property word for the current border
    DocDestination,     // a destination kept in the prologue
    SectionDestination, // a destination kept with the section (headers, footers)
    InlineDestination,  // a destination kept in place in the story
};

enum class Kw : quint16 {
    None,
    // document
    Rtf,
    Ansi,
    Mac,
    Pc,
    Pca,
    Ansicpg,
    Deff,
    Uc,
    Paperw,
    Paperh,
    Margl,
    Margr,
    Margt,
    Margb,
    Gutter,
    Landscape,
    Facingp,
    // destinations the reader interprets
    Fonttbl,
    Colortbl,
    Field,
    Fldinst,
    Fldrslt,
    Bkmkstart,
    Bkmkend,
    Formfield,
    Ffname,
    Ffdeftext,
    Ffhelptext,
    Ffstattext,
    Ffformat,
    Ffentrymcr,
    Ffexitmcr,
    Ffl,
    Datafield,
    Nesttableprops,
    Nonesttables,
    Upr,
    Ud,
    // field and form field words
    Flddirty,
    Fldedit,
    Fldlock,
    Fldpriv,
    Fftype,
    Ffres,
    Ffdefres,
    Fftypetxt,
    Ffmaxlen,
    Ffhps,
    Ffsize,
    Ffownhelp,
    Ffownstat,
    Ffprot,
    Ffrecalc,
    Ffhaslistbox,
    // fonts and colours
    F,
    Fcharset,
    Cpg,
    Fprq,
    Fnil,
    Froman,
    Fswiss,
    Fmodern,
    Fscript,
    Fdecor,
    Ftech,
    Fbidi,
    Red,
    Green,
    Blue,
    // character
    Plain,
    B,
    I,
    Strike,
    Striked,
    V,
    Caps,
    Scaps,
    Ul,
    Ulnone,
    Uld,
    Uldb,
    Uldash,
    Ulth,
    Ulw,
    Ulwave,
    UlOther,
    Super,
    Sub,
    Nosupersub,
    Fs,
    Cf,
    Highlight,
    Cs,
    // paragraph
    Pard,
    Ql,
    Qc,
    Qr,
    Qj,
    Qd,
    Li,
    Ri,
    Fi,
    Sb,
    Sa,
    Sl,
    Slmult,
    S,
    Intbl,
    Itap,
    // section
    Sectd,
    Sbknone,
    Sbkcol,
    Sbkpage,
    Sbkeven,
    Sbkodd,
    Pgwsxn,
    Pghsxn,
    Marglsxn,
    Margrsxn,
    Margtsxn,
    Margbsxn,
    Lndscpsxn,
    Titlepg,
    Cols,
    // rows and cells
    Trowd,
    Trgaph,
    Trleft,
    Trrh,
    Trql,
    Trqc,
    Trqr,
    Trhdr,
    Trkeep,
    Cellx,
    Clvertalt,
    Clvertalc,
    Clvertalb,
    Clmgf,
    Clmrg,
    Clvmgf,
    Clvmrg,
    Clbrdrt,
    Clbrdrl,
    Clbrdrb,
    Clbrdrr,
    ParaBorder,
    RowBorder,
    CharBorder,
    PageBorder,
    Brdrw,
    Brdrcf,
    Brsp,
    // characters and breaks
    Par,
    Sect,
    Page,
    Column,
    Line,
    Tab,
    Cell,
    Row,
    Nestcell,
    Nestrow,
    Emdash,
    Endash,
    Emspace,
    Enspace,
    Qmspace,
    Bullet,
    Lquote,
    Rquote,
    Ldblquote,
    Rdblquote,
    Zwj,
    Zwnj,
    Ltrmark,
    Rtlmark,
    U,
    Bin,
    AutoChar,
    Ignore,
    Count // the number of ids: handler tables are indexed by id
};

struct Keyword
{
    KeywordKind kind = KeywordKind::Unknown;
    Kw id = Kw::None;
};

// The table of RTF control words the reader knows.
class RtfKeywords
{
public:
    static Keyword lookup(QByteArrayView name);
};

} // namespace word
