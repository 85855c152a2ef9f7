#include "platform/word/rtf/rtfkeywords.h"

#include <string_view>
#include <unordered_map>

namespace word {

namespace {

using Map = std::unordered_map<std::string_view, Keyword>;

void add(Map &m, KeywordKind kind, std::initializer_list<std::string_view> names)
{
    for (std::string_view n : names)
        m.emplace(n, Keyword{kind, Kw::None});
}

Map buildTable()
{
    Map m;
    auto h = [&m](std::string_view n, Kw id) { m[n] = Keyword{KeywordKind::Handled, id}; };
    h("rtf", Kw::Rtf);
    h("ansi", Kw::Ansi);
    h("mac", Kw::Mac);
    h("pc", Kw::Pc);
    h("pca", Kw::Pca);
    h("ansicpg", Kw::Ansicpg);
    h("deff", Kw::Deff);
    h("uc", Kw::Uc);
    h("paperw", Kw::Paperw);
    h("paperh", Kw::Paperh);
    h("margl", Kw::Margl);
    h("margr", Kw::Margr);
    h("margt", Kw::Margt);
    h("margb", Kw::Margb);
    h("gutter", Kw::Gutter);
    h("landscape", Kw::Landscape);
    h("facingp", Kw::Facingp);

    h("fonttbl", Kw::Fonttbl);
    h("colortbl", Kw::Colortbl);
    h("field", Kw::Field);
    h("fldinst", Kw::Fldinst);
    h("fldrslt", Kw::Fldrslt);
    h("bkmkstart", Kw::Bkmkstart);
    h("bkmkend", Kw::Bkmkend);
    h("formfield", Kw::Formfield);
    h("ffname", Kw::Ffname);
    h("ffdeftext", Kw::Ffdeftext);
    h("ffhelptext", Kw::Ffhelptext);
    h("ffstattext", Kw::Ffstattext);
    h("ffformat", Kw::Ffformat);
    h("ffentrymcr", Kw::Ffentrymcr);
    h("ffexitmcr", Kw::Ffexitmcr);
    h("ffl", Kw::Ffl);
    h("datafield", Kw::Datafield);
    h("nesttableprops", Kw::Nesttableprops);
    h("nonesttables", Kw::Nonesttables);
    h("upr", Kw::Upr);
    h("ud", Kw::Ud);

    h("flddirty", Kw::Flddirty);
    h("fldedit", Kw::Fldedit);
    h("fldlock", Kw::Fldlock);
    h("fldpriv", Kw::Fldpriv);
    h("fftype", Kw::Fftype);
    h("ffres", Kw::Ffres);
    h("ffdefres", Kw::Ffdefres);
    h("fftypetxt", Kw::Fftypetxt);
    h("ffmaxlen", Kw::Ffmaxlen);
    h("ffhps", Kw::Ffhps);
    h("ffsize", Kw::Ffsize);
    h("ffownhelp", Kw::Ffownhelp);
    h("ffownstat", Kw::Ffownstat);
    h("ffprot", Kw::Ffprot);
    h("ffrecalc", Kw::Ffrecalc);
    h("ffhaslistbox", Kw::Ffhaslistbox);

    h("f", Kw::F);
    h("fcharset", Kw::Fcharset);
    h("cpg", Kw::Cpg);
    h("fprq", Kw::Fprq);
    h("fnil", Kw::Fnil);
    h("froman", Kw::Froman);
    h("fswiss", Kw::Fswiss);
    h("fmodern", Kw::Fmodern);
    h("fscript", Kw::Fscript);
    h("fdecor", Kw::Fdecor);
    h("ftech", Kw::Ftech);
    h("fbidi", Kw::Fbidi);
    h("red", Kw::Red);
    h("green", Kw::Green);
    h("blue", Kw::Blue);

    h("plain", Kw::Plain);
    h("b", Kw::B);
    h("i", Kw::I);
    h("strike", Kw::Strike);
    h("striked", Kw::Striked);
    h("v", Kw::V);
    h("caps", Kw::Caps);
    h("scaps", Kw::Scaps);
    h("ul", Kw::Ul);
    h("ulnone", Kw::Ulnone);
    h("uld", Kw::Uld);
    h("uldb", Kw::Uldb);
    h("uldash", Kw::Uldash);
    h("ulth", Kw::Ulth);
    h("ulw", Kw::Ulw);
    h("ulwave", Kw::Ulwave);
    for (std::string_view n : {"uldashd", "uldashdd", "ulhwave", "ulldash", "ulth", "ulthd", "ulthdash", "ulthdashd",
                               "ulthdashdd", "ulthldash", "ululdbwave"})
        if (n != "ulth")
            h(n, Kw::UlOther);
    h("super", Kw::Super);
    h("sub", Kw::Sub);
    h("nosupersub", Kw::Nosupersub);
    h("fs", Kw::Fs);
    h("cf", Kw::Cf);
    h("highlight", Kw::Highlight);
    h("cs", Kw::Cs);

    h("pard", Kw::Pard);
    h("ql", Kw::Ql);
    h("qc", Kw::Qc);
    h("qr", Kw::Qr);
    h("qj", Kw::Qj);
    h("qd", Kw::Qd);
    h("li", Kw::Li);
    h("ri", Kw::Ri);
    h("fi", Kw::Fi);
    h("sb", Kw::Sb);
    h("sa", Kw::Sa);
    h("sl", Kw::Sl);
    h("slmult", Kw::Slmult);
    h("s", Kw::S);
    h("intbl", Kw::Intbl);
    h("itap", Kw::Itap);

    h("sectd", Kw::Sectd);
    h("sbknone", Kw::Sbknone);
    h("sbkcol", Kw::Sbkcol);
    h("sbkpage", Kw::Sbkpage);
    h("sbkeven", Kw::Sbkeven);
    h("sbkodd", Kw::Sbkodd);
    h("pgwsxn", Kw::Pgwsxn);
    h("pghsxn", Kw::Pghsxn);
    h("marglsxn", Kw::Marglsxn);
    h("margrsxn", Kw::Margrsxn);
    h("margtsxn", Kw::Margtsxn);
    h("margbsxn", Kw::Margbsxn);
    h("lndscpsxn", Kw::Lndscpsxn);
    h("titlepg", Kw::Titlepg);
    h("cols", Kw::Cols);

    h("trowd", Kw::Trowd);
    h("trgaph", Kw::Trgaph);
    h("trleft", Kw::Trleft);
    h("trrh", Kw::Trrh);
    h("trql", Kw::Trql);
    h("trqc", Kw::Trqc);
    h("trqr", Kw::Trqr);
    h("trhdr", Kw::Trhdr);
    h("trkeep", Kw::Trkeep);
    h("cellx", Kw::Cellx);
    h("clvertalt", Kw::Clvertalt);
    h("clvertalc", Kw::Clvertalc);
    h("clvertalb", Kw::Clvertalb);
    h("clmgf", Kw::Clmgf);
    h("clmrg", Kw::Clmrg);
    h("clvmgf", Kw::Clvmgf);
    h("clvmrg", Kw::Clvmrg);
    h("clbrdrt", Kw::Clbrdrt);
    h("clbrdrl", Kw::Clbrdrl);
    h("clbrdrb", Kw::Clbrdrb);
    h("clbrdrr", Kw::Clbrdrr);
    for (std::string_view n : {"brdrt", "brdrb", "brdrl", "brdrr", "brdrbtw", "brdrbar", "box"})
        h(n, Kw::ParaBorder);
    for (std::string_view n : {"trbrdrt", "trbrdrb", "trbrdrl", "trbrdrr", "trbrdrh", "trbrdrv"})
        h(n, Kw::RowBorder);
    h("chbrdr", Kw::CharBorder);
    for (std::string_view n : {"pgbrdrt", "pgbrdrb", "pgbrdrl", "pgbrdrr"})
        h(n, Kw::PageBorder);
    h("brdrw", Kw::Brdrw);
    h("brdrcf", Kw::Brdrcf);
    h("brsp", Kw::Brsp);

    h("par", Kw::Par);
    h("sect", Kw::Sect);
    h("page", Kw::Page);
    h("column", Kw::Column);
    h("line", Kw::Line);
    h("tab", Kw::Tab);
    h("cell", Kw::Cell);
    h("row", Kw::Row);
    h("nestcell", Kw::Nestcell);
    h("nestrow", Kw::Nestrow);
    h("emdash", Kw::Emdash);
    h("endash", Kw::Endash);
    h("emspace", Kw::Emspace);
    h("enspace", Kw::Enspace);
    h("qmspace", Kw::Qmspace);
    h("bullet", Kw::Bullet);
    h("lquote", Kw::Lquote);
    h("rquote", Kw::Rquote);
    h("ldblquote", Kw::Ldblquote);
    h("rdblquote", Kw::Rdblquote);
    h("zwj", Kw::Zwj);
    h("zwnj", Kw::Zwnj);
    h("ltrmark", Kw::Ltrmark);
    h("rtlmark", Kw::Rtlmark);
    h("u", Kw::U);
    h("bin", Kw::Bin);
    for (std::string_view n :
         {"chftn", "chpgn", "chdate", "chtime", "chatn", "chftnsep", "chftnsepc", "sectnum", "chdpl", "chdpa"})
        h(n, Kw::AutoChar);
    for (std::string_view n : {"softline", "softpage", "softcol", "softlheight"})
        h(n, Kw::Ignore);

    add(m, KeywordKind::DocWord,
        {"deflang",
         "deflangfe",
         "adeflang",
         "adeff",
         "stshfdbch",
         "stshfloch",
         "stshfhich",
         "stshfbi",
         "themelang",
         "themelangfe",
         "themelangcs",
         "deftab",
         "widowctrl",
         "ftnbj",
         "aenddoc",
         "aendnotes",
         "enddoc",
         "endnotes",
         "ftnnar",
         "aftnnar",
         "ftnnalc",
         "ftnnauc",
         "ftnnrlc",
         "ftnnruc",
         "aftnnalc",
         "aftnnauc",
         "aftnnrlc",
         "aftnnruc",
         "ftnstart",
         "aftnstart",
         "ftnrstcont",
         "aftnrstcont",
         "ftnrestart",
         "aftnrestart",
         "ftntj",
         "aftnbj",
         "aftntj",
         "hyphhotz",
         "hyphcaps",
         "hyphauto",
         "hyphconsec",
         "formshade",
         "formprot",
         "formdisp",
         "viewkind",
         "viewscale",
         "viewzk",
         "viewbksp",
         "vieww",
         "viewh",
         "viewnobound",
         "pgbrdrhead",
         "pgbrdrfoot",
         "pgbrdrsnap",
         "fet",
         "ltrdoc",
         "rtldoc",
         "noxlattoyen",
         "expshrtn",
         "noultrlspc",
         "dntblnsbdb",
         "nospaceforul",
         "horzdoc",
         "vertdoc",
         "dgmargin",
         "dghspace",
         "dgvspace",
         "dghorigin",
         "dgvorigin",
         "dghshow",
         "dgvshow",
         "dgsnap",
         "jexpand",
         "jcompress",
         "splytwnine",
         "ftnlytwnine",
         "htmautsp",
         "nolnhtadjtbl",
         "useltbaln",
         "alntblind",
         "lytcalctblwd",
         "lyttblrtgr",
         "lnbrkrule",
         "nobrkwrptbl",
         "snaptogridincell",
         "allowfieldendsel",
         "wrppunct",
         "asianbrkrule",
         "rsidroot",
         "newtblstyruls",
         "nogrowautofit",
         "remdttm",
         "rempersonalinfo",
         "ilfomacatclnup",
         "trackmoves",
         "trackformatting",
         "donotembedsysfont",
         "relyonvml",
         "donotembedlingdata",
         "grfdocevents",
         "validatexml",
         "showplaceholdtext",
         "ignoremixedcontent",
         "saveinvalidxml",
         "showxmlerrors",
         "cocoartf",
         "cocoasubrtf",
         "cocoascreenfonts",
         "cocoatextscaling",
         "cocoaplatform",
         "margmirror",
         "psz",
         "fromtext",
         "fromhtml",
         "makebackup",
         "defformat",
         "doctype",
         "linestart",
         "sprstsp",
         "otblrul",
         "nolead",
         "brkfrm",
         "sprslnsp",
         "wraptrsp",
         "truncex",
         "lytprtmet",
         "pgbrdropt",
         "subfontbysize",
         "doctemp",
         "lnongrid",
         "nojkernpunct",
         "krnprsnet",
         "bdrrlswsix",
         "oldas",
         "lytexcttp",
         "notabind",
         "wpjst",
         "wpsp",
         "transmf",
         "msmcap",
         "annotprot",
         "readprot",
         "revprot",
         "revisions",
         "revbar",
         "revprop",
         "readonlyrecommended",
         "nextfile",
         "windowcaption",
         "private",
         "hwelev",
         "gutterprl",
         "rtlgutter",
         "sprsspbf",
         "sprstsm",
         "sprsbsp",
         "sprsnsp",
         "noextrasprl",
         "nocolbal",
         "prcolbl",
         "cvmme",
         "swpbdr",
         "lytexttp",
         "ksulang",
         "noafcnsttbl",
         "nocxsptable",
         "hyphhotz",
         "linkstyles",
         "allprot",
         "protlevel",
         "stylelock",
         "stylelockenforced",
         "stylelockqfset",
         "stylelocktheme",
         "stylesortmethod",
         "autofmtoverride",
         "enforceprot",
         "protlevel",
         "bookfold",
         "bookfoldrev",
         "bookfoldsheets",
         "gutterprl",
         "mwrapindent",
         "mintLim",
         "mnaryLim",
         "mbrkBin",
         "mbrkBinSub",
         "msmallFrac",
         "mdispDef",
         "mlMargin",
         "mrMargin",
         "mdefJc",
         "mwrapRight",
         "mmathFont",
         "mpostSp",
         "mpreSp",
         "minterSp",
         "mintraSp",
         "deftab",
         "dntultrlspc",
         "nobrkhyph",
         "noultrlspc",
         "nouicompat",
         "notcvasp",
         "notvatxbx",
         "nolnhtadjtbl",
         "ulstrch",
         "uicompat97to2003",
         "viewhbk"});
    add(m, KeywordKind::ParaWord,
        {"ltrpar",
         "rtlpar",
         "keep",
         "keepn",
         "widctlpar",
         "nowidctlpar",
         "wrapdefault",
         "aspalpha",
         "aspnum",
         "faauto",
         "fahang",
         "facenter",
         "faroman",
         "favar",
         "fafixed",
         "adjustright",
         "adjustleft",
         "rin",
         "lin",
         "pararsid",
         "outlinelevel",
         "pagebb",
         "noline",
         "hyphpar",
         "nohyphpar",
         "contextualspace",
         "sbauto",
         "saauto",
         "lisa",
         "lisb",
         "ls",
         "ilvl",
         "tx",
         "tqr",
         "tqc",
         "tqdec",
         "tldot",
         "tlhyph",
         "tlul",
         "tlth",
         "tleq",
         "tlmdot",
         "tb",
         "shading",
         "cbpat",
         "cfpat",
         "bghoriz",
         "bgvert",
         "bgfdiag",
         "bgbdiag",
         "bgcross",
         "bgdcross",
         "bgdkhoriz",
         "bgdkvert",
         "bgdkfdiag",
         "bgdkbdiag",
         "bgdkcross",
         "bgdkdcross",
         "nowwrap",
         "nosnaplinegrid",
         "absw",
         "absh",
         "posx",
         "posy",
         "posxc",
         "posxi",
         "posxo",
         "posxr",
         "posxl",
         "posyc",
         "posyt",
         "posyb",
         "posyin",
         "posyout",
         "posyil",
         "phmrg",
         "phpg",
         "phcol",
         "pvmrg",
         "pvpg",
         "pvpara",
         "dxfrtext",
         "dfrmtxtx",
         "dfrmtxty",
         "overlay",
         "wraparound",
         "wraptight",
         "wrapthrough",
         "dropcapli",
         "dropcapt",
         "abslock",
         "absnoovrlp",
         "yts",
         "culi",
         "curi",
         "cufi",
         "pardeftab",
         "level",
         "collapsed",
         "slleading",
         "qk",
         "qt",
         "txbxtwno",
         "txbxtwalways",
         "txbxtwfirstlast",
         "txbxtwfirst",
         "txbxtwlast",
         "hres",
         "nestlevel",
         "spv",
         "rtlpar",
         "nocwrap",
         "noovflw",
         "pnrnot",
         "subdocument"});
    add(m, KeywordKind::SectionWord, {"linex",          "headery",      "footery",     "colsx",        "colno",
                                      "colsr",          "colw",         "endnhere",    "sectlinegrid", "sectdefaultcl",
                                      "sftnbj",         "sftntj",       "sftnnar",     "sftnnalc",     "sftnnauc",
                                      "sftnnrlc",       "sftnnruc",     "saftnnar",    "saftnnalc",    "saftnnauc",
                                      "saftnnrlc",      "saftnnruc",    "sftnrstcont", "sftnrstpg",    "sftnrestart",
                                      "saftnrstcont",   "saftnrestart", "sftnstart",   "saftnstart",   "ltrsect",
                                      "rtlsect",        "binfsxn",      "binsxn",      "pgnstarts",    "pgncont",
                                      "pgnrestart",     "pgndec",       "pgnucrm",     "pgnlcrm",      "pgnucltr",
                                      "pgnlcltr",       "pgnx",         "pgny",        "pgnhn",        "pgnhnsh",
                                      "pgnhnsp",        "pgnhnsc",      "pgnhnsm",     "pgnhnsn",      "sectunlocked",
                                      "sectrsid",       "guttersxn",    "vertalt",     "vertalc",      "vertalb",
                                      "vertalj",        "stextflow",    "sectexpand",  "sectspecifyl", "sectspecifycl",
                                      "sectspecifygen", "linemod",      "linerestart", "lineppage",    "linecont",
                                      "linestarts",     "ds",           "pgbrdropt",   "srauth",       "srdate",
                                      "horzsect",       "vertsect",     "rtlgutter",   "pgnbidia",     "pgnbidib",
                                      "pgnchosung",     "pgnganada",    "pgndbnum",    "pgndecd",      "pgnzodiac",
                                      "margmirsxn"});
    add(m, KeywordKind::RowWord, {"irow",         "irowband",     "lastrow",      "ltrrow",         "rtlrow",
                                  "ts",           "tblind",       "tblindtype",   "tblrsid",        "tbllkhdrrows",
                                  "tbllklastrow", "tbllkhdrcols", "tbllklastcol", "tbllknocolband", "tbllknorowband",
                                  "tbllkborder",  "tbllkshading", "tbllkfont",    "tbllkcolor",     "tbllkbestfit"});
    add(m, KeywordKind::DocDestination,
        {"stylesheet",
         "info",
         "listtable",
         "listoverridetable",
         "rsidtbl",
         "generator",
         "xmlnstbl",
         "themedata",
         "colorschememapping",
         "latentstyles",
         "datastore",
         "defchp",
         "defpap",
         "pgdsctbl",
         "userprops",
         "revtbl",
         "filetbl",
         "mmathPr",
         "xform",
         "docvar",
         "wgrffmtfilter",
         "ftnsep",
         "ftnsepc",
         "ftncn",
         "aftnsep",
         "aftnsepc",
         "aftncn",
         "pgptbl",
         "protusertbl",
         "passwordhash",
         "fchars",
         "lchars",
         "listpicture",
         "template",
         "expandedcolortbl",
         "background",
         "noqfpromote",
         "fileversion",
         "windowcaption",
         "ogutter",
         "mmath",
         "password",
         "pgdsc",
         "title",
         "subject",
         "author",
         "operator",
         "keywords",
         "comment",
         "doccomm",
         "hlinkbase",
         "creatim",
         "revtim",
         "printim",
         "buptim",
         "company",
         "manager",
         "category"});
    add(m, KeywordKind::SectionDestination,
        {"header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "pnseclvl"});
    add(m, KeywordKind::InlineDestination,
        {"pict",      "shppict",     "nonshppict",  "object",       "shp",        "shpgrp",    "do",
         "footnote",  "atnid",       "atnauthor",   "annotation",   "atrfstart",  "atrfend",   "atndate",
         "atnref",    "atnparent",   "atnicn",      "atntime",      "listtext",   "pntext",    "pn",
         "xe",        "tc",          "tcn",         "txe",          "rxe",        "bkmkcolf",  "bkmkcoll",
         "shptxt",    "shprslt",     "shpinst",     "result",       "objdata",    "objclass",  "objname",
         "pntxta",    "pntxtb",      "hyphen",      "oldcprops",    "oldpprops",  "oldsprops", "oldtprops",
         "mmathPict", "sp",          "sv",          "sn",           "dptxbxtext", "blipuid",   "picprop",
         "ebcstart",  "ebcend",      "factoidname", "fldtype",      "fname",      "falt",      "panose",
         "mhtmltag",  "htmltag",     "htmlrtf",     "urtf",         "cellimage",  "svb",       "gcw",
         "gridtbl",   "lfolevel",    "listlevel",   "levelnumbers", "leveltext",  "list",      "listoverride",
         "listname",  "liststyleid", "bliptag",     "wbitmap",      "wmetafile",  "keycode"});
    return m;
}

} // namespace

Keyword RtfKeywords::lookup(QByteArrayView name)
{
    static const Map table = buildTable();
    const auto it = table.find(std::string_view(name.data(), size_t(name.size())));
    if (it != table.end())
        return it->second;
    if (name.startsWith("brdr"))
        return Keyword{KeywordKind::BorderWord, Kw::None};
    if (name.startsWith("cl") && name.size() > 2)
        return Keyword{KeywordKind::CellWord, Kw::None};
    if ((name.startsWith("tr") || name.startsWith("tbl")) && name.size() > 3)
        return Keyword{KeywordKind::RowWord, Kw::None};
    return {};
}

} // namespace word
