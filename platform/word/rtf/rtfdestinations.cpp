#include "platform/word/rtf/rtfparser_p.h"

namespace word {

using namespace rtf;

namespace {

OpaqueKind kindOf(QByteArrayView name)
{
    if (name == "pict" || name == "shppict")
        return OpaqueKind::Picture;
    if (name == "nonshppict")
        return OpaqueKind::PictureFallback;
    if (name == "object")
        return OpaqueKind::Object;
    if (name == "shp" || name == "shpgrp" || name == "do")
        return OpaqueKind::Shape;
    if (name == "footnote")
        return OpaqueKind::Footnote;
    if (name.startsWith("atn") || name == "annotation" || name.startsWith("atrf"))
        return OpaqueKind::Annotation;
    if (name == "listtext" || name == "pntext")
        return OpaqueKind::ListText;
    if (name == "pn" || name == "hyphen" || name == "xe" || name == "tc" || name == "tcn" || name == "txe"
        || name == "rxe" || name.startsWith("bkmkcol"))
        return OpaqueKind::Hidden;
    return OpaqueKind::Other;
}

} // namespace

// ---- Groups kept as read, or skipped -------------------------------------------

void RtfParser::keepGroup(KeywordKind kind, QByteArrayView name)
{
    flushText();
    bool truncated = false;
    const qsizetype close = scanGroupEnd(pos, &truncated);
    if (m_failed)
        return;
    const QByteArray raw = m_data.mid(top().groupOpen, std::min(close + 1, n) - top().groupOpen);
    const int uc = top().uc;
    m_states.pop_back();
    pos = std::min(close + 1, n);
    if (m_states.empty()) {
        m_rootClosed = true;
        return;
    }
    if (truncated) {
        // Cut off by the end of the file (perhaps by a \bin longer than
        // what is left): nothing whole to keep.
        warn(QStringLiteral("the file ends inside a group"));
        return;
    }
    State &parent = top();
    if (parent.dest == Dest::FontTable) {
        if (m_fontActive)
            m_font.extra += raw;
        return;
    }
    if (parent.dest == Dest::Field && parent.role == Role::FieldGroup && !m_fieldStack.empty()) {
        m_doc->m_fields[size_t(m_fieldStack.back().id)].flags += raw;
        return;
    }
    if (parent.instruction || parent.dest != Dest::Body || parent.collector >= 0)
        return;
    if (kind == KeywordKind::DocDestination || (!m_bodyStarted && kind != KeywordKind::SectionDestination)) {
        m_prologue += raw;
        return;
    }
    if (kind == KeywordKind::SectionDestination) {
        parent.sf.extra.appendRaw(raw);
        return;
    }
    OpaqueGroup g;
    g.kind = kindOf(name);
    g.rtf = raw;
    g.name = name.toByteArray();
    g.unicodeSkip = uc;
    m_doc->m_opaque.push_back(g);
    appendStory(marks::Object, cfIndex(parent), quint32(m_doc->m_opaque.size() - 1));
}

void RtfParser::keepInline(OpaqueKind kind, const QByteArray &rtf, QByteArrayView name)
{
    if (!inBody())
        return;
    flushText();
    OpaqueGroup g;
    g.kind = kind;
    g.rtf = rtf;
    g.name = name.toByteArray();
    g.unicodeSkip = top().uc;
    m_doc->m_opaque.push_back(g);
    startBody();
    appendStory(marks::Object, cfIndex(top()), quint32(m_doc->m_opaque.size() - 1));
}

void RtfParser::discardGroup()
{
    flushText();
    bool truncated = false;
    const qsizetype close = scanGroupEnd(pos, &truncated);
    if (m_failed)
        return;
    m_states.pop_back();
    pos = std::min(close + 1, n);
    if (m_states.empty())
        m_rootClosed = true;
}

// ---- Opening a destination -----------------------------------------------------

bool RtfParser::startDestination(const ControlWord &w)
{
    const DestinationHandler open = destinations()[size_t(w.kw.id)];
    if (!open)
        return false;
    open(*this, top());
    return true;
}

int RtfParser::newCollector()
{
    m_collectors.emplace_back();
    return int(m_collectors.size()) - 1;
}

const RtfParser::DestinationTable &RtfParser::destinations()
{
    // Tables inside an instruction or another destination are that group's
    // text, kept with it; they do not change the document's. Nor does a
    // table after the text has begun: it would change how that text reads.
    static constexpr auto tableAllowed = [](RtfParser &r, QByteArrayView name) {
        if (r.inBody() && !r.m_bodyStarted)
            return true;
        qCDebug(lcWord) << "a" << name << "table where it cannot change the document's is skipped";
        r.discardGroup();
        return false;
    };
    static constexpr auto bookmark = [](RtfParser &r, State &s, Role role) {
        // A bookmark mark inside an instruction stays there, with the
        // instruction kept as read; a form field's own bookmark is made
        // around the whole field.
        if (s.instruction) {
            r.discardGroup();
            return;
        }
        s.dest = Dest::Collect;
        s.role = role;
        s.collector = r.newCollector();
    };
    static constexpr auto formFieldText = [](RtfParser &r, State &s, FfText which) {
        if (s.dest != Dest::FormField) {
            r.discardGroup();
            return;
        }
        s.dest = Dest::Collect;
        s.role = Role::FfText;
        s.ffText = which;
        s.collector = r.newCollector();
    };
    static constexpr DestinationTable table = [] {
        DestinationTable t{};
        auto at = [&t](Kw id) -> DestinationHandler & { return t[size_t(id)]; };
        at(Kw::Fonttbl) = [](RtfParser &r, State &s) {
            if (!tableAllowed(r, "font"))
                return;
            s.dest = Dest::FontTable;
            s.role = Role::FontTable;
        };
        at(Kw::Colortbl) = [](RtfParser &r, State &s) {
            if (!tableAllowed(r, "colour"))
                return;
            s.dest = Dest::ColorTable;
            s.role = Role::ColorTable;
            r.m_color = ColorEntry{};
            r.m_colorSeen = false;
        };
        at(Kw::Field) = [](RtfParser &r, State &s) {
            if (s.instruction)
                return; // a field inside an instruction is part of its text
            if (s.dest != Dest::Body || s.collector >= 0) {
                r.discardGroup();
                return;
            }
            r.flushText();
            r.startBody();
            r.m_doc->m_fields.emplace_back();
            r.m_fieldStack.push_back(FieldCtx{int(r.m_doc->m_fields.size()) - 1, false, false});
            s.dest = Dest::Field;
            s.role = Role::FieldGroup;
        };
        at(Kw::Fldinst) = [](RtfParser &r, State &s) {
            if (s.instruction)
                return;
            // Only a field's first instruction counts.
            if (s.dest != Dest::Field || r.m_fieldStack.empty() || r.m_fieldStack.back().hasInstruction) {
                r.discardGroup();
                return;
            }
            r.m_fieldStack.back().hasInstruction = true;
            r.ensureFieldBegin();
            s.dest = Dest::Body;
            s.instruction = true;
            s.role = Role::FieldInst;
            s.collector = r.newCollector();
        };
        at(Kw::Fldrslt) = [](RtfParser &r, State &s) {
            if (s.instruction)
                return;
            if (s.dest == Dest::Field && !r.m_fieldStack.empty()) {
                r.ensureFieldBegin();
                s.dest = Dest::Body;
            }
        };
        at(Kw::Bkmkstart) = [](RtfParser &r, State &s) { bookmark(r, s, Role::BookmarkStart); };
        at(Kw::Bkmkend) = [](RtfParser &r, State &s) { bookmark(r, s, Role::BookmarkEnd); };
        at(Kw::Formfield) = [](RtfParser &r, State &s) {
            if (!s.instruction || r.m_fieldStack.empty()) {
                r.discardGroup();
                return;
            }
            r.currentFormField();
            s.dest = Dest::FormField;
        };
        at(Kw::Ffname) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::Name); };
        at(Kw::Ffdeftext) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::DefText); };
        at(Kw::Ffhelptext) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::HelpText); };
        at(Kw::Ffstattext) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::StatText); };
        at(Kw::Ffformat) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::Format); };
        at(Kw::Ffentrymcr) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::EntryMacro); };
        at(Kw::Ffexitmcr) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::ExitMacro); };
        at(Kw::Ffl) = [](RtfParser &r, State &s) { formFieldText(r, s, FfText::ListEntry); };
        at(Kw::Datafield) = [](RtfParser &r, State &) { r.discardGroup(); };
        at(Kw::Nonesttables) = [](RtfParser &r, State &) { r.discardGroup(); };
        at(Kw::Nesttableprops) = [](RtfParser &, State &) {};
        at(Kw::Upr) = [](RtfParser &, State &s) {
            s.uprParent = s.dest;
            s.dest = Dest::Upr;
            s.role = Role::UprSelf;
        };
        return t;
    }();
    return table;
}

