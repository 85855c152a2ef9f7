#include "platform/word/view/widgets/documentview.h"

#include "platform/word/view/editing/editsession.h"
#include "platform/word/view/layout/documentlayout.h"
#include "platform/word/view/render/pagepainter.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace word {

namespace {

constexpr int kPageGap = 16; // pixels around and between pages
constexpr int kBlinkInterval = 530;
constexpr int kWatchInterval = 250; // how often to look for changes made from outside
constexpr double kTwipsPerInch = 1440.0;

} // namespace

DocumentView::DocumentView(QWidget *parent) : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::NoFocus);
    viewport()->setCursor(Qt::ArrowCursor);
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
    m_watchTimer = startTimer(kWatchInterval);
}

DocumentView::~DocumentView() = default;

void DocumentView::setSession(EditSession *session)
{
    if (m_session == session)
        return;
    if (m_session)
        disconnect(m_session, nullptr, this, nullptr);
    m_session = session;
    if (m_session) {
        connect(m_session, &EditSession::changed, this, &DocumentView::onSessionChanged);
        connect(m_session, &EditSession::selectionChanged, this, &DocumentView::onSelectionChanged);
    }
    if (m_menu)
        m_menu->close();
    m_shownRevision = ~quint64(0);
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    refresh();
}

void DocumentView::setEditable(bool editable)
{
    m_editable = editable;
    setFocusPolicy(editable ? Qt::StrongFocus : Qt::NoFocus);
    setAttribute(Qt::WA_InputMethodEnabled, editable);
    viewport()->setCursor(editable ? Qt::IBeamCursor : Qt::ArrowCursor);
    if (!editable && m_menu)
        m_menu->close();
    restartBlink();
    viewport()->update();
}

void DocumentView::setHatched(bool hatched)
{
    m_hatched = hatched;
    viewport()->update();
}

void DocumentView::setZoom(double zoom)
{
    m_zoom = std::clamp(zoom, 0.1, 8.0);
    refresh();
}

double DocumentView::scale() const
{
    return m_zoom * logicalDpiX() / kTwipsPerInch;
}

void DocumentView::arrangePages()
{
    m_pages.clear();
    m_contentSize = QSizeF();
    if (!m_session)
        return;
    const DocumentLayout &layout = m_session->layout();
    const double s = scale();
    qreal widest = 0;
    for (int i = 0; i < layout.pageCount(); ++i)
        widest = std::max(widest, layout.page(i).size.width() * s);
    const qreal contentWidth = std::max<qreal>(widest + 2 * kPageGap, viewport()->width());
    qreal y = kPageGap;
    for (int i = 0; i < layout.pageCount(); ++i) {
        const QSizeF size = layout.page(i).size * s;
        m_pages.emplace_back(QPointF((contentWidth - size.width()) / 2, y), size);
        y += size.height() + kPageGap;
    }
    m_contentSize = QSizeF(contentWidth, y);
}

void DocumentView::updateScrollBars()
{
    const QSize vp = viewport()->size();
    horizontalScrollBar()->setPageStep(vp.width());
    verticalScrollBar()->setPageStep(vp.height());
    horizontalScrollBar()->setRange(0, std::max(0, int(std::ceil(m_contentSize.width())) - vp.width()));
    verticalScrollBar()->setRange(0, std::max(0, int(std::ceil(m_contentSize.height())) - vp.height()));
}

