// A small window built the way the suite's programs build theirs: numbered
// captions translated when it is shown, a long step under the busy state
// whose failure shows the step's error box, a confirmation before a
// deletion, and an event handler whose exception the application object
// catches. The tests drive it headless through real mouse events.
#include "desktop/frame/busy/busystate.h"
#include "desktop/frame/errors/errorhandler.h"
#include "desktop/frame/messages/messageboxes.h"
#include "desktop/frame/tests/support/scriptedmessagebox.h"
#include "desktop/frame/translation/captiontranslator.h"
#include "desktop/frame/widgets/spinedit.h"
#include "testsupport/core/qtprinters.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace frame;

namespace {

class ExampleWindow : public QWidget
{
public:
    QLabel *nameLabel = new QLabel(QStringLiteral("20038"), this);
    QLineEdit *name = new QLineEdit(QStringLiteral("design-time text"), this);
    SpinEdit *index = new SpinEdit(this);
    QListWidget *items = new QListWidget(this);
    QPushButton *load = new QPushButton(QStringLiteral("20040"), this);
    QPushButton *remove = new QPushButton(QStringLiteral("20303"), this);
    QPushButton *crash = new QPushButton(QStringLiteral("20049"), this);

    // What the step saw while it ran.
    bool enabledDuringStep = true;
    bool hourglassDuringStep = false;
    bool loadFails = false;

    ExampleWindow()
    {
        setWindowTitle(QStringLiteral("20037"));
        auto *layout = new QVBoxLayout(this);
        for (QWidget *w : std::initializer_list<QWidget *>{nameLabel, name, index, items, load, remove, crash})
            layout->addWidget(w);
        items->addItems({QStringLiteral("First"), QStringLiteral("Second")});
        // Every slot runs under the general handler.
        connect(load, &QPushButton::clicked, this, ErrorHandler::handled([this] { loadItems(); }));
        connect(remove, &QPushButton::clicked, this, ErrorHandler::handled([this] { removeItem(); }));
        connect(crash, &QPushButton::clicked, this,
                ErrorHandler::handled([](bool) { throw std::runtime_error("Access violation at address 0"); }));
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        // The navigator's way: translate on every show; a failure is shown
        // by the translation itself.
        ErrorHandler::guard(QStringLiteral("Form not created"), [this] {
            TranslateForm(this);
            index->setRange(1, 10);
            index->setValue(1);
        });
        QWidget::showEvent(event);
    }

private:
    void loadItems()
    {
        BusyScope busy(this);
        ErrorHandler::guard(QStringLiteral("Items not loaded"), [this] {
            enabledDuringStep = isEnabled();
            hourglassDuringStep = QGuiApplication::overrideCursor()
                                  && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            if (loadFails)
                throw std::runtime_error("Connection lost");
            items->addItem(QStringLiteral("Third"));
        });
    }

    void removeItem()
    {
        if (!items->currentItem())
            return;
        if (!MessageBoxes::confirm(QStringLiteral("Are you sure you want to delete %1?")
                                       .arg(items->currentItem()->text()),
                                   this))
            return;
        delete items->takeItem(items->currentRow());
    }
};

} // namespace

class ExampleWindowTest : public ::testing::Test
{
protected:
    frametest::ScriptedMessageBox boxes;
    ExampleWindow window;
};