// ---- Closing a destination ---------------------------------------------------

const RtfParser::RoleTable &RtfParser::roleClosers()
{
    static constexpr RoleTable table = [] {
        RoleTable t{};
        auto at = [&t](Role role) -> RoleCloser & { return t[size_t(role)]; };
        at(Role::BookmarkStart) = [](RtfParser &r, State &, const QString &text) { r.closeBookmarkStart(text); };
        at(Role::BookmarkEnd) = [](RtfParser &r, State &, const QString &text) { r.closeBookmarkEnd(text); };
        at(Role::FfText) = [](RtfParser &r, State &st, const QString &text) { r.closeFormFieldText(st.ffText, text); };
        at(Role::FieldInst) = [](RtfParser &r, State &st, const QString &text) { r.closeInstruction(st, text); };
        at(Role::FieldGroup) = [](RtfParser &r, State &st, const QString &) { r.finishField(st); };
        at(Role::FontTable) = [](RtfParser &r, State &, const QString &) { r.finishFont(); };
        at(Role::ColorTable) = [](RtfParser &r, State &, const QString &) {
            // An entry without its closing semicolon still counts.
            if (r.m_colorSeen || !r.m_color.extra.isEmpty())
                r.finishColor();
        };
        return t;
    }();
    return table;
}