QPointF DocumentView::contentOffset() const
{
    return QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

void DocumentView::refresh()
{
    if (m_session) {
        m_session->layout().update();
        m_shownRevision = m_session->document().revision();
        m_shownStart = m_session->selection().start();
        m_shownEnd = m_session->selection().end();
    }
    arrangePages();
    updateScrollBars();
    viewport()->update();
}

QRectF DocumentView::pageRect(int page) const
{
    if (page < 0 || page >= int(m_pages.size()))
        return {};
    return m_pages[size_t(page)].translated(-contentOffset());
}

std::optional<DocumentView::PagePoint> DocumentView::pageAt(const QPoint &viewportPos) const
{
    if (m_pages.empty())
        return std::nullopt;
    const QPointF p = QPointF(viewportPos) + contentOffset();
    // The page under the point, else the nearest one above or below it.
    int best = 0;
    qreal bestDistance = -1;
    for (int i = 0; i < int(m_pages.size()); ++i) {
        const QRectF &r = m_pages[size_t(i)];
        const qreal d = p.y() < r.top() ? r.top() - p.y() : (p.y() > r.bottom() ? p.y() - r.bottom() : 0);
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const QRectF &r = m_pages[size_t(best)];
    return PagePoint{best, (p - r.topLeft()) / scale()};
}

QRectF DocumentView::caretRect(int pos) const
{
    if (!m_session)
        return {};
    const DocumentLayout::Caret c = m_session->layout().caret(pos);
    if (!c.isValid() || c.page >= int(m_pages.size()))
        return {};
    const double s = scale();
    const QPointF origin = pageRect(c.page).topLeft();
    return QRectF(origin + c.rect.topLeft() * s, c.rect.size() * s);
}

QPoint DocumentView::pointOf(int pos) const
{
    const QRectF r = caretRect(pos);
    return QPoint(int(std::lround(r.center().x())), int(std::lround(r.center().y())));
}

void DocumentView::ensureCaretVisible()
{
    if (!m_session)
        return;
    const QRectF r = caretRect(m_session->selection().position());
    if (r.isNull() && r.height() <= 0)
        return;
    const QRectF vp = viewport()->rect();
    const int margin = 8;
    if (r.top() < vp.top())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::floor(r.top())) - margin);
    else if (r.bottom() > vp.bottom())
        verticalScrollBar()->setValue(verticalScrollBar()->value() + int(std::ceil(r.bottom() - vp.bottom())) + margin);
    if (r.left() < vp.left())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::floor(r.left())) - margin);
    else if (r.right() > vp.right())
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + int(std::ceil(r.right() - vp.right()))
                                        + margin);
}

void DocumentView::paintEvent(QPaintEvent *event)
{
    QPainter p(viewport());
    p.fillRect(event->rect(), QColor(0x80, 0x80, 0x80));
    if (!m_session)
        return;
    const DocumentLayout &layout = m_session->layout();
    if (layout.update() || int(m_pages.size()) != layout.pageCount())
        arrangePages();
    const Selection &sel = m_session->selection();
    PagePainter::Options options;
    options.selectionStart = sel.start();
    options.selectionEnd = sel.end();
    const double s = scale();
    const QRectF visible = viewport()->rect();
    for (int i = 0; i < int(m_pages.size()); ++i) {
        const QRectF r = pageRect(i);
        if (!r.intersects(visible))
            continue;
        p.fillRect(r.translated(3, 3), QColor(0x40, 0x40, 0x40));
        p.save();
        p.setClipRect(r);
        p.translate(r.topLeft());
        p.scale(s, s);
        p.setRenderHint(QPainter::TextAntialiasing);
        PagePainter::paint(p, layout, i, options);
        p.restore();
        if (m_hatched)
            p.fillRect(r, QBrush(QColor(0x60, 0x60, 0x60, 0x90), Qt::BDiagPattern));
    }
    if (m_editable && m_caretOn && sel.isEmpty()) {
        const QRectF c = caretRect(sel.position());
        if (c.height() > 0) {
            p.setPen(QPen(Qt::black, 1));
            p.drawLine(QPointF(c.left(), c.top()), QPointF(c.left(), c.bottom()));
        }
    }
}

void DocumentView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    arrangePages();
    updateScrollBars();
}

void DocumentView::scrollContentsBy(int, int)
{
    viewport()->update();
}

void DocumentView::onSessionChanged()
{
    refresh();
    if (m_editable)
        ensureCaretVisible();
}

void DocumentView::onSelectionChanged()
{
    if (m_session) {
        m_shownStart = m_session->selection().start();
        m_shownEnd = m_session->selection().end();
    }
    restartBlink();
    if (m_editable)
        ensureCaretVisible();
    viewport()->update();
}

void DocumentView::restartBlink()
{
    if (m_blinkTimer) {
        killTimer(m_blinkTimer);
        m_blinkTimer = 0;
    }
    m_caretOn = true;
    if (m_editable && hasFocus())
        m_blinkTimer = startTimer(kBlinkInterval);
}