TEST_F(ExampleWindowTest, ShowingTranslatesTheNumberedCaptionsAndEmptiesTheEdits)
{
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Product"));
    EXPECT_EQ(window.nameLabel->text(), QStringLiteral("Name:"));
    EXPECT_EQ(window.load->text(), QStringLiteral("&New"));
    EXPECT_EQ(window.name->text(), QString());
    EXPECT_EQ(window.index->value(), 1) << "limits and value set after the translation";
    EXPECT_EQ(window.items->count(), 2) << "a list is left alone";
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(ExampleWindowTest, ALongStepRunsBusyAndAFailureShowsTheStepsErrorBox)
{
    window.show();
    QTest::mouseClick(window.load, Qt::LeftButton);
    EXPECT_FALSE(window.enabledDuringStep);
    EXPECT_TRUE(window.hourglassDuringStep);
    EXPECT_EQ(window.items->count(), 3);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    window.loadFails = true;
    QTest::mouseClick(window.load, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("Connection lost\rItems not loaded"));
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(boxes.shown()[0].buttons, QList<MessageButton>{MessageButton::Ok});
    EXPECT_TRUE(window.isEnabled()) << "the busy state ends with the failed step";
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(ExampleWindowTest, ADeletionGoesOnOnlyAfterYes)
{
    window.show();
    window.items->setCurrentRow(0);
    boxes.answerNext(MessageButton::No);
    QTest::mouseClick(window.remove, Qt::LeftButton);
    EXPECT_EQ(window.items->count(), 2);
    boxes.answerNext(MessageButton::Yes);
    QTest::mouseClick(window.remove, Qt::LeftButton);
    EXPECT_EQ(window.items->count(), 1);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.texts()[0], QStringLiteral("Are you sure you want to delete First?"));
    EXPECT_EQ(boxes.shown()[0].icon, MessageIcon::Warning);
    EXPECT_EQ(boxes.shown()[0].buttons, (QList<MessageButton>{MessageButton::Yes, MessageButton::No}));
}

TEST_F(ExampleWindowTest, AnExceptionInAnEventHandlerIsShownAndTheProgramGoesOn)
{
    window.show();
    QTest::mouseClick(window.crash, Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{"Access violation at address 0"});
    QTest::mouseClick(window.load, Qt::LeftButton);
    EXPECT_EQ(window.items->count(), 3) << "the next event is handled as usual";
}

TEST_F(ExampleWindowTest, ABadCaptionIsReportedOnceAndTheWindowStillShows)
{
    window.remove->setText(QStringLiteral("20303 "));
    window.show();
    EXPECT_TRUE(window.isVisible());
    ASSERT_EQ(boxes.count(), 1) << "the conversion box only, not a second one for the step";
    EXPECT_TRUE(boxes.texts()[0].startsWith(QStringLiteral("'20303 ' is not a valid integer value\r")));
    EXPECT_EQ(window.crash->text(), QStringLiteral("20049")) << "the rest stays untranslated";
}

TEST(ErrorHandlerTest, TheApplicationObjectCatchesWhatEscapesAnEvent)
{
    // The last line of defence, for an exception nobody caught at its
    // source: a timer's slot and an object's own event handler.
    frametest::ScriptedMessageBox boxes;
    QTimer::singleShot(0, [] { throw std::runtime_error("Timer step failed"); });
    QCoreApplication::processEvents();

    class Failing : public QObject
    {
    public:
        bool event(QEvent *) override { throw std::runtime_error("Event failed"); }
    } failing;
    QEvent event(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&failing, &event));

    bool ranAfter = false;
    QTimer::singleShot(0, [&] { ranAfter = true; });
    QCoreApplication::processEvents();
    EXPECT_TRUE(ranAfter);
    EXPECT_EQ(boxes.texts(), (QStringList{"Timer step failed", "Event failed"}));
}

TEST(ErrorHandlerTest, GuardShowsTheMessageAndTheStepJoinedAsAsked)
{
    frametest::ScriptedMessageBox boxes;
    EXPECT_TRUE(ErrorHandler::guard(QStringLiteral("Form not created"), [] {}));
    EXPECT_FALSE(
        ErrorHandler::guard(QStringLiteral("Form not created"), [] { throw std::runtime_error("Out of memory"); }));
    EXPECT_FALSE(ErrorHandler::guard(
        QStringLiteral("ProductList not created"), [] { throw std::runtime_error("No data source. "); },
        ErrorHandler::Join::Direct));
    EXPECT_FALSE(ErrorHandler::guard(QStringLiteral("Form not created"), [] { throw 42; }));
    EXPECT_EQ(boxes.texts(), (QStringList{"Out of memory\rForm not created", "No data source. ProductList not created",
                                          "An unknown error occurred\rForm not created"}));
}

TEST(ErrorHandlerTest, GuardOrRaiseReportsOnceAndTheFailureTravelsOn)
{
    frametest::ScriptedMessageBox boxes;
    bool outerRan = false;
    const bool handled = ErrorHandler::runHandled([&] {
        ErrorHandler::guardOrRaise(QStringLiteral("Form not created"), [] {
            ErrorHandler::guardOrRaise(QStringLiteral("Inner step"), [] { throw std::runtime_error("Disk full"); });
        });
        outerRan = true;
    });
    EXPECT_FALSE(handled);
    EXPECT_FALSE(outerRan);
    EXPECT_EQ(boxes.texts(), QStringList{"Disk full\rInner step"});
}

TEST(MessageBoxesTest, WithoutAnAnswererAndWithoutAScreenABoxAnswersItsEscapeButton)
{
    ASSERT_EQ(MessageBoxes::answerer(), nullptr);
    EXPECT_FALSE(MessageBoxes::confirm(QStringLiteral("Are you sure you want to delete it?")));
    EXPECT_EQ(MessageBoxes::ask(QStringLiteral("Save?"), {MessageButton::Yes, MessageButton::No, MessageButton::Cancel}),
              MessageButton::Cancel);
}

TEST(MessageBoxesTest, ShowsACarriageReturnAsALineBreak)
{
    EXPECT_EQ(MessageBoxes::displayText(QStringLiteral("a\rb\r\nc\nd")), QStringLiteral("a\nb\nc\nd"));
}