void RtfParser::closeBookmarkStart(const QString &collected)
{
    const QString name = collected.trimmed();
    // A bound on bookmarks left open, against input that only opens them.
    if (!name.isEmpty() && m_openBookmarks.size() < 4096)
        m_openBookmarks.insert(name.toCaseFolded(), OpenBookmark{name, int(m_doc->m_text.size()), m_bookmarksOpened++});
}

void RtfParser::closeBookmarkEnd(const QString &collected)
{
    const QString key = collected.trimmed().toCaseFolded();
    const auto it = m_openBookmarks.find(key);
    if (it == m_openBookmarks.end())
        return;
    const Bookmark b{it->name, it->start, int(m_doc->m_text.size())};
    const auto known = m_bookmarkIndex.constFind(key);
    if (known != m_bookmarkIndex.constEnd()) {
        m_doc->m_bookmarks[*known] = b;
    } else {
        m_bookmarkIndex.insert(key, m_doc->m_bookmarks.size());
        m_doc->m_bookmarks.push_back(b);
    }
    m_openBookmarks.erase(it);
}

void RtfParser::closeFormFieldText(FfText which, const QString &collected)
{
    FormField *ff = currentFormField();
    if (!ff)
        return;
    switch (which) {
    case FfText::Name:
        ff->name = collected.trimmed();
        break;
    case FfText::DefText:
        ff->defaultText = collected;
        break;
    case FfText::HelpText:
        ff->helpText = collected;
        break;
    case FfText::StatText:
        ff->statusText = collected;
        break;
    case FfText::Format:
        ff->format = collected;
        break;
    case FfText::EntryMacro:
        ff->entryMacro = collected;
        break;
    case FfText::ExitMacro:
        ff->exitMacro = collected;
        break;
    case FfText::ListEntry:
        ff->entries.append(collected);
        break;
    case FfText::None:
        break;
    }
}