void DocumentView::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_blinkTimer) {
        m_caretOn = !m_caretOn;
        viewport()->update();
        return;
    }
    if (event->timerId() == m_watchTimer) {
        // The automation objects change the document and move the selection
        // without going through this view.
        if (!m_session || !isVisible())
            return;
        const Selection &sel = m_session->selection();
        if (m_session->document().revision() != m_shownRevision)
            refresh();
        else if (sel.start() != m_shownStart || sel.end() != m_shownEnd)
            onSelectionChanged();
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

void DocumentView::focusInEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusInEvent(event);
    restartBlink();
}

void DocumentView::focusOutEvent(QFocusEvent *event)
{
    QAbstractScrollArea::focusOutEvent(event);
    restartBlink();
    if (m_blinkTimer) {
        killTimer(m_blinkTimer);
        m_blinkTimer = 0;
    }
    m_caretOn = false;
    viewport()->update();
}

bool DocumentView::focusNextPrevChild(bool next)
{
    // While editing, Tab belongs to the document (cells, fields, tabs).
    if (m_editable)
        return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// ---- Keyboard --------------------------------------------------------------

void DocumentView::keyPressEvent(QKeyEvent *event)
{
    if (m_editable && m_session && handleEditKey(event)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

bool DocumentView::handleEditKey(QKeyEvent *event)
{
    EditSession &s = *m_session;
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const MoveMode mode = shift ? MoveMode::Extend : MoveMode::Move;
    using M = EditSession::Motion;

    if (event->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if (event->matches(QKeySequence::Cut)) {
        cut();
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        s.selectAll();
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Left:
        s.move(ctrl ? M::WordLeft : M::CharacterLeft, mode);
        return true;
    case Qt::Key_Right:
        s.move(ctrl ? M::WordRight : M::CharacterRight, mode);
        return true;
    case Qt::Key_Up:
        s.move(ctrl ? M::ParagraphUp : M::LineUp, mode);
        return true;
    case Qt::Key_Down:
        if (alt) {
            const int box = s.boxFieldAtSelection();
            if (box >= 0)
                openDropDown(box, viewport()->mapToGlobal(pointOf(s.selection().end())));
            return true;
        }
        s.move(ctrl ? M::ParagraphDown : M::LineDown, mode);
        return true;
    case Qt::Key_Home:
        s.move(ctrl ? M::StoryStart : M::LineStart, mode);
        return true;
    case Qt::Key_End:
        s.move(ctrl ? M::StoryEnd : M::LineEnd, mode);
        return true;
    case Qt::Key_PageUp:
        movePage(false, shift);
        return true;
    case Qt::Key_PageDown:
        movePage(true, shift);
        return true;
    case Qt::Key_Backspace:
        s.deleteBackward(ctrl);
        return true;
    case Qt::Key_Delete:
        s.deleteForward(ctrl);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (ctrl)
            s.insertPageBreak();
        else if (shift)
            s.insertLineBreak();
        else
            s.insertParagraph();
        return true;
    case Qt::Key_Tab:
        s.tab(shift);
        return true;
    case Qt::Key_Backtab:
        s.tab(true);
        return true;
    case Qt::Key_F4: {
        const int box = s.boxFieldAtSelection();
        if (box >= 0)
            openDropDown(box, viewport()->mapToGlobal(pointOf(s.selection().end())));
        return true;
    }
    case Qt::Key_Space:
        if (!ctrl && !alt) {
            const int box = s.boxFieldAtSelection();
            const Field &f = s.document().field(box);
            if (box >= 0 && f.isFormField() && f.formField->type == FormFieldType::CheckBox) {
                s.toggleCheckBox(box);
                return true;
            }
            if (box >= 0) {
                openDropDown(box, viewport()->mapToGlobal(pointOf(s.selection().end())));
                return true;
            }
        }
        break;
    default:
        break;
    }
    if (ctrl && !alt) {
        switch (event->key()) {
        case Qt::Key_B:
            s.toggleBold();
            return true;
        case Qt::Key_I:
            s.toggleItalic();
            return true;
        case Qt::Key_U:
            s.toggleUnderline();
            return true;
        case Qt::Key_L:
            s.setAlignment(Alignment::Left);
            return true;
        case Qt::Key_E:
            s.setAlignment(Alignment::Center);
            return true;
        case Qt::Key_R:
            s.setAlignment(Alignment::Right);
            return true;
        case Qt::Key_J:
            s.setAlignment(Alignment::Justify);
            return true;
        default:
            return false;
        }
    }
    QString text = event->text();
    text.removeIf([](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7F; });
    if (text.isEmpty())
        return false;
    s.typeText(text);
    return true;
}

void DocumentView::movePage(bool down, bool extend)
{
    const QRectF c = caretRect(m_session->selection().position());
    if (c.height() <= 0)
        return;
    const int step = std::max(20, viewport()->height() * 9 / 10);
    const auto pp = pageAt(QPoint(int(c.center().x()), int(c.center().y()) + (down ? step : -step)));
    verticalScrollBar()->setValue(verticalScrollBar()->value() + (down ? step : -step));
    if (pp)
        m_session->setPosition(m_session->layout().hitTest(pp->page, pp->point),
                               extend ? MoveMode::Extend : MoveMode::Move);
}

void DocumentView::copy()
{
    if (m_session && !m_session->selection().isEmpty())
        QApplication::clipboard()->setText(m_session->selectedText());
}

void DocumentView::cut()
{
    if (!m_session || m_session->selection().isEmpty())
        return;
    const QString text = m_session->selectedText();
    if (m_session->deleteSelection())
        QApplication::clipboard()->setText(text);
}

void DocumentView::paste()
{
    if (!m_session)
        return;
    QString text = QApplication::clipboard()->text();
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    m_session->typeText(text);
}

// ---- Mouse ------------------------------------------------------------------

void DocumentView::mousePressEvent(QMouseEvent *event)
{
    if (!m_editable || !m_session || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const auto pp = pageAt(event->position().toPoint());
    if (!pp)
        return;
    const DocumentLayout &layout = m_session->layout();
    if (!(event->modifiers() & Qt::ShiftModifier)) {
        if (const auto hit = layout.fieldAt(pp->page, pp->point)) {
            if (hit->type == FormFieldType::CheckBox) {
                m_session->toggleCheckBox(hit->fieldId);
                return;
            }
            if (hit->type == FormFieldType::DropDown) {
                openDropDown(hit->fieldId, event->globalPosition().toPoint());
                return;
            }
        }
    }
    m_session->setPosition(layout.hitTest(pp->page, pp->point),
                           (event->modifiers() & Qt::ShiftModifier) ? MoveMode::Extend : MoveMode::Move);
    m_dragging = true;
}

void DocumentView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging || !m_session || !(event->buttons() & Qt::LeftButton)) {
        QAbstractScrollArea::mouseMoveEvent(event);
        return;
    }
    const auto pp = pageAt(event->position().toPoint());
    if (pp)
        m_session->setPosition(m_session->layout().hitTest(pp->page, pp->point), MoveMode::Extend);
}

void DocumentView::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void DocumentView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!m_editable || !m_session || event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(event);
        return;
    }
    const auto pp = pageAt(event->position().toPoint());
    if (!pp)
        return;
    if (m_session->layout().fieldAt(pp->page, pp->point))
        return;
    m_session->selectWord(m_session->layout().hitTest(pp->page, pp->point));
}

void DocumentView::openDropDown(int fieldId, const QPoint &globalPos)
{
    if (!m_session)
        return;
    const Field &f = m_session->document().field(fieldId);
    if (!f.alive || !f.isFormField() || f.formField->type != FormFieldType::DropDown)
        return;
    if (m_menu)
        m_menu->close();
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QStringList entries = f.formField->entries;
    const QString chosen = f.formField->selectedEntry();
    for (int i = 0; i < int(entries.size()); ++i) {
        QAction *a = menu->addAction(entries[i]);
        a->setCheckable(true);
        a->setChecked(entries[i] == chosen);
        QPointer<EditSession> session = m_session;
        connect(a, &QAction::triggered, this, [session, fieldId, i] {
            if (session)
                session->setDropDownEntry(fieldId, i);
        });
    }
    m_menu = menu;
    menu->popup(globalPos);
}

// ---- Input methods ----------------------------------------------------------

void DocumentView::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_editable && m_session && !event->commitString().isEmpty())
        m_session->typeText(event->commitString());
    event->accept();
}

QVariant DocumentView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (!m_session)
        return QAbstractScrollArea::inputMethodQuery(query);
    switch (query) {
    case Qt::ImCursorRectangle:
        return caretRect(m_session->selection().position()).toRect();
    case Qt::ImEnabled:
        return m_editable;
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

} // namespace word
