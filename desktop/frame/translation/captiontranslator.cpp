#include "desktop/frame/translation/captiontranslator.h"

#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/translation/stringtable.h"
#include "desktop/frame/widgets/panel.h"
#include "desktop/frame/widgets/spinedit.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <limits>
#include <optional>

namespace frame {

namespace {

const QString conversionStep = QStringLiteral(
    "The converion from string to int failed as string in not made up of numeric characters");

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Blanks in front, an optional sign, then digits to the end; the number
// must fit 32 bits.
std::optional<qint64> toInteger(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    if (i == text.size())
        return std::nullopt;
    qint64 number = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        number = number * 10 + (text[i].unicode() - u'0');
        if (number > qint64(std::numeric_limits<qint32>::max()) + 1)
            return std::nullopt;
    }
    number = negative ? -number : number;
    if (number > std::numeric_limits<qint32>::max() || number < std::numeric_limits<qint32>::min())
        return std::nullopt;
    return number;
}

void translateAction(QAction *action)
{
    if (action->isSeparator())
        return;
    action->setText(TranslateText(action->text()));
    if (IsNumericText(action->iconText()))
        action->setIconText(TranslateText(action->iconText()));
    if (QMenu *menu = action->menu())
        TranslateMenu(menu);
}

// A widget whose children are parts of its own making, not the window's
// controls: visiting them would empty or rename what the widget shows.
bool isCompound(const QWidget *widget)
{
    if (qobject_cast<const QScrollArea *>(widget))
        return false;
    return qobject_cast<const QAbstractScrollArea *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget)
           || qobject_cast<const QComboBox *>(widget) || qobject_cast<const QCalendarWidget *>(widget)
           || qobject_cast<const QMenuBar *>(widget) || qobject_cast<const QTabBar *>(widget);
}

void visitChildren(QObject *owner);

void visit(QWidget *widget)
{
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        label->setText(TranslateText(label->text()));
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        button->setText(TranslateText(button->text()));
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        visitChildren(group);
        group->setTitle(TranslateText(group->title()));
    } else if (auto *pages = qobject_cast<QTabWidget *>(widget)) {
        for (int i = 0; i < pages->count(); ++i) {
            visit(pages->widget(i)); // a plain page visits its children
            pages->setTabText(i, TranslateText(pages->tabText(i)));
        }
    } else if (auto *toolBar = qobject_cast<QToolBar *>(widget)) {
        visitChildren(toolBar);
        toolBar->setWindowTitle(TranslateText(toolBar->windowTitle()));
    } else if (auto *toolButton = qobject_cast<QToolButton *>(widget)) {
        if (QAction *action = toolButton->defaultAction())
            translateAction(action);
        else
            toolButton->setText(TranslateText(toolButton->text()));
    } else if (auto *panel = qobject_cast<Panel *>(widget)) {
        visitChildren(panel);
        panel->setCaption(QString());
    } else if (qobject_cast<QComboBox *>(widget)) {
        // left alone: its items and text stay
    } else if (auto *spinEdit = qobject_cast<SpinEdit *>(widget)) {
        spinEdit->setRange(0, 0);
        spinEdit->setText(QString());
    } else if (auto *spinBox = qobject_cast<QSpinBox *>(widget)) {
        spinBox->setRange(0, 0);
        spinBox->setValue(0);
        spinBox->clear();
    } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        edit->clear();
    } else if (qobject_cast<QStatusBar *>(widget)) {
        // left alone
    } else if (auto *radio = qobject_cast<QRadioButton *>(widget)) {
        radio->setText(TranslateText(radio->text()));
    } else if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->setText(TranslateText(check->text()));
    } else if (auto *popup = qobject_cast<QMenu *>(widget)) {
        TranslateMenu(popup);
    } else if (!isCompound(widget) && !widget->isWindow()) {
        visitChildren(widget);
    }
}

void visitChildren(QObject *owner)
{
    if (!owner)
        return;
    // A copy: a treatment may add or remove children (a cleared spin box
    // does not, but a program's own widget might).
    const QObjectList children = owner->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        if (!widget || (widget->isWindow() && !qobject_cast<QMenu *>(widget)))
            continue; // dialogs of their own are translated on their own
        visit(widget);
    }
}

} // namespace

bool IsNumericText(const QString &text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c) || c == u' '; });
}

QString LoadResourceText(const QString &text)
{
    const std::optional<qint64> id = toInteger(text);
    if (!id) {
        const QString message = QStringLiteral("'%1' is not a valid integer value").arg(text);
        MessageBoxes::error(ErrorHandler::stepText(message, conversionStep));
        throw ReportedError(message);
    }
    if (*id < 0 || *id > 0xFFFF)
        return {};
    return StringTable::text(quint16(*id));
}

QString TranslateText(const QString &text)
{
    return IsNumericText(text) ? LoadResourceText(text) : text;
}

void TranslateMenu(QMenu *menu)
{
    if (!menu)
        return;
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions)
        translateAction(action);
}

void TranslateComponents(QObject *owner)
{
    visitChildren(owner);
}

void TranslateForm(QWidget *form)
{
    if (!form)
        return;
    form->setWindowTitle(TranslateText(form->windowTitle()));
    QMenuBar *menuBar = nullptr;
    if (auto *mainWindow = qobject_cast<QMainWindow *>(form))
        menuBar = qobject_cast<QMenuBar *>(mainWindow->menuWidget());
    else
        menuBar = form->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly);
    if (menuBar) {
        const QList<QAction *> actions = menuBar->actions();
        for (QAction *action : actions)
            translateAction(action);
    }
    TranslateComponents(form);
}

} // namespace frame