void RtfParser::closeInstruction(const State &st, const QString &collected)
{
    if (m_fieldStack.empty())
        return;
    Field &f = m_doc->m_fields[size_t(m_fieldStack.back().id)];
    f.instruction = collected;
    // pos is just past the closing brace.
    // An instruction cut off by the end of the file is not kept as
    // read: it is written anew from what was understood of it.
    if (m_closingAtEnd) {
        f.formFieldChanged = true;
    } else {
        f.rawInstruction = m_data.mid(st.groupOpen, pos - st.groupOpen);
        f.instructionUnicodeSkip = m_states.empty() ? 1 : top().uc;
    }
}

// ---- Fields ---------------------------------------------------------------------

FormField *RtfParser::currentFormField()
{
    if (m_fieldStack.empty())
        return nullptr;
    Field &f = m_doc->m_fields[size_t(m_fieldStack.back().id)];
    if (!f.formField)
        f.formField = FormField{};
    return &*f.formField;
}

void RtfParser::ensureFieldBegin()
{
    if (m_fieldStack.empty() || m_fieldStack.back().beginEmitted)
        return;
    flushText();
    m_fieldStack.back().beginEmitted = true;
    appendStory(marks::FieldBegin, cfIndex(top()), quint32(m_fieldStack.back().id));
}

void RtfParser::finishField(State &st)
{
    if (m_fieldStack.empty())
        return;
    if (!m_fieldStack.back().beginEmitted) {
        m_fieldStack.back().beginEmitted = true;
        appendStory(marks::FieldBegin, cfIndex(st), quint32(m_fieldStack.back().id));
    }
    const int id = m_fieldStack.back().id;
    appendStory(marks::FieldEnd, cfIndex(st), quint32(id));
    m_fieldStack.pop_back();
    Field &f = m_doc->m_fields[size_t(id)];
    const QString type = f.type();
    if (!f.formField) {
        if (type == QLatin1String("FORMTEXT"))
            f.formField = FormField{};
        else if (type == QLatin1String("FORMCHECKBOX")) {
            f.formField = FormField{};
            f.formField->type = FormFieldType::CheckBox;
        } else if (type == QLatin1String("FORMDROPDOWN")) {
            f.formField = FormField{};
            f.formField->type = FormFieldType::DropDown;
        }
    } else if (type != QLatin1String("FORMTEXT") && type != QLatin1String("FORMCHECKBOX")
               && type != QLatin1String("FORMDROPDOWN")) {
        // Form-field data on a field of another kind is not a form field.
        f.formField.reset();
    }
}

// Text and words of the font table go to the font being read, which starts
// with the first of them when no font entry is open.
void RtfParser::collectIntoFont()
{
    if (!m_fontActive) {
        m_fontActive = true;
        m_font = Font{};
        m_font.number = -1;
        m_fontCollector = newCollector();
    }
    top().collector = m_fontCollector;
}

void RtfParser::finishFont()
{
    if (!m_fontActive)
        return;
    flushText();
    m_fontActive = false;
    if (m_fontCollector >= 0) {
        // A font name has no tabs and no semicolons (the table's separator).
        QString name = m_collectors[size_t(m_fontCollector)];
        name.remove(QLatin1Char('\t'));
        name.remove(QLatin1Char(';'));
        m_font.name = name.trimmed();
    }
    m_fontCollector = -1;
    if (m_font.number < 0)
        m_font.number = m_doc->m_fonts.nextNumber();
    m_doc->m_fonts.insert(m_font);
    const int cp = m_font.codePage > 0 ? m_font.codePage : CodePageDecoder::codePageForCharset(m_font.charset);
    m_fontCodePages[m_font.number] = cp;
    if (!m_states.empty() && top().dest == Dest::FontTable)
        top().collector = -1;
}

void RtfParser::finishColor()
{
    m_color.automatic = !m_colorSeen;
    m_doc->m_colors.append(m_color);
    m_color = ColorEntry{};
    m_colorSeen = false;
}

// ---- Words of the font, colour and form-field tables ------------------------------

