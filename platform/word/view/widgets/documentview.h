#pragma once

#include <QAbstractScrollArea>
#include <QMenu>
#include <QPointer>

#include <optional>
#include <vector>

class QMenu;

namespace word {

class EditSession;

// Shows a document's pages one below the other, as they will print, and,
// while editable, takes the keyboard and mouse editing a user expects of a
// word processor: typing, selecting with the mouse and the shifted keys,
// deleting, Ctrl+B/I/U, Tab through table cells (and form fields), clicks on
// check boxes and drop-downs. Read-only, it only scrolls. It shows a session
// it does not own; several views may show one session.
class DocumentView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    struct PagePoint
    {
        int page = -1;
        QPointF point; // twips from the page's top-left corner
    };

    explicit DocumentView(QWidget *parent = nullptr);
    ~DocumentView() override;

    EditSession *session() const { return m_session; }
    // Shows a session, or nothing (null).
    void setSession(EditSession *session);

    bool isEditable() const { return m_editable; }
    void setEditable(bool editable);
    // Diagonal lines over the pages: the document is open in a window of its own.
    void setHatched(bool hatched);
    bool isHatched() const { return m_hatched; }

    double zoom() const { return m_zoom; }
    void setZoom(double zoom);

    // Where things are, in viewport coordinates.
    QRectF pageRect(int page) const;
    std::optional<PagePoint> pageAt(const QPoint &viewportPos) const;
    // The caret of a story position (zero width), or an empty rectangle.
    QRectF caretRect(int pos) const;
    // The viewport point at the middle of the caret of a story position.
    QPoint pointOf(int pos) const;

    void ensureCaretVisible();
    // Lays out and repaints after the document changed.
    void refresh();
    // The drop-down list last opened by a click, while it shows.
    QMenu *dropDownMenu() const { return m_menu; }

    // The clipboard commands (plain text).
    void copy();
    void cut();
    void paste();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    double scale() const;
    void arrangePages();
    void updateScrollBars();
    QPointF contentOffset() const;
    void openDropDown(int fieldId, const QPoint &globalPos);
    void restartBlink();
    bool handleEditKey(QKeyEvent *event);
    void movePage(bool down, bool extend);
    void onSessionChanged();
    void onSelectionChanged();

    QPointer<EditSession> m_session;
    bool m_editable = false;
    bool m_hatched = false;
    double m_zoom = 1.0;
    std::vector<QRectF> m_pages; // content coordinates, pixels
    QSizeF m_contentSize;
    quint64 m_shownRevision = ~quint64(0);
    int m_shownStart = -1;
    int m_shownEnd = -1;
    bool m_dragging = false;
    bool m_caretOn = true;
    int m_blinkTimer = 0;
    int m_watchTimer = 0;
    QPointer<QMenu> m_menu;
};

} // namespace word