void RtfParser::fontWord(const ControlWord &w)
{
    if (w.kw.id == Kw::F) {
        if (m_fontActive)
            finishFont();
        m_fontActive = true;
        m_font = Font{};
        m_font.number = w.hasParam ? std::max(w.param, 0) : 0;
        m_fontCollector = newCollector();
        top().collector = m_fontCollector;
        return;
    }
    collectIntoFont();
    switch (w.kw.id) {
    case Kw::Fcharset:
        m_font.charset = std::clamp(w.param, 0, 255);
        return;
    case Kw::Cpg:
        if (w.param > 0)
            m_font.codePage = std::min(w.param, 99999);
        return;
    case Kw::Fprq:
        m_font.pitch = std::clamp(w.param, 0, 2);
        return;
    case Kw::Fnil:
    case Kw::Froman:
    case Kw::Fswiss:
    case Kw::Fmodern:
    case Kw::Fscript:
    case Kw::Fdecor:
    case Kw::Ftech:
    case Kw::Fbidi:
        m_font.family = w.name.toByteArray();
        return;
    case Kw::U: {
        int v = w.param;
        if (v < 0)
            v += 65536;
        appendUnicode(char16_t(std::clamp(v, 0, 65535)));
        m_skip = top().uc;
        return;
    }
    case Kw::Uc:
        top().uc = std::clamp(w.param, 0, 16);
        return;
    default:
        break;
    }
    appendWord(m_font.extra, w.name, w.hasParam, w.param, 4096);
}

void RtfParser::colorWord(const ControlWord &w)
{
    switch (w.kw.id) {
    case Kw::Red:
        m_color.red = std::clamp(w.param, 0, 255);
        m_colorSeen = true;
        return;
    case Kw::Green:
        m_color.green = std::clamp(w.param, 0, 255);
        m_colorSeen = true;
        return;
    case Kw::Blue:
        m_color.blue = std::clamp(w.param, 0, 255);
        m_colorSeen = true;
        return;
    default:
        break;
    }
    appendWord(m_color.extra, w.name, w.hasParam, w.param, 1024);
}

namespace {

using FormFieldWord = void (*)(FormField &, const ControlWord &);

template <int FormField::*Member>
void formFieldNumber(FormField &ff, const ControlWord &w)
{
    ff.*Member = w.param;
}

template <bool FormField::*Member>
void formFieldFlag(FormField &ff, const ControlWord &w)
{
    ff.*Member = w.on();
}

constexpr auto formFieldWords = [] {
    std::array<FormFieldWord, size_t(Kw::Count)> t{};
    auto at = [&t](Kw id) -> FormFieldWord & { return t[size_t(id)]; };
    at(Kw::Fftype) = [](FormField &ff, const ControlWord &w) {
        ff.type = w.param == 1 ? FormFieldType::CheckBox : w.param == 2 ? FormFieldType::DropDown : FormFieldType::Text;
    };
    at(Kw::Ffres) = &formFieldNumber<&FormField::result>;
    at(Kw::Ffdefres) = &formFieldNumber<&FormField::defaultResult>;
    at(Kw::Fftypetxt) = &formFieldNumber<&FormField::textType>;
    at(Kw::Ffmaxlen) = &formFieldNumber<&FormField::maxLength>;
    at(Kw::Ffhps) = &formFieldNumber<&FormField::checkBoxSize>;
    at(Kw::Ffsize) = &formFieldNumber<&FormField::sizeMode>;
    at(Kw::Ffownhelp) = &formFieldFlag<&FormField::ownHelp>;
    at(Kw::Ffownstat) = &formFieldFlag<&FormField::ownStatus>;
    at(Kw::Ffprot) = &formFieldFlag<&FormField::protectedField>;
    at(Kw::Ffrecalc) = &formFieldFlag<&FormField::recalc>;
    at(Kw::Ffhaslistbox) = &formFieldFlag<&FormField::hasListBox>;
    // Unicode words mean nothing in the form-field data.
    at(Kw::U) = at(Kw::Uc) = [](FormField &, const ControlWord &) {};
    return t;
}();

} // namespace

void RtfParser::formFieldWord(const ControlWord &w)
{
    FormField *ff = currentFormField();
    if (!ff)
        return;
    if (const FormFieldWord handle = formFieldWords[size_t(w.kw.id)])
        handle(*ff, w);
    else
        ff->extra.append(w.name, w.optParam());
}

} // namespace word
